/*
 * Opens one of two configured pages when its label is tapped, or hands control back through the
 * opener's callback on start.
 */
#include "lobby/title/PanelPopupAgreementTerms.h"

#include "core/platform/AppUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "refdata/DataManager.h"

namespace {

constexpr std::string_view kUnderline = "[u]";

}  // namespace

void PanelPopupAgreementTerms::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(btnStart), FIELD(labelTerms), FIELD(labelPolicy));
}

void PanelPopupAgreementTerms::OnWake() {
    btnStart->OnClick(this, &PanelPopupAgreementTerms::OnClickStart);
    labelTerms->Object().OnClick(this, &PanelPopupAgreementTerms::OnClickTerms);
    labelPolicy->Object().OnClick(this, &PanelPopupAgreementTerms::OnClickPolicy);
}

// The callback is taken out of the field before it runs, so an action that it sets through Init is
// kept.
void PanelPopupAgreementTerms::OnClickStart() { std::exchange(onCloseEvent, nullptr)(); }

void PanelPopupAgreementTerms::OpenLink(const Ref<Label>& label, const std::string& configKey) {
    const std::string address = DataManager::Instance().GetCommonConfig<std::string>(configKey);
    // A tap counts only while the label's text holds an underline tag and the address is not
    // empty.
    if (label->Text().find(kUnderline) == std::string::npos || address.empty()) return;
    AppUtility::OpenPage(address);
}
