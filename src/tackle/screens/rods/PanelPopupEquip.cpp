/*
 * Shows the rods and lures of one map in two lists, with the stats, add-ons and buttons of the
 * selected rod beside them. The selection is shared through EquipManager's EquippopupSelect, while
 * this popup keeps the matching cell index for the highlight. Map tabs, the grade filter and the
 * list tabs all go through OnEquipSort, which refills the list in front; choosing a rod, directly
 * or through its lure, ends in SetAddOnList. News of a level-up or a redraw refills the lists and
 * then finds the rod again by its id, because its cell may have moved.
 */
#include "tackle/screens/rods/PanelPopupEquip.h"

#include <algorithm>
#include <array>

#include "assets/ResourceManager.h"
#include "core/LobbyBars.h"
#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "engine/ui/widgets/Toggle.h"
#include "protocol/news/TackleNews.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/screens/LureRoutes.h"
#include "tackle/screens/rods/RodAddOnRows.h"
#include "tackle/screens/rods/RodStatPanel.h"
#include "views/lures/LureLook.h"

namespace {

constexpr const char* kCellName = "{0:03}_Contents";
// The depth that OnOut gives back to the top bar after OnIn has raised it over this popup.
constexpr int kLobbyTopDepth = 9;
/// The lobby's top bar stays over this popup, so its frame stands lower than a plain popup's.
constexpr float kBelowTopBar = 100;
/// The filter's terms, from all grades to legendary.
constexpr std::array<const char*, 6> kGradeTerms{"Equip_TargetList_Grade_All",      "Equip_TargetList_Grade_Normal",
                                                 "Equip_TargetList_Grade_Uncommon", "Equip_TargetList_Grade_Rare",
                                                 "Equip_TargetList_Grade_Epic",     "Equip_TargetList_Grade_Legandary"};

// NONE stands for all grades and MAX for no filter chosen yet, so neither narrows a list.
bool IsOneGrade(EGrade grade) { return grade > EGrade::NONE && grade < EGrade::MAX; }

EquipManager& Equip() { return EquipManager::Instance(); }

}  // namespace

void PanelPopupEquip::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_MainPanel), FIELD(m_IconTexture), FIELD(m_Stats), FIELD(m_AddOns), FIELD(m_CloseBtn),
         FIELD(m_UpgradeBtn), FIELD(m_ReDrawBtn), FIELD(m_SeeFishBtn), FIELD(m_UpgradeBtnBack), FIELD(m_LevelUPAmount),
         FIELD(m_BtnGrid), FIELD(m_MapScroll), FIELD(m_EquipScroll), FIELD(m_FishScroll), FIELD(m_MapGrid),
         FIELD(m_EquipGrid), FIELD(m_FishGrid), FIELD(m_MapContents), FIELD(m_EquipContents), FIELD(m_FishContents),
         FIELD(m_EquipListGroup), FIELD(m_FishListGroup), FIELD(m_EquipListToggleBtn), FIELD(m_EquipToggleBtn),
         FIELD(m_SortTypeLabel), FIELD(m_EquipListEmpty), FIELD(m_SortBtn), FIELD(m_SortPanel), FIELD(m_SortBack),
         FIELD(m_SortTypeBtn), FIELD(m_SortTypeCheck));
}

void PanelPopupEquip::OnWake() {
    for (const Ref<SceneObject>& button :
         {m_CloseBtn, m_ReDrawBtn, m_UpgradeBtn, m_SeeFishBtn, m_SortBack, m_SortBtn}) {
        button->OnClick(this, &PanelPopupEquip::OnClickFunction);
    }
    for (const Ref<Toggle>& tab : {m_EquipListToggleBtn, m_EquipToggleBtn}) {
        tab->Object().OnClick(this, &PanelPopupEquip::OnClickFunction);
    }
    for (const Ref<SceneObject>& entry : m_SortTypeBtn) entry->OnClick(this, &PanelPopupEquip::OnClickSortFunction);
    m_MapTabs.SetTemplate(m_MapContents, m_MapGrid);
    m_EquipList.SetTemplate(m_EquipContents, m_EquipGrid);
    m_FishList.SetTemplate(m_FishContents, m_FishGrid);
    // An absolute position set once at wake, so reopening the popup does not lower the frame
    // further.
    Object().Find("Frame")->SetLocalPosition({0, -kBelowTopBar, 0});
}

