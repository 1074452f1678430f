/*
 * Runs the bar at the top of the lobby by handing most of the work to its parts: level badge,
 * currency, rod badge and the two event buttons. On entry it hooks itself to `UIManager` and to
 * the account's player info event, then fills the parts once by hand, since those events report
 * only later changes. From then on an account change reaches the parts through `SetPlayerInfo`,
 * and a click reaches a popup or a part through `OnClickFunction`.
 */
#include "lobby/PanelTop.h"

#include "core/LobbyBars.h"
#include "core/UIManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/LobbyArt.h"
#include "lobby/top/UITopCurrency.h"
#include "lobby/top/UITopEventButton.h"
#include "lobby/top/UITopLevelBadge.h"
#include "lobby/top/UITopRodBadge.h"
#include "protocol/AccountManager.h"
#include "quests/TutorialManager.h"
#include "refdata/tables/FishRows.h"

namespace {

// Colour handed to `TintForPlace` as the default for the bar's background.
constexpr const char* kDefaultTopColor = "#191919";
// These names must match the ones the popups are registered under, because the lookup goes by name
// alone.
constexpr std::string_view kSettings = "PanelPopupSetting";
constexpr std::string_view kCommand = "PanelPopupCommand";
constexpr std::string_view kGiftBox = "PanelPopupGift";
constexpr std::string_view kRods = "PanelPopupEquip";
constexpr std::string_view kProfile = "PanelPopupProfile";

}  // namespace

void PanelTop::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_MainPanel), FIELD(goRushBtnGroup), FIELD(goMasterBtnGroup), FIELD(m_PlayUIAni), FIELD(m_PlayUIAniClip),
         FIELD(m_TopBack), FIELD(m_EquipBtn), FIELD(m_MenuBtn), FIELD(m_GoldBarBtn), FIELD(m_CoinBtn), FIELD(m_GiftBtn),
         FIELD(m_BtnLicense), FIELD(m_BtnSetting), FIELD(m_BtnFishRush), FIELD(m_BtnMasters));
    bind(FIELD(m_UILevelBadge), FIELD(m_UICurrency), FIELD(m_UIFishRush), FIELD(m_UIMasters), FIELD(m_UIRodBadge));
}

// Eight buttons share one handler that tells them apart by identity, so a new button needs an
// entry here and a branch in `OnClickFunction`. The licence button has a handler of its own.
void PanelTop::OnWake() {
    for (const Ref<SceneObject>& button :
         {m_MenuBtn, m_EquipBtn, m_GoldBarBtn, m_CoinBtn, m_GiftBtn, m_BtnSetting, m_BtnFishRush, m_BtnMasters}) {
        button->OnClick(this, &PanelTop::OnClickFunction);
    }
    m_BtnLicense->OnClick(this, &PanelTop::OnClickLicense);
}

// Both event buttons are refreshed whenever the object is switched on, apart from the entry
// sequence in `OnIn`.
void PanelTop::OnEnable() {
    RefreshUIFishRush();
    RefreshUIMasters();
}

void PanelTop::OnIn(bool isFirstCall) {
    m_UILevelBadge->OnIn();
    UIManager& hub = UIManager::Instance();
    hub.TopMenuOnOff.Assign(this, &PanelTop::OnOffMenu);
    hub.SetTopDepth.Assign(this, &PanelTop::SetDepth);
    // A change of the lure in use may bring another rod with it.
    hub.SetTopEquip.Assign(this, &PanelTop::SetEquipInfo);
    // These steps belong to the first entry only; later entries skip them and go on with the hooks
    // below.
    if (isFirstCall) {
        SetPlaceID();
        m_UIFishRush->Follow();
        m_UIMasters->Follow();
        m_UICurrency->FollowPages();
        Bars().ShowBalancesOfCurrentPage();
    }
    LobbyArt::FollowPlace({this, &PanelTop::SetPlaceID});
    AccountManager& account = AccountManager::Instance();
    account.SetPlayerInfoEvent.Add(this, &PanelTop::SetPlayerInfo);
    m_UICurrency->OnIn();
    m_UIRodBadge->OnIn();

    // The badge is given the seen level before `SetPlayerInfo` passes it the current one. On entry
    // the two are the same.
    m_UILevelBadge->SetSeenLevel(account.Level());
    SetPlayerInfo();
    SetEquipInfo();
    // Puts the bar in its state outside a cast, in case it was last left in the other one.
    OnStartAni(false);
    SetProfileImage();
    m_UIFishRush->ShowRankChange();
    m_UIMasters->ShowRankChange();
}

// `TopMenuOnOff` is emptied as a whole, while `SetTopEquip` and the player info event lose only
// this panel's handler and keep those of others. The base class comes last, after the parts have
// been stopped.
void PanelTop::OnOut() {
    m_UICurrency->StopRise();
    m_UILevelBadge->OnOut();
    UIManager& hub = UIManager::Instance();
    hub.TopMenuOnOff.Clear();
    hub.SetTopEquip.Remove(this, &PanelTop::SetEquipInfo);
    AccountManager& account = AccountManager::Instance();
    account.SetPlayerInfoEvent.Remove(this, &PanelTop::SetPlayerInfo);
    m_UICurrency->OnOut();
    m_UIRodBadge->OnOut();
    UIPopupPanel::OnOut();
}

