#pragma once

#include "core/SceneComponent.h"
#include "engine/ui/widgets/Label.h"

/// One entry of the language list: the language's name in the current language, and whether it is the chosen one.
class UIObjectLanguage : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void Init(const std::string& displayName, const std::string& keyword, bool isSelected,
              Callback<UIObjectLanguage&> onClicked);
    void SetSelect(bool isSelected);
    const std::string& Keyword() const { return m_keyword; }

protected:
    void OnWake() override;

private:
    void OnClick();

    std::string m_keyword;
    Callback<UIObjectLanguage&> m_onClicked;
    Ref<Label> lbName;
    Ref<SceneObject> goSelected;
};