void PanelPopupEquip::OnIn(bool) {
    m_IsClickClose = false;
    Bars().ShowBalancesFor(CommonDefine::eMainTabState::Shop);
    // The selection outlives the popup in EquipManager, so a rod from an earlier opening is
    // dropped before the lists are filled.
    Equip().EquippopupSelect = nullptr;
    UIManager& ui = UIManager::Instance();
    // Whoever listens to OutNow is closed first. With the two lines swapped, this popup would
    // receive the call and close itself.
    ui.OutNow();
    ui.OutNow.Add(this, &PanelPopupEquip::OutNow);
    ui.BottomMenuStartAni(true);
    ui.TopMenuOnOff(false);
    if (m_MainPanel) ui.SetTopDepth(m_MainPanel->Depth() + 1);

    m_SelectEquipIndex = -1;
    m_EquipListGroup->SetActive(true);
    m_FishListGroup->SetActive(false);
    // The quest's map comes first; without one, the map of the player's current lure is used. If
    // both give 0, the rod list is not filled here.
    int map = LureRoutes::QuestMap();
    if (map == 0) {
        const CRefFish* fish = DataManager::Instance().GetFishInfo(Equip().MyLureInfo()->ID);
        map = fish ? fish->MapID : 0;
    }
    m_SelectMapID = static_cast<uint8_t>(map);
    SetMap(map);
    m_SortPanel->SetActive(false);
    // Has to be set before OnEquipSort, which uses it to choose the list to fill.
    m_isEquipTap = true;
    m_EquipToggleBtn->SetValue(false);
    m_EquipListToggleBtn->SetValue(true);
    if (map != 0) {
        // MAX differs from the NONE asked for next, so OnEquipSort does not return early and the
        // list is filled.
        m_SortType = EGrade::MAX;
        OnEquipSort(EGrade::NONE, false);
    }
    TackleNews& news = TackleNews::Instance();
    news.EquipLevelUpDelegateEvent.Add(this, &PanelPopupEquip::OnEquipLevelUp);
    news.EquipAddOnRedrawDelegateEvent.Add(this, &PanelPopupEquip::OnEquipAddOnRedraw);
    Localization::Instance().Changed.Add(this, &PanelPopupEquip::Retranslate);
}

// Undoes what OnIn did to the bars and the events. The top bar's depth is put back too, or it
// would stay at the height this popup gave it.
void PanelPopupEquip::OnOut() {
    UIManager& ui = UIManager::Instance();
    ui.BottomMenuStartAni(false);
    ui.TopMenuOnOff(true);
    TackleNews& news = TackleNews::Instance();
    news.EquipLevelUpDelegateEvent.Remove(this, &PanelPopupEquip::OnEquipLevelUp);
    news.EquipAddOnRedrawDelegateEvent.Remove(this, &PanelPopupEquip::OnEquipAddOnRedraw);
    Localization::Instance().Changed.Remove(this, &PanelPopupEquip::Retranslate);
    ui.OutNow.Remove(this, &PanelPopupEquip::OutNow);
    Bars().ShowBalancesOfCurrentPage();
    LureRoutes::OpenQuestPopup(m_IsClickClose);
    ui.SetTopDepth(kLobbyTopDepth);
    UIPopupPanel::OnOut();
}

// The back button counts as a close by the player, just like the close button, and the quest popup
// call in OnOut is told so.
void PanelPopupEquip::OnBackButton() {
    m_IsClickClose = true;
    OutNow();
}

// The lists

void PanelPopupEquip::SetMap(int mapID) { m_MapTabs.Fill(mapID, {this, &PanelPopupEquip::OnClickMap}); }

// Asking for the grade already set does nothing, so callers that need a refill set m_SortType to
// MAX first. `isRefresh` matters to the rod list alone.
void PanelPopupEquip::OnEquipSort(EGrade grade, bool isRefresh) {
    if (grade == m_SortType) return;
    m_SortType = grade;
    for (size_t i = 0; i < m_SortTypeCheck.size(); ++i) {
        m_SortTypeCheck[i]->SetActive(static_cast<int>(i) == static_cast<int>(grade));
    }
    const auto term = static_cast<size_t>(grade);
    // A grade beyond the terms leaves the label as it was.
    if (term < kGradeTerms.size()) m_SortTypeLabel->SetText(Localize(kGradeTerms[term]));
    if (m_isEquipTap) return SetEquipList(m_SelectMapID, isRefresh);
    SetFish(m_SelectMapID);
}

