#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "assets/AssetEnum.h"
#include "core/SceneComponent.h"

class Grid;
class Label;
class ProgressBar;
class Sprite;
class TextureWidget;
class UISelectLureBaseSlot;
struct CRefFish;
struct LoadedAsset;

/// The card of one lure as the level-up popups and the battle show it: name, picture, grade frame, size mark, the
/// cards towards the next level and the level, or the look of a lure the player does not own. In the battle it also
/// marks a fish that a running quest, masters season or rush targets.
class UILureInfoSlot : public SceneComponent {
public:
    /// Where the card stands, which decides its grade frame, its gauge sprites and its level term.
    enum class ELureInfoSlotType { BattleMain = 0, LureSelect = 1, LureUpgrade = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(ELureInfoSlotType, BattleMain, LureSelect, LureUpgrade)
    /// The marks of `goEventSlot`.
    enum EventMark { Quest = 0, Masters = 1, Rush = 2 };

    void Bind(Binder& bind) override;

    /// Fills the card from the player's own lure of that fish.
    void SetInfo(int FishID);
    /// Fills the card from the cards and level given, whoever owns the lure.
    void SetInfo(int FishID, int FishCount, uint8_t FishLevel);
    /// The battle's main card: its marks for the fish, recomputed on every call.
    void SetEquipSlot(int FishID, int64_t FishLinkedEquipID);
    /// The same marks for a slot of the battle's lure pick.
    void SetSelectEquipSlot(int nSlotIndex, int FishID);

    void SetFishName(const std::string& Name);
    void SetFishImage(const std::string& AssetID, AssetEnum assetEnum);
    void SetFishGrade(uint8_t Grade);
    /// Nothing without a next level: the count and the bar then keep what they showed.
    void SetCardCount(int FishID, int CardCount, int CardLevel, const CRefFish* FishInfo);
    void SetFishLevel(int LevelUpGroupID, int CurLevel, bool bMapFish);
    void SetCurLevel(int Level);

    int FishID() const { return m_FishID; }

    ELureInfoSlotType eLureInfoSlotType = ELureInfoSlotType::BattleMain;

private:
    /// Name, picture, grade and size mark of the row; whether the fish has a level (a map lure has none).
    bool ShowFish(const CRefFish& fish);
    void ShowOwnedLook(const CRefFish& fish, int level, bool hasLevel);
    void ShowMarks();
    /// The licence and quest badges, which both kinds of battle card set up alike.
    void SetLicenseAndQuestSlots(int nSlotIndex);
    void ShowMark(EventMark mark, bool shown);
    void OnLoadAssetBundle(const LoadedAsset& loaded);
    bool IsUpgradeCard() const { return eLureInfoSlotType == ELureInfoSlotType::LureUpgrade; }

    int m_FishID = 0;
    Ref<SceneObject> goFishInfoGroup, goNoFishInfoGroup, goMapFish, goUpgrade, goFishSizeGradation, goFishMaxLevel,
        goFishLevel;
    Ref<Label> lbFishName, lbFishLevel, lbCardCount, lbGradeName;
    Ref<ProgressBar> pbCardCountGaugeBar;
    Ref<Sprite> spCardCountGaugeBar, spGrade, spGradeImage;
    Ref<TextureWidget> txtFishImage, txtNoFishImage, txtMapFishImage;
    /// The marks, by `EventMark`.
    Refs<SceneObject> goEventSlot;
    Ref<Grid> m_QuestGrid;
    /// The battle's badges of the linked rod, the map's licence and a quest; cards without them leave them out.
    Ref<UISelectLureBaseSlot> m_UIEquipSlot, m_UILicenseSlot, m_UIEventSlot;
};
