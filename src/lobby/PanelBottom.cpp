/*
 * Turns the lobby's pages from the bottom tab bar and lights the alert badges on its tabs. A press
 * arrives in OnClickFunction, a request from another screen in OnTabChangesCenter through
 * UIManager::MainTabChange. Both bring the shop in or out, store the new tab in m_TabState, and
 * then tell PanelMain and the listeners of CallbackOnTabChange. OnIn subscribes the page, quest
 * and shop handlers and OnOut takes them off, while the free pack handler follows OnEnable and
 * OnDisable.
 */
#include "lobby/PanelBottom.h"

#include "core/UIManager.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Toggle.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "fishing/GameController.h"
#include "lobby/LobbyArt.h"
#include "lobby/PanelMain.h"
#include "protocol/news/ShopNews.h"
#include "quests/QuestManager.h"
#include "shop/PackManager.h"
#include "shop/ShopManager.h"
#include "views/boosters/UIMainBooster.h"

namespace {

constexpr std::string_view kComingSoon = "PanelPopupComingSoon";

// A tab's enum value doubles as its index in m_ToggleArray and in the alert arrays, so the layout
// must list the toggles in the enum's order.
int IndexOf(CommonDefine::eMainTabState tab) { return static_cast<int>(tab); }

}  // namespace

void PanelBottom::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_ToggleArray), FIELD(m_TabTable), FIELD(goClubAlertGroup), FIELD(goShopAlertGroup),
         FIELD(goHomeAlertGroup), FIELD(goSingleAlertGroup), FIELD(goBattleAlertGroup), FIELD(goClubAlert),
         FIELD(goShopAlert), FIELD(goHomeAlert), FIELD(goSingleAlert), FIELD(goBattleAlert), FIELD(m_PlayUIAni),
         FIELD(m_PlayUIAniClip));
    bind.Field("m_TabSound", m_TabSound);
}

void PanelBottom::OnWake() {
    for (const Ref<Toggle>& toggle : m_ToggleArray) toggle->Object().OnClick(this, &PanelBottom::OnClickFunction);
    MastersManager::Instance().AddUIRefreshCallback({this, &PanelBottom::UpdateHomeAlert});
    FishRushManager::Instance().AddUIRefreshCallback({this, &PanelBottom::UpdateHomeAlert});
    // The club badge has no update method here, so it stays dark until SetAlertActive lights it;
    // the home badge waits for the first UpdateHomeAlert.
    goClubAlert->SetActive(false);
    goHomeAlert->SetActive(false);
}

void PanelBottom::OnEnable() {
    PackManager::Instance().m_CallbackUpdateFreePackInfo.Add(this, &PanelBottom::UpdateHomeAlert);
}

void PanelBottom::OnDisable() {
    PackManager::Instance().m_CallbackUpdateFreePackInfo.Remove(this, &PanelBottom::UpdateHomeAlert);
}

void PanelBottom::OnIn(bool isFirstCall) {
    UIManager& hub = UIManager::Instance();
    hub.BottomMenuStartAni.Assign(this, &PanelBottom::OnStartAni);
    // The top bar follows the page through the same request, so the bar adds itself beside it and replaces no one.
    hub.MainTabChange.Add(this, &PanelBottom::OnTabChangesCenter);
    QuestManager& quests = QuestManager::Instance();
    quests.CallbackQuestRefreshEvent.Add(this, &PanelBottom::UpdateHomeAlert);
    quests.CallbackWeeklyQuestRefreshEvent.Add(this, &PanelBottom::UpdateHomeAlert);
    quests.CallbackUnlockQuestRefreshEvent.Add(this, &PanelBottom::UpdateUnlockHomeAlert);
    ShopManager::Instance().CallbackDailyOfferUpdate = {this, &PanelBottom::UpdateShopAlert};
    // Later entries keep the tab that was open when the bar went out.
    if (isFirstCall) m_TabState = m_prebTabState = eMainTabState::Main;
    OnStartAni(false);
    ShopNews::Instance().OnShopSyncDelegateEvent.Add(this, &PanelBottom::OnShopSync);
    // Alerts that changed while the handlers were off are caught up here.
    UpdateAllAlert();
}

