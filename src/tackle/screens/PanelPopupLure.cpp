/*
 * Runs the lure collection popup, joining the map tabs, the fish list, the detail area and the
 * level-up sequence. Opening picks a map and a fish; SetFishState then makes a fish the selection
 * on which the use and upgrade buttons act. Those buttons send requests, and the server's news
 * brings the result back through the events that OnIn adds and OnOut removes. While m_IsUpgrad is
 * set the level-up view is up, and OnUpgradeReset leads back to the normal one.
 */
#include "tackle/screens/PanelPopupLure.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/LobbyBars.h"
#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/device/Preferences.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/AccountManager.h"
#include "protocol/news/TackleNews.h"
#include "protocol/requests/TackleRequests.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/LureRoutes.h"
#include "tackle/screens/UILureDetail.h"
#include "tackle/screens/UILureLevelUp.h"
#include "tackle/screens/UILureList.h"
#include "views/lures/LureLook.h"

namespace {

constexpr float kTooltipSeconds = 5;
/// The lobby's top bar stays over this popup, so its frame stands lower than a plain popup's.
constexpr float kBelowTopBar = 100;
constexpr Vec3 kFishStage{5000, 0, 0};
// OnIn lifts the top bar above this popup's panel, and OnOut puts it back to this depth.
constexpr int kLobbyTopDepth = 9;

// Gives each map its own preference key for the fish last used there. The pattern is checked at
// run time, so it must have a placeholder that accepts an int.
std::string UseFishKey(int mapID) { return fmt::format(fmt::runtime(PanelPopupLure::MAP_USEFISHID), mapID); }

}  // namespace

void PanelPopupLure::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_List), FIELD(m_Detail), FIELD(m_LevelUp), FIELD(m_MainPanel), FIELD(m_CloseBtn), FIELD(BtnOffAddOn),
         FIELD(m_MapScroll), FIELD(m_MapGrid), FIELD(m_MapContents), FIELD(m_UILureAddOnTooltip),
         FIELD(TutorialTapGroup), FIELD(TutorialDragGroup), FIELD(lbTutorialDragMsg), FIELD(m_DefaultGroup),
         FIELD(m_DefaultMapGroup), METHOD(InvokeAddOnTooltip));
}

void PanelPopupLure::OnWake() {
    m_Detail->InfoButton(UILureDetail::Stat::HP)->OnClick(this, &PanelPopupLure::OnClickAddOnHp);
    m_Detail->InfoButton(UILureDetail::Stat::Length)->OnClick(this, &PanelPopupLure::OnClickAddOnLenth);
    m_Detail->InfoButton(UILureDetail::Stat::FishingProb)->OnClick(this, &PanelPopupLure::OnClickAddOnFishingProb);
    BtnOffAddOn->OnClick(this, &PanelPopupLure::OnClickOffAddOn);
    m_CloseBtn->OnClick(this, &PanelPopupLure::OnClickFunction);
    // The action buttons share one handler, which asks the detail area what the clicked object
    // stands for.
    for (const Ref<SceneObject>& button : m_Detail->ActionButtons()) {
        button->OnClick(this, &PanelPopupLure::OnClickFunction);
    }
    m_List->Attach(*this);
    m_LevelUp->Attach(*m_Detail);
    m_MapTabs.SetTemplate(m_MapContents, m_MapGrid);
    m_DefaultGroup->SetActive(true);
    m_DefaultMapGroup->SetActive(true);
    Object().Find("Frame")->SetLocalPosition({0, -kBelowTopBar, 0});
    // The fish is drawn in the world, away from everything else, and only its picture stands in the popup.
    m_DefaultMapGroup->SetParent(Scene::Instance().Root());
    // Set after the move to the scene root, because local values count from the new parent. Unit
    // scale and no rotation keep nothing of the popup's own layout.
    m_DefaultMapGroup->SetLocalPosition(kFishStage);
    m_DefaultMapGroup->SetLocalScale(Vec3(1));
    m_DefaultMapGroup->SetLocalRotation(Quat(1, 0, 0, 0));
}

