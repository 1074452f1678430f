#pragma once

#include "core/SceneComponent.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"

/// One row of the language list: the language's name, and whether it is the one chosen. A tap reports the row.
class UIObjectLanguage final : public SceneComponent {
public:
    static constexpr Color ACTIVATED_COLOR = Color::FromBytes(52, 161, 255);
    static constexpr Color NORMAL_COLOR = Color::FromBytes(203, 204, 204);

    void Bind(Binder& bind) override;

    /// Shows `name` for the language `keyword`. The flag is not shown.
    void Initialize(std::string_view name, std::string_view keyword, std::string_view flag_code, bool is_activated,
                    Callback<UIObjectLanguage&> callback);
    void Activate(bool is_activated);
    const std::string& Language() const { return m_keyword; }

private:
    void OnWake() override { Object().OnClick(this, &UIObjectLanguage::OnClickButton); }
    void OnClickButton(SceneObject& obj);

    Ref<Label> labelName;
    Ref<SceneObject> objOn;
    Ref<SceneObject> objOff;
    Ref<Sprite> sprBack;
    Callback<UIObjectLanguage&> m_callback;
    std::string m_keyword;
};