// Level outweighs everything: a rod of level 3 comes before one of level 2 whatever their grades.
// Grade decides next, then the value of the first add-on.
bool PanelPopupEquip::RodOrder(const CPlayerEquipInfo& a, const CPlayerEquipInfo& b) {
    if (a.Level != b.Level) return a.Level > b.Level;
    if (a.Grade != b.Grade) return a.Grade > b.Grade;
    // A rod without add-ons has nothing to weigh, so it goes after those that have some.
    if (a.AddOnInfos.empty() || b.AddOnInfos.empty()) return !a.AddOnInfos.empty() && b.AddOnInfos.empty();
    return a.AddOnInfos[0]->Value > b.AddOnInfos[0]->Value;
}

// Refills the rod cells for the map and the grade filter. A fresh fill chooses a rod anew: the one
// on the player's lure, or else the one on the map's own lure. A refresh leaves the selected rod
// alone and only finds its new cell.
void PanelPopupEquip::SetEquipList(uint8_t mapID, bool isRefresh) {
    if (!isRefresh) m_SelectEquipIndex = -1;
    if (!m_EquipScroll || !m_EquipList.IsReady()) return;
    std::vector<EquipManager::Rod> rods = Equip().GetEquipInfoList(mapID);
    if (IsOneGrade(m_SortType)) std::erase_if(rods, [this](const auto& rod) { return rod->Grade != m_SortType; });
    std::stable_sort(rods.begin(), rods.end(), [](const auto& a, const auto& b) { return RodOrder(*a, *b); });
    const int64_t myRod = Equip().MyLureInfo()->LinkedEquipID;
    m_EquipList.Fill(rods.size(), kCellName, 0, [&](UIEquipListProperty& cell, size_t i) {
        // The rod is chosen while the cells are being filled, since this is where its place in the
        // sorted list is known.
        if (!isRefresh && rods[i]->ID == myRod) {
            m_SelectEquipIndex = static_cast<int>(i);
            SetAddOnList(rods[i]);
        }
        cell.SetEquip(rods[i], static_cast<int>(i), {this, &PanelPopupEquip::OnClickEquip});
    });
    // Needs the filled cells, because the rod of the map's lure is looked up among them.
    if (!isRefresh && m_SelectEquipIndex < 0 && !rods.empty()) SelectRodOfMapLure(mapID);
    // After a refresh the highlight follows the selected rod, wherever the order put it.
    if (isRefresh) m_SelectEquipIndex = Equip().EquippopupSelect ? FindRodCell(Equip().EquippopupSelect->ID) : -1;
    m_EquipListEmpty->SetActive(rods.empty());
    if (rods.empty()) {
        m_EquipListEmpty->SetText(LocalizeFormat("Equip_None_Target_Grade", UIUtility::GetFishGradeName(m_SortType)));
    }
    // An index past the shown cells would mark a hidden one.
    if (m_SelectEquipIndex >= 0 && m_SelectEquipIndex < CountOfShownRods()) {
        m_EquipList.At(m_SelectEquipIndex)->SetEquipActive(true);
    }
    if (ActiveInHierarchy())
        m_rodRewind = StartRoutine(PooledList<UIEquipListProperty>::SettleAndRewind(m_EquipGrid, m_EquipScroll));
}

// The fallback can end without a choice: the map may have no lure of its own, the player may not
// own it, or its rod may be hidden by the grade filter.
void PanelPopupEquip::SelectRodOfMapLure(uint8_t mapID) {
    const CRefFish* mapLure = DataManager::Instance().GetMapDefaultFish(mapID);
    const EquipManager::Lure lure = mapLure ? Equip().GetLureInfo(mapLure->FishID) : nullptr;
    if (!lure) return;
    const int index = FindRodCell(lure->LinkedEquipID);
    if (index < 0) return;
    SetAddOnList(m_EquipList.At(index)->Equip());
    m_SelectEquipIndex = index;
}

// The pool may hold more cells than the last fill used, so the active ones are counted rather than
// its size.
int PanelPopupEquip::CountOfShownRods() const {
    const auto& cells = m_EquipList.Cells();
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return cell->ActiveSelf(); }));
}