void PanelPopupLure::OnIn(bool) {
    Bars().ShowBalancesFor(CommonDefine::eMainTabState::Shop);
    m_IsClickClose = false;
    m_List->ForgetCentre();
    m_List->ForgetDragTarget();
    UIManager& ui = UIManager::Instance();
    ui.TopMenuOnOff(false);
    m_LevelUp->AskProfilePicture();
    ui.BottomMenuStartAni(true);
    // Fires before this popup subscribes, so that it closes the others; in the reverse order the
    // popup would close itself while opening.
    ui.OutNow();
    ui.OutNow.Add(this, &PanelPopupLure::OutNow);
    if (m_MainPanel) ui.SetTopDepth(m_MainPanel->Depth() + 1);

    m_LevelUp->ShowBacking(false);
    m_Detail->ShowResultButton(false);
    m_Detail->ShowLevelUpEffect(false);
    m_LevelUp->HidePlayer();
    // Forgetting the fish makes SetFishState treat the next one as new and load its model, even if
    // it is the one shown last time.
    m_SelectFishInfo = nullptr;
    m_SelectFishLevelInfo = nullptr;
    m_UserLevel = AccountManager::Instance().Level();
    m_UserExp = AccountManager::Instance().Exp();
    ui.MainContentsOnOff(false);
    m_Detail->DrawModel(true);

    TackleNews& network = TackleNews::Instance();
    network.LureUseDelegateEvent.Add(this, &PanelPopupLure::OnLureEquipEvent);
    network.LureLevelUpDelegateEvent.Add(this, &PanelPopupLure::OnLureLevelUpEvent);
    // An action left from an earlier visit must not run in this one, so OnForceClickFish has to be
    // called after the popup has opened.
    m_onEquipEvent = nullptr;
    Localization::Instance().Changed.Add(this, &PanelPopupLure::Retranslate);

    const int questFish = LureRoutes::QuestFish();
    const int target = questFish > 0 ? questFish : EquipManager::Instance().MyLureInfo()->ID;
    if (const CRefFish* fish = DataManager::Instance().GetFishInfo(target)) {
        SetMap(fish->MapID);
        // Passes the quest's fish and not the target: without a quest, SetFish makes its own
        // choice and arrives at the lure in use, since this is that lure's map.
        SetFish(fish->MapID, questFish);
    }
    if (ActiveInHierarchy()) m_coTargetPos = StartRoutine(m_List->SetTargetPosition());
    if (!TutorialManager::IsCompleteTutorial()) TutorialManager::Instance().ProcessOpenLurePopup();
}

void PanelPopupLure::OnOut() {
    TackleNews& network = TackleNews::Instance();
    network.LureUseDelegateEvent.Remove(this, &PanelPopupLure::OnLureEquipEvent);
    network.LureLevelUpDelegateEvent.Remove(this, &PanelPopupLure::OnLureLevelUpEvent);
    Localization::Instance().Changed.Remove(this, &PanelPopupLure::Retranslate);
    UIManager& ui = UIManager::Instance();
    ui.TopMenuOnOff(true);
    ui.MainContentsOnOff(true);
    ui.BottomMenuStartAni(false);
    ui.OutNow.Remove(this, &PanelPopupLure::OutNow);
    LureRoutes::OpenQuestPopup(m_IsClickClose);
    ui.SetTopDepth(kLobbyTopDepth);
    // Closing in the middle of a level-up ends that view first, so the next opening starts from
    // the normal one.
    if (m_IsUpgrad) OnUpgradeReset();
    m_Detail->DrawModel(false);
    Bars().ShowBalancesOfCurrentPage();
    if (!TutorialManager::IsCompleteTutorial()) TutorialManager::Instance().ProcessCloseLurePopup();
    // Runs last, when the lobby is restored. The member is emptied beforehand, so the callback
    // runs once and may set a new one.
    const Callback<> closed = std::move(onOut);
    onOut = nullptr;
    closed();
}

// During a level-up the first press only returns to the normal view; the next one closes the popup
// and counts as closed by the player.
void PanelPopupLure::OnBackButton() {
    if (m_IsUpgrad) return OnUpgradeReset();
    m_IsClickClose = true;
    OutNow();
}

