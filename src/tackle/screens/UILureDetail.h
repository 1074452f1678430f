#pragma once

#include <memory>

#include "core/SceneComponent.h"
#include "messages/TackleMessages.h"
#include "refdata/tables/RowList.h"

class Camera;
class FishBase;
class Label;
class Material;
class ProgressBar;
class Sprite;
class Texture;
class TextureWidget;
struct CRefFish;
struct CRefLureLevel;
struct CRefMap;
struct LoadedAsset;

/// The centred lure of the lure collection: its picture, name, stats and best catch, its cards towards the next level,
/// and which of the use, upgrade and shop buttons it offers. The list of the map's lures stands between the card and
/// the buttons. It draws what it is given and keeps no state; `PanelPopupLure` decides what is shown.
class UILureDetail : public SceneComponent {
public:
    /// What a button of the area asks the popup to do.
    enum class Action { None, Use, Upgrade, Result, Shop };
    /// The stats whose info buttons explain them.
    enum class Stat { HP, Length, FishingProb };

    void Bind(Binder& bind) override;

    /// The kind of lure, its stamina and its name.
    void ShowHeader(const CRefFish& fish);
    /// The rest for a lure of these level rows: its best catch, grade, lock or level, stats and buttons. Returns the
    /// next level's row while the player's lure can still level up, else null.
    const CRefLureLevel* ShowLure(const CRefFish& fish, const RowList<CRefLureLevel>& rows);

    /// The picture of the lure shown before stays hidden until the new one has arrived.
    void HidePictures();
    /// Shows a map's icon, or the model of `shown` when the asset is that fish's; other assets are ignored.
    void ShowAsset(const LoadedAsset& loaded, const CRefFish* shown);
    /// The fish's camera draws only while its picture can be seen.
    void DrawModel(bool isOn);

    /// The use, upgrade, result and shop buttons, which all report to one handler.
    Refs<SceneObject> ActionButtons() const;
    Action ActionOf(const SceneObject& button) const;
    Ref<SceneObject> InfoButton(Stat stat) const;

    // What the level-up sequence draws over the area.
    /// The length, hit rate and level of the lure's new level, against the first and last rows of its group.
    void ShowNewLevelStats(const CRefFish& fish, const CRefLureLevel& current, const RowList<CRefLureLevel>& rows,
                           int level);
    /// Empties the card bar in half a second.
    Routine DrainCards();
    /// Fills the card bar towards the level after the new one in a second, or shows that the lure is at its top.
    Routine FillCards(CPlayerLureInfo lure, const CRefFish* fish, const CRefLureLevel* next, size_t levels);
    /// The card's animation, which plays the level-up's clips.
    Ref<AnimationPlayer> CardAnimation() const { return m_LevelUpAni; }
    void ShowLevelUpEffect(bool shown);
    void ShowResultButton(bool shown);

protected:
    void OnWake() override;

private:
    struct Stats;
    void ShowModel(const LoadedAsset& loaded, const CRefFish& fish);
    void ShowKind(bool isMapLure);
    void ShowRecordAndGrade(const CRefFish& fish, bool isOwned);
    void ShowLocked(const CRefFish& fish, const CRefMap* map, bool isMapLure);
    void ShowOwned(const CRefMap* map, int level, bool isMapLure, size_t levels);
    void ShowStats(const CRefLureLevel& row, const Stats& stats);
    const CRefLureLevel* ShowNextLevel(const CRefFish& fish, const CPlayerLureInfo& lure, const CRefLureLevel& next,
                                       const Stats& stats, bool isMapLure);
    /// The next level's gains are not shown.
    void ClearGains();
    void ShowUseButton(Ref<Sprite> back, Ref<Label> label, bool isUsing, std::string_view idleTerm);

    Ref<SceneObject> m_FishGroup, m_MapGroup;
    Ref<TextureWidget> txtFishImage, m_MapTexture;
    Ref<Label> m_FishName, m_FishGrade;
    Ref<Sprite> m_FishGradeBack;
    Ref<Label> m_LabelHP, m_LabelLength, m_LabelLengthPlus, m_LabelTarget, m_LabelTargetPlus;
    Ref<Sprite> m_HPGauge, m_LengthGauge, m_TargetGauge;
    Ref<ProgressBar> m_HPGaugeBar, m_LengthGaugeBar, m_LengthGaugePlusBar, m_TargetGaugeBar, m_TargetGaugePlusBar;
    Ref<SceneObject> BtnAddOnHp, BtnAddOnLenth, BtnAddOnFishingProb;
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
    Ref<AnimationPlayer> m_LevelUpAni;
    Ref<SceneObject> m_LevelUpEffect, m_FishEffectObj;

    Ref<SceneObject> m_FishModel;
    Ref<FishBase> m_FishBase;
    /// Darkens a fish that the player does not own.
    std::shared_ptr<Material> m_LockMaterial;

    Ref<SceneObject> m_FishParent;
    Ref<Camera> CameraFish;
    Ref<SceneObject> m_UpgradeBtnGroup, m_SingleEquipBtn, m_EquipBtn, m_UpgradeBtn, m_UpgradeResultBtn, m_GoShopBtn;
    Ref<Sprite> m_SingleEquipBtnBack, m_EquipBtnBack;
    Ref<Label> m_SingleEquipBtnLabel, m_EquipBtnLabel, m_UpgradePrice;
    Ref<Label> m_MapUnLockInfo;
};
