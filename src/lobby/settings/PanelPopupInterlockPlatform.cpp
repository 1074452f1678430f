/*
 * Fills and runs the popup that compares the player's account with the one already tied to a
 * platform. SetInfo must run before a button is pressed, because it stores both answers and the
 * platform that the yes answer passes on. The other account's figures come from its arguments, the
 * player's own from AccountManager. The platform shown for the player's own account is looked up
 * among the linked ones and falls back to guest, which also swaps the message.
 */
#include "lobby/settings/PanelPopupInterlockPlatform.h"

#include "core/localisation/Localization.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/PlatformManager.h"

namespace {

// Guest is the default, so a value outside the three providers also gets the guest term.
std::string_view PlatformTerm(EPlatform platform) {
    switch (platform) {
        case EPlatform::GOOGLE: return "AccountLinked_Popup2_Google";
        case EPlatform::FACEBOOK: return "AccountLinked_Popup2_Facebook";
        case EPlatform::APPLE: return "AccountLinked_Popup2_Apple";
        default: return "AccountLinked_Popup2_Guest";
    }
}

/// The first linked platform of the list, else the guest.
EPlatform FirstLinked(std::initializer_list<EPlatform> order) {
    // The order of the list is the priority: the first linked platform wins, even when several are
    // linked.
    for (const EPlatform platform : order) {
        if (PlatformManager::Instance().IsPlatformInfos(platform)) return platform;
    }
    return EPlatform::GUEST;
}

}  // namespace

void PanelPopupInterlockPlatform::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(goMsgOS), FIELD(goMsgGuest), FIELD(lbGuestMsg), FIELD(btnNo), FIELD(btnYes), FIELD(goCurGuest),
         FIELD(goCurApple), FIELD(goCurFacebook), FIELD(goCurGoogle), FIELD(goNewApple), FIELD(goNewFacebook),
         FIELD(goNewGoogle), FIELD(goNewAppleBox), FIELD(goNewFacebookBox), FIELD(goNewGoogleBox), FIELD(lbCurOS),
         FIELD(lbCurTrophy), FIELD(lbCurCoin), FIELD(lbCurCash), FIELD(lbNewOS), FIELD(lbNewTrophy), FIELD(lbNewCoin),
         FIELD(lbNewCash));
}

void PanelPopupInterlockPlatform::OnWake() {
    btnNo->OnClick(this, &PanelPopupInterlockPlatform::OnClickNo);
    btnYes->OnClick(this, &PanelPopupInterlockPlatform::OnClickYes);
}

void PanelPopupInterlockPlatform::SetInfo(EPlatform platform, int trophies, int64_t coins, int64_t goldBars,
                                          Callback<EPlatform> onYes, Callback<> onNo) {
    m_eNewEPlatform = platform;
    m_pOkCallback = std::move(onYes);
    m_pCancelCallback = std::move(onNo);
    SetPlatform(platform);
    lbNewTrophy->SetText(Utility::GetNumberChange(trophies));
    lbNewCoin->SetText(Utility::GetNumberChange(coins));
    lbNewCash->SetText(Utility::GetNumberChange(goldBars));
    const AccountManager& account = AccountManager::Instance();
    lbCurTrophy->SetText(Utility::GetNumberChange(account.Trophy()));
    lbCurCoin->SetText(Utility::GetNumberChange(account.Coin()));
    lbCurCash->SetText(Utility::GetNumberChange(account.GoldBar()));
}

void PanelPopupInterlockPlatform::SetPlatform(EPlatform other) {
    goNewGoogle->SetActive(other == EPlatform::GOOGLE);
    goNewGoogleBox->SetActive(other == EPlatform::GOOGLE);
    goNewFacebook->SetActive(other == EPlatform::FACEBOOK);
    goNewFacebookBox->SetActive(other == EPlatform::FACEBOOK);
    goNewApple->SetActive(other == EPlatform::APPLE);
    goNewAppleBox->SetActive(other == EPlatform::APPLE);
    lbNewOS->SetTerm(PlatformTerm(other));
    using enum EPlatform;
    // The order differs with the platform in conflict. With GOOGLE in conflict and the player
    // linked to both Apple and Google, Facebook is tried first and fails, so Apple is shown as the
    // current link.
    if (other == GOOGLE || other == APPLE) ShowCurrent(FirstLinked({FACEBOOK, APPLE, GOOGLE}));
    if (other == FACEBOOK) ShowCurrent(FirstLinked({APPLE, FACEBOOK, GOOGLE}));
}

void PanelPopupInterlockPlatform::ShowCurrent(EPlatform current) {
    const bool isGuest = current == EPlatform::GUEST;
    goMsgOS->SetActive(!isGuest);
    goMsgGuest->SetActive(isGuest);
    goCurGuest->SetActive(isGuest);
    goCurGoogle->SetActive(current == EPlatform::GOOGLE);
    goCurFacebook->SetActive(current == EPlatform::FACEBOOK);
    goCurApple->SetActive(current == EPlatform::APPLE);
    lbCurOS->SetTerm(PlatformTerm(current));
    // The guest text is only composed when its message is the visible one.
    if (isGuest) ShowGuestMessage();
}

void PanelPopupInterlockPlatform::ShowGuestMessage() {
    // The message is a finished string with the localised guest name inserted, not a term, so it
    // has to be composed again after a language change; OnIn subscribes this method for that.
    lbGuestMsg->SetText(LocalizeFormat("AccountLinked_Popup2_Desc2", Localize(PlatformTerm(EPlatform::GUEST))));
}

void PanelPopupInterlockPlatform::OnIn(bool) {
    Localization::Instance().Changed.Add(this, &PanelPopupInterlockPlatform::ShowGuestMessage);
}

void PanelPopupInterlockPlatform::OnOut() {
    // Takes back the subscription made in OnIn, so a closed popup no longer rewrites its text and
    // reopening does not add a second one.
    Localization::Instance().Changed.Remove(this, &PanelPopupInterlockPlatform::ShowGuestMessage);
}

void PanelPopupInterlockPlatform::OnClickNo() {
    // The popup is told to close before the answer runs, so whatever the callback starts does not
    // have to deal with closing it.
    OutNow();
    m_pCancelCallback();
}

void PanelPopupInterlockPlatform::OnClickYes() {
    OutNow();
    m_pOkCallback(m_eNewEPlatform);
}