// The lists

void PanelPopupLure::SetMap(int MapID) { m_MapTabs.Fill(MapID, {this, &PanelPopupLure::OnClickMap}); }

// Picks the fish to centre on: the quest's fish, else the lure in use if it belongs to this map,
// else the one remembered for the map, else 0. With 12 remembered for map 3 and 15 in use, the
// target is 15 if fish 15 lives in map 3, otherwise 12.
void PanelPopupLure::SetFish(int MapID, int QuestFishID) {
    int target = QuestFishID;
    if (target <= 0) {
        target = Preferences::Instance().GetInt(UseFishKey(MapID), 0);
        const int inUse = EquipManager::Instance().MyLureInfo()->ID;
        const CRefFish* inUseFish = DataManager::Instance().GetFishInfo(inUse);
        if (inUseFish && inUseFish->MapID == MapID) target = inUse;
    }
    int centre = -1;
    auto rows = DataManager::Instance().GetFishMapListInfo(static_cast<uint8_t>(MapID), false);
    if (rows && m_List->IsReady()) {
        // Sorting comes first, so that Fill receives the rows in the order in which they are to
        // appear.
        UILureList::SortFish(*rows);
        centre = m_List->Fill(*rows, target);
    }
    if (ActiveInHierarchy()) m_coOnCenter = StartRoutine(m_List->CenterOnIndex(centre));
}

// A click on the open tab changes nothing. The 0 means no quest fish, so a quest steers the list
// at opening but not after the player changes maps.
void PanelPopupLure::OnClickMap(int index, uint8_t mapid) {
    if (index == m_MapTabs.SelectedIndex()) return;
    m_List->ForgetCentre();
    m_MapTabs.Select(index);
    SetFish(mapid, 0);
}

// Selects a fish as if the player had tapped it: first its map's tab, then its cell. The action is
// stored before the lookups and waits for the lure to be put to use.
void PanelPopupLure::OnForceClickFish(const CRefFish& refFish, Callback<> onEquipEvent) {
    m_onEquipEvent = std::move(onEquipEvent);
    const Ref<UILureMapPropery> tab = m_MapTabs.FindMap(refFish.MapID);
    if (!tab) return;
    OnClickMap(tab->MapIndex(), tab->MapID());
    const int index = m_List->FindFish(refFish.FishID);
    const Ref<UILureFishProperty> cell = m_List->Cells().At(index);
    if (!cell || !cell->BackBtn()) return;
    // Stops the scrolling that OnIn or SetFish began, which would otherwise pull the list towards
    // another fish.
    m_coOnCenter.Stop();
    m_coTargetPos.Stop();
    m_List->OnClickBtnFunction(*cell->BackBtn(), &refFish);
    m_coOnCenter = StartRoutine(m_List->CenterOnIndex(index));
}

void PanelPopupLure::SetTutorialTapGroup(bool bActive) { TutorialTapGroup->SetActive(bActive); }

void PanelPopupLure::SetTutorialDragMsg(bool bActive, int FishID) {
    TutorialDragGroup->SetActive(bActive);
    if (!bActive) return;
    if (const CRefFish* fish = DataManager::Instance().GetFishInfo(FishID)) {
        lbTutorialDragMsg->SetText(LocalizeFormat("Tutorial4_2", Localize(fish->Name)));
    }
}

// Buttons

void PanelPopupLure::OnClickFunction(SceneObject& go) {
    if (&go == m_CloseBtn.Get()) {
        m_IsClickClose = true;
        return OutNow();
    }
    switch (m_Detail->ActionOf(go)) {
        case UILureDetail::Action::Use: return OnClickUse();
        case UILureDetail::Action::Upgrade: return OnClickUpgrade();
        case UILureDetail::Action::Result: return OnUpgradeReset();
        case UILureDetail::Action::Shop:
            OutNow();
            m_onEquipEvent();
            m_onEquipEvent = nullptr;
            return UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Shop);
        case UILureDetail::Action::None: return;
    }
}

