/*
 * Collects the player's agreement to the privacy notice, the age statement or both, and sends it
 * to the server. SetPopupType comes before opening, since OnIn resets the boxes by its type and
 * loads the notice by its country code. Accept sends the request, and Close runs when the news
 * event answers it, calling the opener's callback once. The flags m_isSent and m_isAccepted tie
 * the two together.
 */
#include "lobby/title/PanelPopupAgreementGDPR.h"

#include "base/text/Text.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/containers/UITable.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "net/HttpClient.h"
#include "protocol/news/PlayerNews.h"
#include "protocol/platform/GDPRManager.h"

void PanelPopupAgreementGDPR::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(btnStart), FIELD(labelStart), FIELD(objStartDisable), FIELD(labelStartDisable), FIELD(btnReadNotice),
         FIELD(objReadNoticeOn), FIELD(btnNotUnder16), FIELD(objCheckUnder16On), FIELD(originitem), FIELD(scrollView),
         FIELD(table), FIELD(GridObject), FIELD(Checkbox), FIELD(CheckboxAge16));
}

void PanelPopupAgreementGDPR::SetPopupType(AgreementTypes type, std::string countryCode, Callback<> onClose) {
    m_agreement = type;
    m_countryCode = std::move(countryCode);
    onCloseEvent = std::move(onClose);
    // Each single type hides the other type's box; any other type shows both.
    Checkbox->SetActive(type != AgreementTypes::OnlyNotUnder16);
    CheckboxAge16->SetActive(type != AgreementTypes::OnlyPN);
    const std::string_view caption = type == AgreementTypes::OnlyPN ? "GDPRNotice_Btn_Proceed" : "GDPRNotice_Btn_OK";
    labelStart->SetTerm(caption);
    labelStartDisable->SetTerm(caption);
}

void PanelPopupAgreementGDPR::OnWake() {
    btnStart->OnClick(this, &PanelPopupAgreementGDPR::Accept);
    // The start button stays hidden until OnIn calls Proceed.
    btnStart->SetActive(false);
    btnReadNotice->OnClick(this, &PanelPopupAgreementGDPR::OnClickReadNotice);
    btnNotUnder16->OnClick(this, &PanelPopupAgreementGDPR::OnClickNotUnder16);
}

void PanelPopupAgreementGDPR::OnIn(bool) {
    // The hidden notice box counts as ticked when only the age is asked.
    m_bReadNotice = m_agreement == AgreementTypes::OnlyNotUnder16;
    m_bNotUnder16 = false;
    m_isSent = m_isAccepted = false;
    SetReadNotice();
    SetUnder16();
    // Sets the start button for this opening: usable at once when only the age is asked, otherwise
    // after the notice box is ticked.
    Proceed();
    StartRoutine(SetGDPRText());
    PlayerNews::Instance().OnChangeGDPRDelegateEvent.Add(this, &PanelPopupAgreementGDPR::Close);
}

void PanelPopupAgreementGDPR::OnOut() {
    PlayerNews::Instance().OnChangeGDPRDelegateEvent.Remove(this, &PanelPopupAgreementGDPR::Close);
}

void PanelPopupAgreementGDPR::OnClickReadNotice() {
    m_bReadNotice = !m_bReadNotice;
    SetReadNotice();
    Proceed();
}

void PanelPopupAgreementGDPR::OnClickNotUnder16() {
    m_bNotUnder16 = !m_bNotUnder16;
    SetUnder16();
    Proceed();
}

void PanelPopupAgreementGDPR::SetReadNotice() { objReadNoticeOn->SetActive(m_bReadNotice); }

void PanelPopupAgreementGDPR::SetUnder16() { objCheckUnder16On->SetActive(m_bNotUnder16); }

bool PanelPopupAgreementGDPR::Proceed() {
    // Only the notice box decides. The age box does not hold the button back; its state is sent
    // with the request in Accept.
    btnStart->SetActive(m_bReadNotice);
    objStartDisable->SetActive(!m_bReadNotice);
    return m_bReadNotice;
}

void PanelPopupAgreementGDPR::Accept() {
    // Once the server has the consent, a further press must not send it again nor move the title on twice.
    if (!Proceed() || m_isAccepted) return;
    // Stays open while the answer is awaited; Close ends it.
    UIPopupPanelManager::Instance().OpenTouchDefence(0);
    // Set before the request, so that an answer arriving during the call is already accepted by
    // Close.
    m_isSent = true;
    GDPRManager::Instance().AcceptPrivacyPolicy(m_bNotUnder16);
}

void PanelPopupAgreementGDPR::Close() {
    // Only the answer to this popup's own request, and only once: later answers belong to the advertising consent.
    if (!m_isSent || m_isAccepted) return;
    // Set before the callback runs, so that another event raised from inside it returns early.
    m_isAccepted = true;
    PlayerNews::Instance().OnChangeGDPRDelegateEvent.Remove(this, &PanelPopupAgreementGDPR::Close);
    // The member is emptied before the call, so the callback runs once and may itself set a new
    // one through SetPopupType.
    std::exchange(onCloseEvent, nullptr)();
    UIPopupPanelManager::Instance().CloseTouchDefence();
}

Routine PanelPopupAgreementGDPR::SetGDPRText() {
    const std::string address(Trim(GDPRManager::Instance().GetPP(m_countryCode)));
    // Without an address for the country the page keeps its present content.
    if (address.empty()) co_return;
    const auto transfer = Service<HttpClient>().Start({.url = address});
    while (!transfer->IsDone()) co_await NextFrame{};
    // A failed transfer also leaves the page as it is; the boxes and the button do not wait for
    // the text.
    if (transfer->Response().IsSuccess()) ShowText(AsText(transfer->Response().body));
}

void PanelPopupAgreementGDPR::ShowText(std::string_view text) {
    // A second opening starts from an empty page, not from the lines of the first.
    table->Object().DestroyChildren();
    // The template is switched on so that its copies start visible, and off again after the loop
    // so that it does not show as an extra line.
    originitem->SetActive(true);
    // Windows line ends lose their \r, so "a\r\nb" gives "a" and "b". The loop's views point into
    // this string, which must outlive them.
    const std::string lines = ReplaceAll(Trim(text), "\r", "");
    for (const std::string_view line : Split(lines, "\n")) {
        const auto copy = Utility::InstantiateSceneObject(&originitem->Object(), table->Object());
        copy->GetComponent<Label>()->SetText(line);
    }
    originitem->SetActive(false);
    // Comes after the lines are in place, so that the view starts from the new content.
    scrollView->ResetPosition();
}