void PanelBottom::OnOut() {
    ShopNews::Instance().OnShopSyncDelegateEvent.Remove(this, &PanelBottom::OnShopSync);
    QuestManager& quests = QuestManager::Instance();
    quests.CallbackQuestRefreshEvent.Remove(this, &PanelBottom::UpdateHomeAlert);
    quests.CallbackWeeklyQuestRefreshEvent.Remove(this, &PanelBottom::UpdateHomeAlert);
    quests.CallbackUnlockQuestRefreshEvent.Remove(this, &PanelBottom::UpdateUnlockHomeAlert);
    ShopManager::Instance().CallbackDailyOfferUpdate = {};
    UIManager& hub = UIManager::Instance();
    hub.BottomMenuStartAni.Clear();
    hub.MainTabChange.Remove(this, &PanelBottom::OnTabChangesCenter);
    // Leaving with the shop open would otherwise keep the scene hidden and the shop screen wanted.
    if (m_TabState == eMainTabState::Shop) OnShopActive(false);
    UIPopupPanel::OnOut();
}

void PanelBottom::OnBackButton() {
    if (m_TabState != eMainTabState::Main) {
        m_TabState = m_prebTabState = eMainTabState::Main;
        UIManager::Instance().MainTabChange(eMainTabState::Main);
    }
    UIPopupPanel::OnBackButton();
}

void PanelBottom::OnShopActive(bool isActive) {
    // The shop covers the place between the bars, which need not be drawn behind it.
    GameController::Instance().ShowScene(!isActive);
    ShopManager::Instance().WantShopScreen(isActive);
}

void PanelBottom::Reposition() { m_TabTable->LayOutNow(); }

void PanelBottom::ShowUnlockedBooster() {
    PanelRegistry::Instance().Get<PanelMain>()->SingleBooster()->UpdateUnlockBoosterInfo();
}

void PanelBottom::OnClickFunction(SceneObject& clicked) {
    int index = -1;
    for (int i = 0; i < static_cast<int>(m_ToggleArray.size()); ++i) {
        // Toggles are matched by the address of their scene object; a click from anything else
        // leaves the index at -1 and is dropped below.
        if (&m_ToggleArray[i]->Object() == &clicked) index = i;
    }
    const auto tab = static_cast<eMainTabState>(index);
    if (index < 0 || tab == m_TabState) return;
    AudioManager::Instance().PlayAudioClip(m_TabSound);
    Reposition();
    // The club is not open yet: its tab only says so, and the toggles show the page that stays.
    if (tab == eMainTabState::Club) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kComingSoon));
        // The press has already moved the toggles, so they are set back by hand. m_TabState hasn't
        // changed yet and still names the page that stays.
        m_ToggleArray[index]->SetValue(false, false);
        m_ToggleArray[IndexOf(m_TabState)]->SetValue(true, false);
        return;
    }
    if (tab == eMainTabState::Shop) {
        OnShopActive(true);
        // A press opens the shop without a chosen section. The request path in OnTabChangesCenter
        // leaves the open type as it finds it.
        ShopManager::Instance().SetShopOpenType(ESectionType::NONE);
    } else if (m_TabState == eMainTabState::Shop) {
        OnShopActive(false);
    } else if (tab == eMainTabState::Fishing) {
        ShowUnlockedBooster();
    }
    // The old tab is kept before the new one overwrites it: a press on Battle while Fishing shows
    // leaves m_prebTabState at Fishing and m_TabState at Battle.
    m_prebTabState = m_TabState;
    m_TabState = tab;
    // Called after the state is stored, so that code asking TabState() from here on gets the new
    // tab.
    PanelRegistry::Instance().Get<PanelMain>()->OnCenterChange(tab);
    CallbackOnTabChange(tab);
}