int PanelPopupEquip::FindRodCell(int64_t rodID) const {
    // Hidden cells still hold the rods they showed last, even rods that are gone, so only the shown ones count.
    return m_EquipList.FindIndex([rodID](const UIEquipListProperty& cell) {
        return cell.ActiveSelf() && cell.Equip() && cell.Equip()->ID == rodID;
    });
}

// Map lures go to the end, then higher grades come first. Equal grades are ordered by the
// translated name, so the order can change with the language.
bool PanelPopupEquip::LureOrder(const CRefFish& a, const CRefFish& b) {
    if (LureLook::IsMapLure(a) != LureLook::IsMapLure(b)) return LureLook::IsMapLure(b);
    if (a.Grade != b.Grade) return a.Grade > b.Grade;
    return Localize(a.Name) < Localize(b.Name);
}

void PanelPopupEquip::SetFish(uint8_t mapID) {
    if (!m_FishScroll || !m_FishList.IsReady()) return;
    // The lure selection refers to the old cells, so it is cleared before the refill. The selected
    // rod stays, and the lures linked to it are marked below.
    m_SelectLinkID = -1;
    m_SelectFishIndex = -1;
    // A map without a fish list is treated as an empty one, which leaves the tab without lures.
    RowList<CRefFish> fish = DataManager::Instance().GetFishMapListInfo(mapID, true).value_or(RowList<CRefFish>{});
    if (IsOneGrade(m_SortType)) {
        std::erase_if(fish, [this](const CRefFish* row) { return static_cast<EGrade>(row->Grade) != m_SortType; });
    }
    std::stable_sort(fish.begin(), fish.end(), [](const CRefFish* a, const CRefFish* b) { return LureOrder(*a, *b); });
    const EquipManager::Rod& selected = Equip().EquippopupSelect;
    m_FishList.Fill(fish.size(), kCellName, 0, [&](UIEquipPopupLureProperty& cell, size_t i) {
        cell.SetFishInfo(fish[i], static_cast<int>(i), {this, &PanelPopupEquip::OnClickFish});
        cell.SetEquipSee(selected && cell.LinkEquipID() == selected->ID);
    });
    if (ActiveInHierarchy()) {
        m_lureRewind = StartRoutine(PooledList<UIEquipPopupLureProperty>::SettleAndRewind(m_FishGrid, m_FishScroll));
    }
}

// Selection

void PanelPopupEquip::SetAddOnList(const EquipManager::Rod& rod) {
    // Stored where the add-on redraw popup reads it when it opens.
    Equip().EquippopupSelect = rod;
    // Cleared first because only ShowUpgradeButton can set it. If the rod has no table row or no
    // next level, a click on the upgrade button then does nothing.
    m_IsUpgrade = false;
    if (const CRefEquip* row = CReferenceManager::Instance().FindRefEquip(rod->RefID)) {
        if (!row->AssetID.empty()) {
            ResourceManager::AssetBundleLoad(row->AssetID, AssetEnum::RodIcon,
                                             {this, &PanelPopupEquip::OnLoadAssetBundle});
        }
        m_Stats->ShowLevel(*rod);
        const RodLook::Levels levels = RodLook::LevelsOf(*rod);
        if (m_Stats->ShowStats(*rod, levels, true)) {
            // A rod at its last level has no next row, so the button disappears.
            m_UpgradeBtn->SetActive(levels.next != nullptr);
            if (levels.next) ShowUpgradeButton(*rod, *row, *levels.next);
        }
    }
    m_SeeFishBtn->SetActive(!Equip().GetEquipSeeFish().empty());
    m_AddOns->Fill(*rod, RodAddOnRows::Ending::LockedRow);
    // Comes after the buttons have been shown or hidden, so that the grid arranges those that
    // remain.
    m_BtnGrid->Reposition();
}

// Counts the rods that could be spent on the upgrade, without the rod itself. If four rods are
// returned, this one among them, and three are needed, three remain: the label ends in 3/3 and the
// button turns yellow.
void PanelPopupEquip::ShowUpgradeButton(const CPlayerEquipInfo& rod, const CRefEquip& row,
                                        const CRefEquipLevelUpGroup& next) {
    std::vector<EquipManager::Rod> materials = Equip().GetEquipMaterialInfoList(row.MapID, rod.Grade, rod.Level);
    const auto self =
        std::find_if(materials.rbegin(), materials.rend(), [&](const auto& m) { return m->ID == rod.ID; });
    // The search ran backwards, so the position has to be turned into a forward one. For a match
    // at element 2, self.base() points at element 3, and stepping once more gives element 2, the
    // one to erase.
    if (self != materials.rend()) materials.erase(std::next(self).base());
    m_IsUpgrade = static_cast<int>(materials.size()) >= next.NeedSameEquipAmount;
    m_UpgradeBtnBack->SetSpriteName(m_IsUpgrade ? "Btn_Yellow" : "Btn_Gray");
    m_LevelUPAmount->SetText(Utility::SafeStringFormat("{0}{1}/{2}", Localize("Equip_Level_Up"), materials.size(),
                                                       next.NeedSameEquipAmount));
}