// The countdowns are driven from here each frame, so they stand still while the panel is not
// updated.
void PanelTop::OnUpdate() {
    m_UIFishRush->UpdateCountdown();
    m_UIMasters->UpdateCountdown();
}

void PanelTop::OnClickFunction(SceneObject& clicked) {
    // The settings popup, the gift box and the console are asked for by name, so the bar needs none of their parts.
    if (&clicked == m_BtnSetting.Get()) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kSettings));
    } else if (&clicked == m_MenuBtn.Get()) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kCommand));
    } else if (&clicked == m_GiftBtn.Get()) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kGiftBox));
    } else if (&clicked == m_GoldBarBtn.Get()) {
        m_UICurrency->OnClickGoldBar();
    } else if (&clicked == m_CoinBtn.Get()) {
        m_UICurrency->OnClickCoin();
    } else if (&clicked == m_BtnFishRush.Get()) {
        m_UIFishRush->OnClick();
    } else if (&clicked == m_BtnMasters.Get()) {
        m_UIMasters->OnClick();
    } else if (&clicked == m_EquipBtn.Get()) {
        OnClickRods();
    }
}

void PanelTop::OnClickRods() {
    // The screen that asked to be closed before another opens goes first, the rod popup itself among them.
    UIManager::Instance().OutNow();
    const Ref<UIPopupPanel> rods = PanelRegistry::Instance().Get<UIPopupPanel>(kRods);
    // Checked after `OutNow`, so it sees the state the rod popup is left in. If it is still open
    // it is not played a second time.
    if (!rods->ActiveSelf()) UIPopupPanelManager::PlayPopup(rods);
}

void PanelTop::OnClickLicense(SceneObject&) {
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kProfile));
}

// Runs on entry and on every player info event. The rush button is checked here too, because a new
// level can reach its unlock level.
void PanelTop::SetPlayerInfo() {
    const AccountManager& account = AccountManager::Instance();
    m_UICurrency->SetBalances(account.Coin(), account.GoldBar());
    m_UILevelBadge->SetLevel(account.Level(), account.Exp());
    RefreshFishRushActive();
}

// Plays the rise for the currencies flagged; the amounts themselves come through `SetPlayerInfo`.
void PanelTop::CallbackUpdateMoney(bool bUpCoin, bool bUpGoldBar) { m_UICurrency->PlayRise(bUpCoin, bUpGoldBar); }

void PanelTop::SetEquipInfo() { m_UIRodBadge->SetEquipInfo(); }

void PanelTop::SetPlaceID() { LobbyArt::TintForPlace(*m_TopBack, &CRefPlace::TopColor, kDefaultTopColor); }

// Only the shop page asks for the shop's pair of balances; the other pages all pass false.
void PanelTop::SetGoldLable(CommonDefine::eMainTabState mainTabState) {
    m_UICurrency->ShowShopPair(mainTabState == CommonDefine::eMainTabState::Shop);
}

void PanelTop::RefreshUIFishRush() { m_UIFishRush->Refresh(); }

void PanelTop::RefreshUIMasters() { m_UIMasters->Refresh(); }

// The optional time is passed on as it is, so an empty one reaches the button too.
void PanelTop::SetRushInSettlement(std::optional<DateTime> targetTime) { m_UIFishRush->SetInSettlement(targetTime); }

void PanelTop::SetMastersInSettlement(std::optional<DateTime> targetTime) { m_UIMasters->SetInSettlement(targetTime); }

std::string PanelTop::RemainingTimeText(TimeSpan span) { return UITopEventButton::RemainingTimeText(span); }

// Writes the same text as the event buttons' countdown into a label of the caller's.
void PanelTop::SetTimer(Label& labelTime, TimeSpan span) { labelTime.SetText(RemainingTimeText(span)); }

// Level and tutorial must both allow the rush. With an unlock level of 5, a player at level 4 does
// not see the button, and one at level 5 sees it only if the tutorial check passes.
void PanelTop::RefreshFishRushActive() {
    // The tutorial opens the rush only in its last step, whatever the level.
    const bool show = AccountManager::Instance().Level() >= m_UIFishRush->UnlockLevel() &&
                      TutorialManager::CheckUIActive(TutorialManager::eTutorialUIActive::MainRush);
    // Player info changes often, so the group is switched only when its state really differs.
    if (goRushBtnGroup->ActiveSelf() != show) goRushBtnGroup->SetActive(show);
}

// The fishing page passes true when a cast starts and false when it ends at rest or is abandoned.
void PanelTop::OnStartAni(bool isStart) { LobbyArt::PlayStartAni(m_PlayUIAni, m_PlayUIAniClip, isStart); }

void PanelTop::SetProfileImage() { m_UILevelBadge->SetProfileImage(); }

void PanelTop::SetDepth(int depth) { m_MainPanel->SetDepth(depth); }

// Despite the general name only the settings button is switched; the other buttons stay as they
// are.
void PanelTop::OnOffMenu(bool isActive) { m_BtnSetting->SetActive(isActive); }
