#pragma once

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"

/// A tap shows the tooltip, which stays for `m_ActiveTime` and then fades out over a second.
class UIToolTipButton final : public Component {
public:
    void Bind(Binder& bind) override {
        bind(FIELD(m_TargerText), FIELD(m_ActiveTime));
        bind.Field("m_TargetObject", m_TargetObject);
    }

    /// An empty text keeps the present one.
    void SetText(std::string_view text) {
        if (!text.empty()) m_TargerText->SetText(text);
    }
    void OnActive(std::string_view text = {}) {
        SetText(text);
        StopAllRoutines();
        StartRoutine(ShowAndFade());
    }

private:
    static constexpr float kFadeSeconds = 1;

    void OnWake() override {
        Object().OnClick(this, [this] { OnActive(); });
        Show(false);
    }
    void OnDisable() override { Show(false); }

    void Show(bool shown) {
        m_TargerText->SetAlpha(shown ? 1 : 0);
        m_TargetObject->SetActive(shown);
    }
    Routine ShowAndFade() {
        Show(true);
        for (float left = m_ActiveTime + kFadeSeconds; left > 0; left -= Time().Delta()) {
            m_TargerText->SetAlpha(left / kFadeSeconds);
            co_await NextFrame{};
        }
        Show(false);
    }

    Ref<Label> m_TargerText;
    /// Shown along with the text, such as a bubble behind it.
    Ref<SceneObject> m_TargetObject;
    float m_ActiveTime = 1;
};
