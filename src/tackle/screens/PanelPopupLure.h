#pragma once

#include "core/popups/UIPopupPanel.h"
#include "refdata/tables/RowList.h"
#include "tackle/screens/UILureAddOnTooltip.h"
#include "tackle/screens/UILureFishProperty.h"
#include "views/lures/MapTabs.h"

class DrawPanel;
class Label;
class UILureDetail;
class UILureLevelUp;
class UILureList;
struct CRefFish;
struct CRefLureLevel;
struct LoadedAsset;

/// The lure collection: the lures of every map in tabs, a list of fish cards that snaps the nearest to its centre, and
/// the centred lure's stats with its use, upgrade and shop buttons. A level-up plays its sequence here too.
///
/// The popup holds the shown lure and decides what follows a choice, an answer or the back key. Three parts do the
/// rest: the list with its centring (`UILureList`), the centred lure with its buttons (`UILureDetail`) and the level-up
/// over the list (`UILureLevelUp`).
class PanelPopupLure final : public UIPopupPanel {
public:
    /// The player preference that remembers, per map, the fish last confirmed as the lure in use here.
    static constexpr const char* MAP_USEFISHID = "MAPUSEFISH{0}";
    static constexpr const char* strInvokeAddOnTooltip = "InvokeAddOnTooltip";

    void Bind(Binder& bind) override;

    /// Shows that fish; `onEquipEvent` runs once the fish is confirmed as the lure in use. Open the popup first.
    void OnForceClickFish(const CRefFish& refFish, Callback<> onEquipEvent);
    void SetTutorialTapGroup(bool bActive);
    void SetTutorialDragMsg(bool bActive, int FishID);
    /// Fills the detail area for a fish.
    void SetFishState(const CRefFish* FishInfo);
    /// Fills the detail area for a fish that nothing centred.
    void OnClickFish(const CRefFish* Fish) { SetFishState(Fish); }

    const CRefFish* SelectedFish() const { return m_SelectFishInfo; }
    bool IsUpgrading() const { return m_IsUpgrad; }
    const MapTabs& Maps() const { return m_MapTabs; }
    const PooledList<UILureFishProperty>& FishCells() const;
    /// The player's level and experience when the popup opened or the last level-up sequence was dismissed.
    int UserLevel() const { return m_UserLevel; }
    int UserExp() const { return m_UserExp; }

    /// A fish was centred or tapped.
    Callback<int> CallbackSelectLure;
    Callback<> CallbackDragStart;
    Callback<> CallbackDragEnd;
    /// Runs once when the popup closes, then is cleared.
    Callback<> onOut;

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override;

private:
    // Lists and centring
    void SetMap(int MapID);
    void SetFish(int MapID, int QuestFishID);
    void OnClickMap(int index, uint8_t mapid);

    // Buttons
    void OnClickFunction(SceneObject& go);
    void OnClickUse();
    void OnClickUpgrade();
    void OnMoveShop();
    void OnLureEquipEvent();
    void OnLureLevelUpEvent();
    void RunEquipEvent();
    void OnClickAddOnHp();
    void OnClickAddOnLenth();
    void OnClickAddOnFishingProb();
    void OnClickOffAddOn();
    void OnAddOnTooltip(bool on, UILureAddOnTooltip::eLureAddOn kind);
    void InvokeAddOnTooltip();
    void LoadModel(const CRefFish& fish);
    void OnLoadAssetBundle(const LoadedAsset& loaded);
    void Retranslate();

    // The level-up sequence
    Routine OnLevelUpAni();
    void OnUpgradeReset();
    void OnRefreshFIsh();

    MapTabs m_MapTabs;
    const CRefFish* m_SelectFishInfo = nullptr;
    const CRefLureLevel* m_SelectFishLevelInfo = nullptr;
    bool m_IsUpgrad = false;
    int m_UserLevel = 0;
    int m_UserExp = 0;
    Callback<> m_onEquipEvent;
    bool m_IsClickClose = false;
    RoutineHandle m_coTargetPos;
    RoutineHandle m_coOnCenter;

    // Placed in the layout
    Ref<UILureList> m_List;
    Ref<UILureDetail> m_Detail;
    Ref<UILureLevelUp> m_LevelUp;
    Ref<DrawPanel> m_MainPanel;
    Ref<SceneObject> m_CloseBtn, BtnOffAddOn;
    Ref<ScrollView> m_MapScroll;
    Ref<Grid> m_MapGrid;
    Ref<UILureMapPropery> m_MapContents;
    Ref<UILureAddOnTooltip> m_UILureAddOnTooltip;
    Ref<SceneObject> TutorialTapGroup, TutorialDragGroup;
    Ref<Label> lbTutorialDragMsg;
    Ref<SceneObject> m_DefaultGroup, m_DefaultMapGroup;
};