void PanelBottom::OnTabChangesCenter(eMainTabState tabstate) {
    const int index = IndexOf(tabstate);
    // Tabs without a toggle are refused before anything changes, which also keeps the index used
    // below in range.
    if (index < 0 || index >= static_cast<int>(m_ToggleArray.size())) return;
    Reposition();
    if (tabstate == eMainTabState::Shop) {
        if (m_TabState == eMainTabState::Shop) {
            // The shop is already on screen, so the request refreshes it instead of opening it a
            // second time.
            UIManager::Instance().ShopRefresh();
        } else {
            OnShopActive(true);
        }
    } else if (m_TabState == eMainTabState::Shop) {
        OnShopActive(false);
    } else if (tabstate == eMainTabState::Fishing) {
        ShowUnlockedBooster();
    }
    if (IndexOf(m_prebTabState) < static_cast<int>(m_ToggleArray.size()))
        m_ToggleArray[IndexOf(m_prebTabState)]->SetValue(false);
    // Switching on must follow switching off, as both can hit the same toggle: after a press from
    // Main to Fishing, m_prebTabState is Main, and a request for Main turns that toggle off and
    // then on.
    m_ToggleArray[index]->SetValue(true);
    m_TabState = m_prebTabState = tabstate;
    // When the request came from a drag in PanelMain, that panel already holds this tab and
    // returns at once, which ends the round trip.
    PanelRegistry::Instance().Get<PanelMain>()->OnCenterChange(tabstate);
    CallbackOnTabChange(tabstate);
}

void PanelBottom::OnClickSingle() {
    // It takes the same path as a real press, so it does nothing while the fishing page is already
    // open. The size check keeps a shorter bar from being indexed past its end.
    if (m_ToggleArray.size() > 3) OnClickFunction(m_ToggleArray[IndexOf(eMainTabState::Fishing)]->Object());
}

void PanelBottom::OnStartAni(bool isStart) { LobbyArt::PlayStartAni(m_PlayUIAni, m_PlayUIAniClip, isStart); }

void PanelBottom::UpdateAllAlert() {
    UpdateBattleAlert();
    UpdateHomeAlert();
    UpdateShopAlert();
    goSingleAlert->SetActive(false);
}

void PanelBottom::UpdateBattleAlert() { goBattleAlert->SetActive(PackManager::Instance().IsAlert()); }

void PanelBottom::UpdateShopAlert() { goShopAlert->SetActive(ShopManager::Instance().IsDailyQuestFreeOpen()); }

void PanelBottom::UpdateHomeAlert() {
    if (!goHomeAlert) return;
    QuestManager& quests = QuestManager::Instance();
    // One source is enough to light the badge, and it goes dark when all six are quiet. With no
    // free pack and no new season, a weekly milestone alone still shows it.
    const bool waiting =
        PackManager::Instance().IsFreePack() || MastersManager::Instance().IsNewSeason() ||
        FishRushManager::Instance().IsNewSeason() || quests.IsMileStoneRewardCheck(EEventType::NORMALQUEST, -1) ||
        quests.IsMileStoneRewardCheck(EEventType::WEEKLYQUEST, -1) || quests.IsUnlockMileStoneRewardCheck();
    goHomeAlert->SetActive(waiting);
}

Ref<SceneObject> PanelBottom::AlertGroup(eMainTabState tab) const {
    // The order has to match eMainTabState, since the tab's value picks the entry; AlertBadge
    // relies on the same order.
    const std::array groups{goClubAlertGroup, goShopAlertGroup, goHomeAlertGroup, goSingleAlertGroup,
                            goBattleAlertGroup};
    const int index = IndexOf(tab);
    return index >= 0 && index < kTabCount ? groups[index] : Ref<SceneObject>();
}

Ref<SceneObject> PanelBottom::AlertBadge(eMainTabState tab) const {
    const std::array badges{goClubAlert, goShopAlert, goHomeAlert, goSingleAlert, goBattleAlert};
    const int index = IndexOf(tab);
    return index >= 0 && index < kTabCount ? badges[index] : Ref<SceneObject>();
}

void PanelBottom::SetAlertActive(eMainTabState eTabState, bool bActive) {
    AlertGroup(eTabState)->SetActive(bActive);
    AlertBadge(eTabState)->SetActive(bActive);
}

void PanelBottom::SetAllAlertOff() {
    // The managers aren't told, so the next UpdateAllAlert can light the battle, home and shop
    // badges again.
    for (const Ref<SceneObject>& dot : {goClubAlert, goShopAlert, goHomeAlert, goSingleAlert, goBattleAlert})
        dot->SetActive(false);
}
