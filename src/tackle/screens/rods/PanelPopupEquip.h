#pragma once

#include "core/popups/UIPopupPanel.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/rods/UIEquipListProperty.h"
#include "tackle/screens/rods/UIEquipPopupLureProperty.h"
#include "views/lures/MapTabs.h"

class DrawPanel;
class Label;
class RodAddOnRows;
class RodStatPanel;
class Sprite;
class TextureWidget;
class Toggle;
struct CRefEquip;
struct CRefEquipLevelUpGroup;
struct CRefFish;
struct LoadedAsset;

/// The rod popup: the player's rods of one map, filtered by grade and in a fixed order, the selected rod's stats and
/// add-ons, and on a second tab the map's lures with a mark on those that carry the selected rod. It opens the rod
/// level-up, the add-on redraw and the mounted fish popups on the rod it selected, `EquipManager::EquippopupSelect`.
///
/// The popup keeps the selection; the stat panel (`RodStatPanel`) and the add-on rows (`RodAddOnRows`) draw the rod.
class PanelPopupEquip final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    EGrade SortType() const { return m_SortType; }
    int SelectedRodIndex() const { return m_SelectEquipIndex; }
    bool CanUpgrade() const { return m_IsUpgrade; }
    uint8_t MapID() const { return m_SelectMapID; }
    const PooledList<UIEquipListProperty>& RodCells() const { return m_EquipList; }
    const PooledList<UIEquipPopupLureProperty>& LureCells() const { return m_FishList; }
    const MapTabs& Maps() const { return m_MapTabs; }

    /// Within a level and a grade, the better first add-on first, and rods without add-ons last.
    static bool RodOrder(const CPlayerEquipInfo& a, const CPlayerEquipInfo& b);
    /// Other fish before the map's own lure, then the higher grade, then by translated name.
    static bool LureOrder(const CRefFish& a, const CRefFish& b);

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override;

private:
    // The lists
    void SetMap(int mapID);
    void OnEquipSort(EGrade grade, bool isRefresh);
    void SetEquipList(uint8_t mapID, bool isRefresh);
    void SelectRodOfMapLure(uint8_t mapID);
    void SetFish(uint8_t mapID);
    int CountOfShownRods() const;
    int FindRodCell(int64_t rodID) const;

    // Selection
    void SetAddOnList(const EquipManager::Rod& rod);
    void ShowUpgradeButton(const CPlayerEquipInfo& rod, const CRefEquip& row, const CRefEquipLevelUpGroup& next);
    void ClearSelection();
    void OnClickEquip(const EquipManager::Rod& rod, int index);
    void OnClickFish(int index, int64_t rodID);
    void MarkLuresOf(int64_t rodID);
    void OnClickMap(int index, uint8_t mapID);

    // Buttons and news
    void OnClickFunction(SceneObject& go);
    void OnClickSortFunction(SceneObject& go);
    void ShowRodTab(bool rods);
    void OnEquipLevelUp();
    void OnEquipAddOnRedraw(int value, bool isTryOne);
    void Retranslate();
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    EGrade m_SortType = EGrade::MAX;
    MapTabs m_MapTabs;
    PooledList<UIEquipListProperty> m_EquipList;
    PooledList<UIEquipPopupLureProperty> m_FishList;
    int m_SelectEquipIndex = -1;
    bool m_IsUpgrade = false;
    uint8_t m_SelectMapID = 0;
    int m_SelectFishIndex = -1;
    int64_t m_SelectLinkID = -1;
    bool m_isEquipTap = true;
    bool m_IsClickClose = false;
    RoutineHandle m_rodRewind, m_lureRewind;

    // Placed in the layout
    Ref<DrawPanel> m_MainPanel;
    Ref<TextureWidget> m_IconTexture;
    Ref<RodStatPanel> m_Stats;
    Ref<RodAddOnRows> m_AddOns;
    Ref<SceneObject> m_CloseBtn, m_UpgradeBtn, m_ReDrawBtn, m_SeeFishBtn;
    Ref<Sprite> m_UpgradeBtnBack;
    Ref<Label> m_LevelUPAmount;
    Ref<Grid> m_BtnGrid;
    Ref<ScrollView> m_MapScroll, m_EquipScroll, m_FishScroll;
    Ref<Grid> m_MapGrid, m_EquipGrid, m_FishGrid;
    Ref<UILureMapPropery> m_MapContents;
    Ref<UIEquipListProperty> m_EquipContents;
    Ref<UIEquipPopupLureProperty> m_FishContents;
    Ref<SceneObject> m_EquipListGroup, m_FishListGroup;
    Ref<Toggle> m_EquipListToggleBtn, m_EquipToggleBtn;
    Ref<Label> m_SortTypeLabel, m_EquipListEmpty;
    Ref<SceneObject> m_SortBtn, m_SortPanel, m_SortBack;
    Refs<SceneObject> m_SortTypeBtn, m_SortTypeCheck;
};