// For another lure that the player owns, it sends the request and leaves the popup open until
// OnLureEquipEvent. For the lure already in use there is nothing to ask, so it closes at once and
// runs the waiting action. A lure not owned does nothing.
void PanelPopupLure::OnClickUse() {
    if (!m_SelectFishInfo) return;
    EquipManager& equip = EquipManager::Instance();
    if (m_SelectFishInfo->FishID != equip.MyLureInfo()->ID) {
        if (equip.GetLureInfo(m_SelectFishInfo->FishID)) {
            TackleRequests::Instance().SendUseLureReq(m_SelectFishInfo->FishID);
        }
        return;
    }
    OutNow();
    RunEquipEvent();
}

void PanelPopupLure::RunEquipEvent() {
    if (!m_onEquipEvent) return;
    // Emptied before the call, so the action runs once and one that it sets itself is kept. With
    // no action waiting, the lobby stays on its current tab.
    const Callback<> action = std::move(m_onEquipEvent);
    m_onEquipEvent = nullptr;
    action();
    UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Fishing);
}

// Too few cards end the click silently, while too few coins bring up a notice that leads to the
// shop. At a price of 20 cards and 400 coins, 19 cards do nothing, and 20 cards with 300 coins
// show the notice. The level-up itself starts with the server's answer, in OnLureLevelUpEvent.
void PanelPopupLure::OnClickUpgrade() {
    if (!m_SelectFishInfo || !m_SelectFishLevelInfo) return;
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(m_SelectFishInfo->FishID);
    if (!lure || lure->Count < m_SelectFishLevelInfo->UpgradeCardAmount) return;
    if (AccountManager::Instance().isCoin(m_SelectFishLevelInfo->UpgradeCoinAmount)) {
        TackleRequests::Instance().SendLevelUpLureReq(m_SelectFishInfo->FishID);
        return;
    }
    Notice notice;
    notice.message = LocalizeFormat("Lack_Currency_GotoShop", Localize("Coin"));
    notice.buttons = NoticeButtonType::CancelOk;
    notice.onOk = {this, &PanelPopupLure::OnMoveShop};
    UIPopupPanelManager::Instance().SetNoticePopup(std::move(notice));
}

void PanelPopupLure::OnMoveShop() {
    LureRoutes::OpenCoinShop();
    OutNow();
}

void PanelPopupLure::OnLureEquipEvent() {
    if (m_SelectFishInfo) {
        // SetFish reads this back as the fish to centre on when the lure in use belongs to another
        // map.
        Preferences::Instance().SetInt(UseFishKey(m_SelectFishInfo->MapID), m_SelectFishInfo->FishID);
    }
    OutNow();
    RunEquipEvent();
}

void PanelPopupLure::OnLureLevelUpEvent() { StartRoutine(OnLevelUpAni()); }

void PanelPopupLure::OnClickAddOnHp() { OnAddOnTooltip(true, UILureAddOnTooltip::eLureAddOn::HP); }

void PanelPopupLure::OnClickAddOnLenth() { OnAddOnTooltip(true, UILureAddOnTooltip::eLureAddOn::LENTH); }

void PanelPopupLure::OnClickAddOnFishingProb() { OnAddOnTooltip(true, UILureAddOnTooltip::eLureAddOn::FISHING_PROB); }

void PanelPopupLure::OnClickOffAddOn() { OnAddOnTooltip(false, UILureAddOnTooltip::eLureAddOn::None); }

void PanelPopupLure::OnAddOnTooltip(bool on, UILureAddOnTooltip::eLureAddOn kind) {
    // Cancels the earlier tooltip's timer: with one opened at 0 seconds and another at 4, the
    // second would otherwise vanish at 5 and not at 9.
    CancelInvoke(strInvokeAddOnTooltip);
    m_UILureAddOnTooltip->OnLureAddOnTooltip(on, kind);
    if (on) Invoke(METHOD(InvokeAddOnTooltip), kTooltipSeconds);
}

void PanelPopupLure::InvokeAddOnTooltip() {
    m_UILureAddOnTooltip->OnLureAddOnTooltip(false, UILureAddOnTooltip::eLureAddOn::None);
}