void PanelPopupEquip::ClearSelection() {
    Equip().EquippopupSelect = nullptr;
    m_IsUpgrade = false;
    // The index is still needed to find the highlighted cell, so it is reset only afterwards.
    m_EquipList.At(m_SelectEquipIndex)->SetEquipActive(false);
    m_SelectEquipIndex = -1;
}

void PanelPopupEquip::OnClickEquip(const EquipManager::Rod& rod, int index) {
    // The old highlight goes off before the new one goes on, so a click on the rod already
    // selected leaves it highlighted.
    m_EquipList.At(m_SelectEquipIndex)->SetEquipActive(false);
    SetAddOnList(rod);
    if (index < CountOfShownRods()) m_EquipList.At(index)->SetEquipActive(true);
    m_SelectEquipIndex = index;
}

// Selects a lure and, through its link, the rod it hangs on. A second lure on the same rod moves
// the lure's own highlight but does not select the rod again.
void PanelPopupEquip::OnClickFish(int index, int64_t rodID) {
    if (index == m_SelectFishIndex) return;
    m_FishList.At(m_SelectFishIndex)->SetSelect(false);
    m_SelectFishIndex = index;
    m_FishList.At(index)->SetSelect(true);
    if (rodID == m_SelectLinkID) return;
    m_SelectLinkID = rodID;
    MarkLuresOf(rodID);
    // The rod may have no shown cell, for example when the list holds another selection of rods.
    // The lures are then marked, but the selected rod stays as it was.
    const int cell = FindRodCell(rodID);
    if (cell >= 0) OnClickEquip(m_EquipList.At(cell)->Equip(), cell);
}

void PanelPopupEquip::MarkLuresOf(int64_t rodID) {
    for (const Ref<UIEquipPopupLureProperty>& cell : m_FishList.Cells()) {
        // Hidden cells are left out; SetFish sets their mark again when it next uses them.
        if (cell->ActiveSelf()) cell->SetEquipSee(cell->LinkEquipID() == rodID);
    }
}

void PanelPopupEquip::OnClickMap(int index, uint8_t mapID) {
    if (index == m_MapTabs.SelectedIndex()) return;
    m_MapTabs.Select(index);
    m_SelectMapID = mapID;
    // Changing the map also returns the filter to all grades, and MAX makes sure that the call
    // below refills the list.
    m_SortType = EGrade::MAX;
    // Both lists follow the map, whichever tab is in front.
    const bool rodsInFront = m_isEquipTap;
    // OnEquipSort fills only the list in front, so the rods are put in front for that call. The
    // lures are filled directly, and the real tab is restored at the end.
    m_isEquipTap = true;
    OnEquipSort(EGrade::NONE, false);
    SetFish(mapID);
    m_isEquipTap = rodsInFront;
}

// Buttons and news

void PanelPopupEquip::OnClickFunction(SceneObject& go) {
    PanelRegistry& panels = PanelRegistry::Instance();
    // One handler serves all these buttons and tells them apart by the identity of the object
    // clicked.
    if (&go == m_CloseBtn.Get()) {
        m_IsClickClose = true;
        OutNow();
    } else if (&go == m_UpgradeBtn.Get()) {
        // The gray button can still be clicked, but without enough material rods the click has no
        // effect.
        if (m_IsUpgrade) UIPopupPanelManager::PlayPopup(panels.Get<UIPopupPanel>("PanelPopupEquipLevelUp"));
    } else if (&go == m_ReDrawBtn.Get()) {
        UIPopupPanelManager::PlayPopup(panels.Get<UIPopupPanel>("PanelPopupAddonRedraw"));
    } else if (&go == m_SeeFishBtn.Get()) {
        if (!Equip().GetEquipSeeFish().empty()) {
            UIPopupPanelManager::PlayPopup(panels.Get<UIPopupPanel>("PanelPopupMountedFish"));
        }
    } else if (&go == m_SortBtn.Get()) {
        m_SortPanel->SetActive(!m_SortPanel->ActiveSelf());
    } else if (&go == m_SortBack.Get()) {
        // A click on the backdrop closes the filter and keeps the grade.
        m_SortPanel->SetActive(false);
    } else if (&go == &m_EquipToggleBtn->Object()) {
        // Despite its name, m_EquipToggleBtn brings up the lures, and m_EquipListToggleBtn the
        // rods.
        ShowRodTab(false);
    } else if (&go == &m_EquipListToggleBtn->Object()) {
        ShowRodTab(true);
    }
}

