#pragma once

#include "core/popups/UIPopupPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/Material.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "fishing/scene/FishBase.h"
#include "messages/TackleMessages.h"
#include "refdata/tables/RowList.h"
#include "tackle/screens/UILureAddOnTooltip.h"
#include "tackle/screens/UILureFishProperty.h"
#include "views/lures/MapTabs.h"

class AudioClip;
class Button;
struct CRefFish;
struct CRefLureLevel;
struct CRefMap;
struct LoadedAsset;

/// The lure collection: the lures of every map in tabs, a list of fish cards that snaps the nearest to its centre, and
/// the centred lure's stats with its use, upgrade and shop buttons. A level-up plays its sequence here too.
///
/// The opening steps are in this file, the detail area in PanelPopupLureDetail.cpp and the level-up sequence in
/// PanelPopupLureLevelUp.cpp.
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
    const PooledList<UILureFishProperty>& FishCells() const { return m_FishList; }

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
    void OnUpdate() override;

private:
    // Lists and centring
    void SetMap(int MapID);
    void SetFish(int MapID, int QuestFishID);
    static void SortFish(RowList<CRefFish>& rows);
    void OnClickMap(int index, uint8_t mapid);
    void OnClickBtnFunction(SceneObject& tr, const CRefFish* Fish);
    void OnCenter(SceneObject& centerobj);
    void OnDragStart();
    void OnDragStop();
    void TickDrag();
    Routine SetTargetPosition();
    Routine CenterOnIndex(int index);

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
    void OnLoadAssetBundle(const LoadedAsset& loaded);
    void OnProfileImage(bool isLoaded, std::shared_ptr<Texture> picture, const std::string& address);

    // The detail area
    struct Stats;
    void ShowKind(bool isMapLure);
    void LoadModel(const CRefFish& fish, const CRefMap* map, bool isMapLure);
    void ShowLocked(const CRefFish& fish, const CRefMap* map, bool isMapLure);
    void ShowOwned(const CRefFish& fish, const CRefMap* map, int level, bool isMapLure, size_t levels);
    void ShowStats(const CRefFish& fish, const CRefLureLevel& row, const Stats& stats);
    void ShowNextLevel(const CRefFish& fish, const CPlayerLureInfo& lure, const CRefLureLevel& next, const Stats& stats,
                       bool isMapLure);
    /// The next level's gains are not shown.
    void ClearGains();
    void ShowUseButton(Ref<Sprite> back, Ref<Label> label, bool isUsing, std::string_view idleTerm);
    void Retranslate();

    // The level-up sequence
    Routine OnLevelUpAni();
    void OnUpgradeReset();
    void OnRefreshFIsh();
    void ShowExperienceGained();
    /// The length, hit rate and level of the lure's new level, against the first and last rows of its group.
    void ShowNewLevelStats(const CRefFish& fish, const CRefLureLevel& current, const RowList<CRefLureLevel>& rows,
                           int level);
    Routine DrainCards();
    Routine FillCards(CPlayerLureInfo lure, const CRefFish* fish, const CRefLureLevel* next, size_t levels);
    Routine FillPlayerBar(float requireExp);
    Routine WhilePlaying();
    std::string StartClipOf(const CRefFish& fish) const;

    MapTabs m_MapTabs;
    PooledList<UILureFishProperty> m_FishList;
    const CRefFish* m_SelectFishInfo = nullptr;
    const CRefLureLevel* m_SelectFishLevelInfo = nullptr;
    int m_CenterIndex = -1;
    Ref<UILureFishProperty> m_CenterFish;
    bool m_IsDrag = false;
    Ref<SceneObject> m_TargetTr;
    bool m_IsUpgrad = false;
    int m_UserLevel = 0;
    int m_UserExp = 0;
    Callback<> m_onEquipEvent;
    bool m_IsClickClose = false;
    RoutineHandle m_coTargetPos;
    RoutineHandle m_coOnCenter;
    Ref<SceneObject> m_FishModel;
    Ref<FishBase> m_FishBase;
    /// Darkens a fish that the player does not own.
    std::shared_ptr<Material> m_LockMaterial;

    // Placed in the layout
    Ref<DrawPanel> m_MainPanel;
    Ref<SceneObject> m_CloseBtn, m_SingleEquipBtn, m_EquipBtn, m_UpgradeBtn, m_UpgradeResultBtn, m_GoShopBtn;
    Ref<Sprite> m_SingleEquipBtnBack, m_EquipBtnBack;
    Ref<Label> m_SingleEquipBtnLabel, m_EquipBtnLabel, m_UpgradePrice;
    Ref<SceneObject> m_UpgradeBtnGroup;
    Ref<SceneObject> BtnAddOnHp, BtnAddOnLenth, BtnAddOnFishingProb, BtnOffAddOn;
    Ref<ScrollView> m_MapScroll, m_FishScroll;
    Ref<Grid> m_MapGrid, m_FishGrid;
    Ref<UILureMapPropery> m_MapContents;
    Ref<UILureFishProperty> m_FishContents;
    Ref<CenterOnChild> m_Center;
    Ref<SceneObject> m_ListTop, m_ListBottom, m_ListCenterTarget;
    Ref<SceneObject> m_FishParent;
    Ref<Camera> CameraFish;
    Ref<TextureWidget> txtFishImage, m_MapTexture, txtProfileImage;
    Ref<UILureAddOnTooltip> m_UILureAddOnTooltip;
    std::shared_ptr<AudioClip> m_FishSelectClip;
    Ref<SceneObject> TutorialTapGroup, TutorialDragGroup;
    Ref<Label> lbTutorialDragMsg;
    Ref<SceneObject> m_DefaultGroup, m_DefaultMapGroup;

    // The detail area
    Ref<SceneObject> m_FishGroup, m_MapGroup;
    Ref<Label> m_FishName, m_FishGrade;
    Ref<Sprite> m_FishGradeBack;
    Ref<Label> m_LabelHP, m_LabelLength, m_LabelLengthPlus, m_LabelTarget, m_LabelTargetPlus;
    Ref<Sprite> m_HPGauge, m_LengthGauge, m_TargetGauge;
    Ref<ProgressBar> m_HPGaugeBar, m_LengthGaugeBar, m_LengthGaugePlusBar, m_TargetGaugeBar, m_TargetGaugePlusBar;
    Ref<SceneObject> m_RecordGroup;
    Refs<SceneObject> m_StarGroup;
    Ref<Label> m_BestPoint;
    Ref<SceneObject> m_StatGroup, m_UpgradeGroup, m_LockGroup, m_MaxLevel, m_UpgradeArrow;
    Ref<Label> m_CardLevel;
    Ref<SceneObject> m_UpgradeMapGroup, m_LockMapGroup, m_MaxMapLevel, m_UpgradeMapArrow;
    Ref<Sprite> m_CardMapCountGauge;
    Ref<Label> m_MapFishInfo;
    Ref<Label> m_CardCount;
    Ref<Sprite> m_CardCountGauge;
    Ref<ProgressBar> m_CardCountGaugeBar;
    Ref<Label> m_MapUnLockInfo;

    // The level-up sequence
    Ref<AnimationPlayer> m_LevelUpAni;
    std::string m_FishLevelUpStartAniClip, m_MapLevelUpStartAniClip, m_LevelUpAniClip, m_LevelUpEndAniClip,
        m_UserLevelUpAniClip;
    Ref<SceneObject> m_UpgradBack, m_LevelUpObj, m_LevelUpEffect, m_FishEffectObj;
    Ref<ProgressBar> m_UserPrograssBar;
    Ref<Label> m_LabelUserLevel, m_UserExpPoint;
};