// A load can end after the player has moved on, so the selection passed here is the one at that
// moment.
void PanelPopupLure::OnLoadAssetBundle(const LoadedAsset& loaded) { m_Detail->ShowAsset(loaded, m_SelectFishInfo); }

const PooledList<UILureFishProperty>& PanelPopupLure::FishCells() const { return m_List->Cells(); }

// The detail area

void PanelPopupLure::SetFishState(const CRefFish* FishInfo) {
    if (!FishInfo) return;
    const RowList<CRefLureLevel>* rows = DataManager::Instance().GetLureLevelListInfo(FishInfo->LevelUpGroupID);
    if (!rows || rows->empty()) return;
    m_Detail->ShowHeader(*FishInfo);
    // Cleared until ShowLure gives the new row, so that the previous fish's price is never paired
    // with the new fish.
    m_SelectFishLevelInfo = nullptr;
    // The model loads only for a different fish. Calls for the same one, as after a language
    // change or a level-up, refresh the texts and numbers. The selection is set before the load so
    // that OnLoadAssetBundle finds the new fish even if the asset arrives at once.
    if (FishInfo != m_SelectFishInfo) {
        m_SelectFishInfo = FishInfo;
        LoadModel(*FishInfo);
    }
    m_SelectFishLevelInfo = m_Detail->ShowLure(*FishInfo, *rows);
}

void PanelPopupLure::LoadModel(const CRefFish& fish) {
    m_Detail->HidePictures();
    // A map lure takes its map's icon and never goes on to load a fish model, even when the map
    // has no row.
    if (LureLook::IsMapLure(fish)) {
        if (const CRefMap* map = DataManager::Instance().GetMapInfo(fish.MapID)) {
            ResourceManager::AssetBundleLoad(map->AssetID, AssetEnum::MapIcon,
                                             {this, &PanelPopupLure::OnLoadAssetBundle});
        }
        return;
    }
    // With its scripts, so that the model comes with the fish component that plays its clips.
    ResourceManager::FishAssetBudnleLoad(fish.AssetID, {this, &PanelPopupLure::OnLoadAssetBundle},
                                         {.parse_attached_script = true});
}

void PanelPopupLure::Retranslate() {
    OnRefreshFIsh();
    SetFishState(m_SelectFishInfo);
}

// The level-up sequence

Routine PanelPopupLure::OnLevelUpAni() {
    if (!m_SelectFishInfo || !m_LevelUp->CanPlay()) co_return;
    m_List->FadeOthers();
    m_LevelUp->ShowBacking(true);
    // Set before the wait, so that the back button and OnOut know of the level-up while it is
    // still playing.
    m_IsUpgrad = true;
    Bars().ShowTopBar(false);
    co_await m_LevelUp->Play(*this, m_List->CentredCell());
}

// Ends the level-up view from the result button, the back button or OnOut. The top bar comes back
// before the check for a selection, so it cannot stay hidden.
void PanelPopupLure::OnUpgradeReset() {
    Bars().ShowTopBar(true);
    if (!m_SelectFishInfo) return;
    m_LevelUp->PoseStartClip(LureLook::IsMapLure(*m_SelectFishInfo));
    m_LevelUp->ShowBacking(false);
    OnRefreshFIsh();
    m_Detail->ShowResultButton(false);
    m_LevelUp->HidePlayer();
    // Takes the account's values after the level-up as the starting point for the next one, as
    // OnIn does at opening.
    m_UserLevel = AccountManager::Instance().Level();
    m_UserExp = AccountManager::Instance().Exp();
    m_IsUpgrad = false;
    m_Detail->ShowLevelUpEffect(false);
    // The selection has not changed, so this shows the new level and price without loading the
    // model again.
    SetFishState(m_SelectFishInfo);
}

// Updates the cells and tabs in place, leaving the selected map and fish as they are.
void PanelPopupLure::OnRefreshFIsh() {
    m_List->RefreshCells();
    m_MapTabs.Refresh({this, &PanelPopupLure::OnClickMap});
}