void PanelPopupEquip::OnClickSortFunction(SceneObject& go) {
    for (size_t i = 0; i < m_SortTypeBtn.size(); ++i) {
        if (m_SortTypeBtn[i].Get() != &go) continue;
        m_SortPanel->SetActive(false);
        // The entry's place is its grade, in the same order as kGradeTerms: the entry at index 3
        // filters for rare.
        return OnEquipSort(static_cast<EGrade>(i), false);
    }
}

// Changing the tab resets the filter to all grades and refills the list that comes to the front.
// The flag is set first because OnEquipSort chooses the list by it.
void PanelPopupEquip::ShowRodTab(bool rods) {
    m_SortType = EGrade::MAX;
    m_isEquipTap = rods;
    if (!rods) {
        m_EquipListGroup->SetActive(false);
        m_FishListGroup->SetActive(true);
        // The highlight is taken off while the index still points to its cell.
        m_FishList.At(m_SelectFishIndex)->SetSelect(false);
        m_SelectLinkID = -1;
        m_SelectFishIndex = -1;
        return OnEquipSort(EGrade::NONE, false);
    }
    // A refresh, so the rod chosen before stays selected when the player comes back from the
    // lures.
    OnEquipSort(EGrade::NONE, true);
    m_EquipListGroup->SetActive(true);
    m_FishListGroup->SetActive(false);
}

void PanelPopupEquip::OnEquipLevelUp() {
    EquipManager& equip = Equip();
    if (!equip.EquippopupSelect) return;
    // The rod is fetched again by its id, since the object held so far may describe the state
    // before the level-up.
    equip.EquippopupSelect = equip.GetEquipInfo(equip.EquippopupSelect->ID);
    // The lists are filled before SetAddOnList, and as a refresh, so the highlight finds the rod
    // even if its new level has moved it up.
    SetEquipList(m_SelectMapID, true);
    SetFish(m_SelectMapID);
    // A rod spent elsewhere leaves nothing to draw.
    if (!equip.EquippopupSelect) return ClearSelection();
    SetAddOnList(equip.EquippopupSelect);
}

void PanelPopupEquip::OnEquipAddOnRedraw(int, bool) {
    EquipManager& equip = Equip();
    if (!equip.EquippopupSelect) return;
    // The id is kept because the fresh fill below may select another rod, such as the one on the
    // player's lure.
    const int64_t rodID = equip.EquippopupSelect->ID;
    SetEquipList(m_SelectMapID, false);
    const EquipManager::Rod rod = equip.GetEquipInfo(rodID);
    if (!rod) return ClearSelection();
    SetAddOnList(rod);
    // The fill may have highlighted that other rod, so the mark is set anew on all shown cells.
    for (const Ref<UIEquipListProperty>& cell : m_EquipList.Cells()) {
        if (cell->ActiveSelf()) cell->SetEquipActive(cell->Equip() && cell->Equip()->ID == rodID);
    }
    // The redrawn value can change the order, so the index is looked up again for the next click
    // to clear the right cell.
    m_SelectEquipIndex = FindRodCell(rodID);
}

void PanelPopupEquip::Retranslate() {
    const auto term = static_cast<size_t>(m_SortType);
    if (term < kGradeTerms.size()) m_SortTypeLabel->SetText(Localize(kGradeTerms[term]));
    m_MapTabs.Refresh({this, &PanelPopupEquip::OnClickMap});
    // Running the selection again writes the rod's texts in the new language, including the
    // upgrade button's label.
    if (Equip().EquippopupSelect) SetAddOnList(Equip().EquippopupSelect);
}

void PanelPopupEquip::OnLoadAssetBundle(const LoadedAsset& loaded) { m_IconTexture->SetTexture(loaded.AsTexture()); }
