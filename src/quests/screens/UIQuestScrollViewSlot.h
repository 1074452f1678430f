#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "core/SceneComponent.h"
#include "messages/Enums.h"

class Label;
class ProgressBar;
class Sprite;
class UIToolTipButton;
struct CPlayerQuest;

/// One quest row: what the quest asks, how far the player is, the points it pays, and the shortcut to where it
/// advances: single fishing with a lure that suits it, a quest battle, the shop, the lures, rods or licences, the rush
/// or the masters.
class UIQuestScrollViewSlot : public SceneComponent {
public:
    /// The kind of shortcut, as a quest type's `DisplaceType` gives it.
    enum class eMoveToQuest : uint8_t {
        None,
        Single,
        Battle,
        Single_Battle,
        Shop,
        Equip,
        License,
        Fish,
        Rush,
        Master,
        BattleMenu
    };

    void Bind(Binder& bind) override;

    void SetInfo(std::shared_ptr<CPlayerQuest> pCPlayerQuest, bool isFirstSlot);
    /// A finished quest from the tables alone.
    void SetCompleteInfo(int QuestID);
    void SetState(EQuestState State, int QuestProgress);
    void SetSingleGameTargetInfo(int QuestType, int TargetValue, int ConditionValue1, int ConditionValue2,
                                 int ConditionValue3);
    void SetDisplaceGroup(int QuestProgress, int MaxQuest);
    /// The text of one condition; also notes the map, grade or fish that the quest names.
    std::string GetItemText(EQuestConditionType conditionType, int key);

    void MoveToQuest(bool bMovetoBattle);
    /// The lure to fish with, and failing that the default lure of the right place: (select, base), 0 for none.
    std::pair<int, int> OnFishCheck() const;
    void OnCallbackBattleMove();
    /// Leaves the quest screens.
    void PopupOutNow();
    void SetTutorialTap(Ref<SceneObject> tfTutorialTap, Ref<SceneObject> tfRoot);

    int QuestID() const { return m_QuestID; }
    int TargetFishID() const { return m_TargetFishID; }
    int TargetMapID() const { return m_TargetMapID; }
    int TargetFishGrade() const { return m_TargetFishGrade; }
    eMoveToQuest DisplaceType() const { return m_eDisplaceType; }
    const std::shared_ptr<CPlayerQuest>& PlayerQuest() const { return m_pCPlayerQuest; }

    Callback<UIQuestScrollViewSlot&> CallbackMoveToQuest;
    Ref<SceneObject> TutorialPos;

protected:
    void OnWake() override;

private:
    /// The finished look, without the shortcuts.
    void ShowCompletedLook(bool isCount);
    void MoveToSingle();
    void MoveToBattle();
    void MoveToShop();
    void MoveToEquip();
    void MoveToLicense();
    void MoveToFish();
    /// A beginner quest's way to its lure: the lure popup after a short wait, then away from the quest screens.
    Routine OpenTutorialLures();
    void MoveToRush();
    void MoveToMaster();
    void OpenPanel(std::string_view name) const;
    /// Remembers the way back to the quest popup; a beginner quest never does.
    void RememberMove(int fishID, int mapID) const;
    bool IsTutorial() const { return m_Category == EQuestCategory::TUTORIAL; }

    Ref<SceneObject> m_QuestOnGroup, m_QeustOffGroup, goProgressOnGroup, goProgressOffGroup;
    Ref<ProgressBar> spQuestProgress, spQuestOffProgress;
    Ref<Label> lbQuestProgress, lbQuestDoubleGaugeDecs, lbQuestSingleGaugeDecs, lbQuestDoubleDecs, lbQuestSingleDecs;
    Ref<Label> lbQuestTopPoint, lbQuestPoint, lbQuestOffTopPoint, lbQuestOffPoint;
    Ref<SceneObject> BtnClear;
    Ref<Label> lbAchieveClear;
    Ref<UIToolTipButton> tooltipTop, tooltipBottom;
    Ref<Label> lbAchieveDouble, lbAchieveSingle;
    Ref<SceneObject> goDobleBtnGroup, BtnGoQuest;
    Ref<Sprite> BtnGoQuestBack;
    Ref<SceneObject> GoQuestArrow, GoQuestCenterArrow;
    Ref<SceneObject> BtnGoSingleBig, BtnGoBattleBig, BtnGoSingle, BtnGoBattle;

    int m_QuestID = 0;
    EQuestCategory m_Category{};
    eMoveToQuest m_eDisplaceType = eMoveToQuest::None;
    EQuestGoalType m_GoalType{};
    int m_TargetMapID = -1;
    int m_TargetFishGrade = -1;
    int m_TargetFishID = -1;
    std::shared_ptr<CPlayerQuest> m_pCPlayerQuest;

    /// Seconds between a beginner quest's lure shortcut and its lure popup.
    static constexpr float kTutorialLureDelay = 0.3f;

    static constexpr const char* TOOLTIP_LOCAL_KEY[] = {"", "QuestTooltip1", "QuestTooltip2", "QuestTooltip3",
                                                        "QuestTooltip4"};
};
