#pragma once

#include "core/popups/UIPopupPanel.h"

class Button;
class Label;

/// Shows a new player outside the consent countries the terms of use and the privacy policy. Start goes on.
class PanelPopupAgreementTerms final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// The action after start, which runs once for each call.
    void Init(Callback<> onClose) { onCloseEvent = std::move(onClose); }

private:
    void OnWake() override;
    void OnClickStart();
    void OnClickTerms() { OpenLink(labelTerms, "TermsOfUse_URL"); }
    void OnClickPolicy() { OpenLink(labelPolicy, "PrivacyPolicy_URL"); }
    static void OpenLink(const Ref<Label>& label, const std::string& configKey);

    Ref<Button> btnStart;
    Ref<Label> labelTerms;
    Ref<Label> labelPolicy;
    Callback<> onCloseEvent;
};
