/*
 * Draws one quest as a row and takes the player to the place where it can be advanced. SetInfo
 * copies the quest's keys and calls SetState, which first has SetSingleGameTargetInfo build the
 * description. That step also stores the target map, grade and fish and the kind of shortcut,
 * which SetDisplaceGroup uses to pick the buttons and MoveToQuest to pick the destination. The
 * moves switch a tab or open a popup and then close the quest screens, some of them from a
 * callback or after a wait. SetCompleteInfo draws a finished quest from the tables, without a
 * player's quest.
 */
#include "quests/screens/UIQuestScrollViewSlot.h"

#include <fmt/format.h>

#include "core/UIManager.h"
#include "core/effects/FollowTarget.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "events/MastersManager.h"
#include "events/screens/masters/PanelPopupMasters.h"
#include "events/screens/rush/PanelPopupFishRush.h"
#include "fishing/screens/battle/PanelVsMatching.h"
#include "messages/QuestMessages.h"
#include "messages/TackleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "quests/screens/PanelPopupQuestShortcut.h"
#include "quests/screens/QuestGauge.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"

using eMainTabState = CommonDefine::eMainTabState;

namespace {

/// How many times over a count quest is done: none while its target is missing.
int Quotient(int progress, int target) { return target > 0 ? progress / target : 0; }

std::string Count(int progress, int target) { return fmt::format("{0}/{1}", progress, target); }

// Gives the multiplication as text, so 50 points earned twice read "50 x2"; callers work out the
// total themselves.
std::string PointsFormula(int points, int times) { return fmt::format("{0} x{1}", points, times); }

void SwitchTab(eMainTabState tab) { UIManager::Instance().MainTabChange(tab); }

// Handles both screens because a row does not know which of them it sits in. A panel that is
// absent or already inactive is skipped.
void LeaveQuestScreens() {
    PanelRegistry& panels = PanelRegistry::Instance();
    for (const char* name : {"PanelTutorialQuest", "PanelPopupQuest"}) {
        const Ref<UIPopupPanel> panel = panels.Get<UIPopupPanel>(name);
        if (panel && panel->ActiveSelf()) panel->OutNow();
    }
}

}  // namespace

void UIQuestScrollViewSlot::Bind(Binder& bind) {
    bind(FIELD(TutorialPos), FIELD(m_QuestOnGroup), FIELD(m_QeustOffGroup), FIELD(goProgressOnGroup),
         FIELD(goProgressOffGroup), FIELD(spQuestProgress), FIELD(spQuestOffProgress), FIELD(lbQuestProgress),
         FIELD(lbQuestDoubleGaugeDecs), FIELD(lbQuestSingleGaugeDecs), FIELD(lbQuestDoubleDecs),
         FIELD(lbQuestSingleDecs), FIELD(lbQuestTopPoint), FIELD(lbQuestPoint), FIELD(lbQuestOffTopPoint),
         FIELD(lbQuestOffPoint), FIELD(BtnClear), FIELD(lbAchieveClear), FIELD(tooltipTop), FIELD(tooltipBottom),
         FIELD(lbAchieveDouble), FIELD(lbAchieveSingle), FIELD(goDobleBtnGroup), FIELD(BtnGoQuest),
         FIELD(BtnGoQuestBack), FIELD(GoQuestArrow), FIELD(GoQuestCenterArrow), FIELD(BtnGoSingleBig),
         FIELD(BtnGoBattleBig), FIELD(BtnGoSingle), FIELD(BtnGoBattle));
}

void UIQuestScrollViewSlot::OnWake() {
    // The flag matters just for a Single_Battle quest, where the row offers both ways. For the
    // other kinds MoveToQuest goes by the shortcut kind and ignores it.
    const auto toFishing = [this](SceneObject&) { MoveToQuest(false); };
    const auto toBattle = [this](SceneObject&) { MoveToQuest(true); };
    BtnGoQuest->OnClick(this, toFishing);
    BtnGoSingle->OnClick(this, toFishing);
    BtnGoSingleBig->OnClick(this, toFishing);
    BtnGoBattle->OnClick(this, toBattle);
    BtnGoBattleBig->OnClick(this, toBattle);
    BtnClear->OnClick(this, [](SceneObject&) {});
}

// A null quest clears the stored pointer but leaves the id, the targets and the look of the row as
// they were.
void UIQuestScrollViewSlot::SetInfo(std::shared_ptr<CPlayerQuest> pCPlayerQuest, bool) {
    m_pCPlayerQuest = std::move(pCPlayerQuest);
    if (!m_pCPlayerQuest) return;
    m_QuestID = m_pCPlayerQuest->QuestID;
    m_Category = m_pCPlayerQuest->Category;
    // Has to be set before SetState, because SetSingleGameTargetInfo picks the description label
    // by m_GoalType.
    m_GoalType = m_pCPlayerQuest->GoalType;
    SetState(m_pCPlayerQuest->State, m_pCPlayerQuest->Value);
}

// A quest id that the tables do not know leaves the row untouched. A state other than COMPLETE or
// IN_PROCESS refreshes the description, the visibility of the progress label and the tooltips, but
// neither look.
void UIQuestScrollViewSlot::SetState(EQuestState State, int QuestProgress) {
    const CRefQuest* quest = DataManager::Instance().GetQuest(m_QuestID);
    if (!quest) return;
    const int target = quest->TargetValue;
    // Must come before SetDisplaceGroup further down, which reads the shortcut kind stored here.
    SetSingleGameTargetInfo(quest->QuestType, target, quest->ConditionValue1, quest->ConditionValue2,
                            quest->ConditionValue3);
    const auto goal = static_cast<EQuestGoalType>(quest->GoalType);
    const bool isCount = goal == EQuestGoalType::NORMAL;
    lbQuestProgress->SetActive(isCount);
    // A count quest without a target shows an empty bar and no points, rather than failing; the milestones' rule of
    // a gauge that is full once reached is not a row's.
    const float gauge = target > 0 ? QuestGauge(QuestProgress, 0, target) : 0.0f;
    // Whole rounds of the target, as integer division: progress 25 with target 10 gives 2, so a
    // quest worth 50 points shows "50 x2" and 100. Progress 9 gives 0 and no points yet.
    const int times = Quotient(QuestProgress, target);
    if (State == EQuestState::COMPLETE) {
        ShowCompletedLook(isCount);
        if (isCount) {
            spQuestOffProgress->SetValue(gauge);
            lbQuestProgress->SetText(Count(QuestProgress, target));
            lbQuestOffTopPoint->SetText(PointsFormula(quest->QuestPoint, times));
            lbQuestOffPoint->SetText(std::to_string(times * quest->QuestPoint));
            lbAchieveClear->SetText("1/1");
        } else if (goal == EQuestGoalType::RECORD) {
            // A record quest has no multiplication to show; the progress value itself is the
            // score.
            lbQuestOffTopPoint->SetText("SCORE");
            lbQuestOffPoint->SetText(std::to_string(QuestProgress));
        } else {
            if (goal == EQuestGoalType::PROGRESS) lbAchieveClear->SetText(Count(QuestProgress, target));
            // Here every step of progress pays: 50 points at progress 4 show "50 x4" and 200,
            // whatever the target is.
            lbQuestOffTopPoint->SetText(PointsFormula(quest->QuestPoint, QuestProgress));
            lbQuestOffPoint->SetText(std::to_string(quest->QuestPoint * QuestProgress));
        }
    } else if (State == EQuestState::IN_PROCESS) {
        m_QuestOnGroup->SetActive(true);
        m_QeustOffGroup->SetActive(false);
        BtnClear->SetActive(false);
        goProgressOnGroup->SetActive(isCount);
        // Both looks set the on and off groups explicitly, because a pooled row may have shown the
        // other look for its previous quest.
        goProgressOffGroup->SetActive(false);
        if (isCount) {
            spQuestProgress->SetValue(gauge);
            lbQuestProgress->SetText(Count(QuestProgress, target));
            lbQuestTopPoint->SetText(PointsFormula(quest->QuestPoint, times));
            lbQuestPoint->SetText(std::to_string(times * quest->QuestPoint));
        } else if (goal == EQuestGoalType::RECORD) {
            lbQuestTopPoint->SetText("SCORE");
            lbQuestPoint->SetText(std::to_string(QuestProgress));
        } else {
            lbQuestTopPoint->SetText(PointsFormula(quest->QuestPoint, QuestProgress));
            lbQuestPoint->SetText(std::to_string(quest->QuestPoint * QuestProgress));
        }
        // Runs for a quest in progress alone, since the finished look hides the shortcuts.
        SetDisplaceGroup(QuestProgress, target);
    }
    // The goal type is used as an index into the key table, so a value past its end is skipped and
    // the tooltips keep their earlier text.
    if (quest->GoalType < std::size(TOOLTIP_LOCAL_KEY)) {
        const std::string text = LocalizeFormat(TOOLTIP_LOCAL_KEY[quest->GoalType], quest->QuestPoint, target);
        tooltipTop->SetText(text);
        tooltipBottom->SetText(text);
    }
}

// Shared by SetState and SetCompleteInfo. It switches groups and leaves the texts to the caller;
// the off bar appears for count quests alone.
void UIQuestScrollViewSlot::ShowCompletedLook(bool isCount) {
    m_QuestOnGroup->SetActive(false);
    m_QeustOffGroup->SetActive(true);
    BtnClear->SetActive(true);
    goProgressOffGroup->SetActive(isCount);
    goProgressOnGroup->SetActive(false);
    // A row that showed a running quest before has its shortcuts still up, under the clear mark.
    for (const auto& shortcut : {BtnGoQuest, goDobleBtnGroup}) shortcut->SetActive(false);
    lbAchieveDouble->SetActive(false);
}

// Drops the player's quest, so PlayerQuest() returns null afterwards. The id is stored before the
// lookup, so an unknown quest still changes QuestID() while the look stays. m_Category is not
// touched.
void UIQuestScrollViewSlot::SetCompleteInfo(int QuestID) {
    m_QuestID = QuestID;
    m_pCPlayerQuest = nullptr;
    const CRefQuest* quest = DataManager::Instance().GetQuest(QuestID);
    if (!quest) return;
    // Taken from the table row, as there is no player's quest to copy it from, and needed by
    // SetSingleGameTargetInfo just below.
    m_GoalType = static_cast<EQuestGoalType>(quest->GoalType);
    const int target = quest->TargetValue;
    SetSingleGameTargetInfo(quest->QuestType, target, quest->ConditionValue1, quest->ConditionValue2,
                            quest->ConditionValue3);
    const bool isCount = m_GoalType == EQuestGoalType::NORMAL;
    lbQuestProgress->SetActive(isCount);
    ShowCompletedLook(isCount);
    switch (m_GoalType) {
        case EQuestGoalType::NORMAL:
            // Without a player's progress the quest counts as done exactly once: target 10 gives a
            // full bar, "10/10" and a factor of 1.
            spQuestOffProgress->SetValue(1);
            lbQuestProgress->SetText(Count(target, target));
            lbQuestOffTopPoint->SetText(PointsFormula(quest->QuestPoint, 1));
            lbQuestOffPoint->SetText(std::to_string(quest->QuestPoint));
            lbAchieveClear->SetText("1/1");
            break;
        case EQuestGoalType::RECORD:
            lbQuestOffTopPoint->SetText("SCORE");
            // The player's own score is not known here, so the target stands in its place.
            lbQuestOffPoint->SetText(std::to_string(target));
            break;
        default:
            if (m_GoalType == EQuestGoalType::PROGRESS) lbAchieveClear->SetText(Count(target, target));
            lbQuestOffTopPoint->SetText(PointsFormula(quest->QuestPoint, target));
            lbQuestOffPoint->SetText(std::to_string(quest->QuestPoint));
    }
}

void UIQuestScrollViewSlot::SetSingleGameTargetInfo(int QuestType, int TargetValue, int ConditionValue1,
                                                    int ConditionValue2, int ConditionValue3) {
    // A reused row must not keep the targets of its previous quest, and GetItemText fills in just
    // the ones that this quest's conditions name.
    m_TargetMapID = m_TargetFishGrade = m_TargetFishID = -1;
    const CRefQuestType* type = DataManager::Instance().GetQuestType(QuestType);
    if (!type) return;
    // These calls matter beyond their text, since each may store a target. They run in order, so
    // if two conditions name the same kind of target, the later one wins.
    const std::string condition1 = GetItemText(static_cast<EQuestConditionType>(type->ConditionType1), ConditionValue1);
    const std::string condition2 = GetItemText(static_cast<EQuestConditionType>(type->ConditionType2), ConditionValue2);
    const std::string condition3 = GetItemText(static_cast<EQuestConditionType>(type->ConditionType3), ConditionValue3);
    m_eDisplaceType = static_cast<eMoveToQuest>(type->DisplaceType);
    // Four labels share the description: with or without a gauge, and for one or two shortcut
    // buttons. Switching them all off first leaves at most one visible below.
    for (const auto& label : {lbQuestDoubleGaugeDecs, lbQuestSingleGaugeDecs, lbQuestDoubleDecs, lbQuestSingleDecs})
        label->SetActive(false);
    const bool isDouble = m_eDisplaceType == eMoveToQuest::Single_Battle;
    const auto target = std::to_string(TargetValue);
    switch (m_GoalType) {
        case EQuestGoalType::NORMAL: {
            const Ref<Label> label = isDouble ? lbQuestDoubleGaugeDecs : lbQuestSingleGaugeDecs;
            // Count quests use their own text under the type's key with "_1" added. The target is
            // passed first and the three conditions after it, so translations can rely on that
            // order.
            label->SetText(LocalizeFormat(fmt::format("{0}_1", std::string(type->QuestDesc)), target, condition1,
                                          condition2, condition3));
            // The text is set in either case, but the label stays hidden if the client version
            // check for this quest type fails.
            label->SetActive(Utility::IsClientVersion(type->BundleVersionMinAOS, type->BundleVersionMaxAOS));
            break;
        }
        case EQuestGoalType::RECORD:
        case EQuestGoalType::PROGRESS:
        case EQuestGoalType::ENDLESS_PROGRESS: {
            const Ref<Label> label = isDouble ? lbQuestDoubleDecs : lbQuestSingleDecs;
            label->SetText(LocalizeFormat(type->QuestDesc, target, condition1, condition2, condition3));
            label->SetActive(true);
            break;
        }
        // A goal type not listed above shows no description, as the four labels are already off.
        default: break;
    }
}

// Called for its side effect as much as for its result: MAP, FISH_GRADE and FISH_ID store the key
// as a target, even if the tables have no such row and the text comes back empty.
std::string UIQuestScrollViewSlot::GetItemText(EQuestConditionType conditionType, int key) {
    const DataManager& data = DataManager::Instance();
    using enum EQuestConditionType;
    switch (conditionType) {
        case NONE: return {};
        case MAP: {
            m_TargetMapID = key;
            const CRefMap* map = data.GetMapInfo(static_cast<uint8_t>(key));
            return map ? Localize(map->Name) : std::string();
        }
        case FISH_GRADE: m_TargetFishGrade = key; return UIUtility::GetFishGradeName(static_cast<EGrade>(key));
        case FISH_ID: {
            m_TargetFishID = key;
            const CRefFish* fish = data.GetFishInfo(key);
            return fish ? Localize(fish->Name) : std::string();
        }
        // Gives a map's name like MAP but does not store it as the target, so OnFishCheck does not
        // choose a lure by it.
        case EQUIP_MAPID: {
            const CRefMap* map = data.GetMapInfo(static_cast<uint8_t>(key));
            return map ? Localize(map->Name) : std::string();
        }
        case BOOSTERID: {
            const CRefBoosterItem* booster = data.GetBoosterInfo(key);
            return booster ? Localize(booster->Name) : std::string();
        }
        // Other conditions are plain numbers in the text; a negative key gives an empty string.
        default: return key >= 0 ? std::to_string(key) : std::string();
    }
}

void UIQuestScrollViewSlot::SetDisplaceGroup(int QuestProgress, int MaxQuest) {
    // Record and endless quests have no end to count towards, so their buttons appear without a
    // count.
    const bool hasCount = m_GoalType != EQuestGoalType::RECORD && m_GoalType != EQuestGoalType::ENDLESS_PROGRESS;
    // A count quest shows completed rounds out of one: progress 7 of 10 gives "0/1" and 10 of 10
    // gives "1/1". Progress quests show the raw numbers, such as "3/5".
    const std::string count = m_GoalType == EQuestGoalType::NORMAL
                                  ? fmt::format("{0}/1", Quotient(QuestProgress, MaxQuest))
                                  : Count(QuestProgress, MaxQuest);
    const auto showAll = [](std::initializer_list<Ref<SceneObject>> objects, bool shown) {
        for (const auto& object : objects) object->SetActive(shown);
    };
    // Two destinations need two buttons. The big pair is used when there is no count, the small
    // pair when lbAchieveDouble is shown with them.
    if (m_eDisplaceType == eMoveToQuest::Single_Battle) {
        goDobleBtnGroup->SetActive(true);
        BtnGoQuest->SetActive(false);
        lbAchieveSingle->SetActive(false);
        showAll({BtnGoSingleBig, BtnGoBattleBig}, !hasCount);
        showAll({BtnGoSingle, BtnGoBattle}, hasCount);
        lbAchieveDouble->SetActive(hasCount);
        if (hasCount) lbAchieveDouble->SetText(count);
        return;
    }
    // Undoes the two-button layout that a reused row may still have from its previous quest.
    goDobleBtnGroup->SetActive(false);
    lbAchieveDouble->SetActive(false);
    BtnGoQuest->SetActive(true);
    // No destination: the button object stays active to carry the count, but loses its background
    // and both arrows.
    if (m_eDisplaceType == eMoveToQuest::None) {
        BtnGoQuestBack->SetEnabled(false);
        lbAchieveSingle->SetActive(hasCount);
        if (hasCount) lbAchieveSingle->SetText(count);
        showAll({GoQuestArrow, GoQuestCenterArrow}, false);
        return;
    }
    BtnGoQuestBack->SetEnabled(true);
    lbAchieveSingle->SetActive(hasCount);
    if (hasCount) lbAchieveSingle->SetText(count);
    // Exactly one of the arrows is visible, depending on whether the count is shown too.
    GoQuestArrow->SetActive(hasCount);
    GoQuestCenterArrow->SetActive(!hasCount);
}

// The callback at the end runs for None as well, and also when the move has merely opened a popup
// or started a wait, so it does not mean that the quest screens are closed.
void UIQuestScrollViewSlot::MoveToQuest(bool bMovetoBattle) {
    switch (m_eDisplaceType) {
        case eMoveToQuest::Single: MoveToSingle(); break;
        case eMoveToQuest::Battle:
        case eMoveToQuest::BattleMenu: MoveToBattle(); break;
        case eMoveToQuest::Single_Battle: bMovetoBattle ? MoveToBattle() : MoveToSingle(); break;
        case eMoveToQuest::Shop: MoveToShop(); break;
        case eMoveToQuest::Equip: MoveToEquip(); break;
        case eMoveToQuest::License: MoveToLicense(); break;
        case eMoveToQuest::Fish: MoveToFish(); break;
        case eMoveToQuest::Rush: MoveToRush(); break;
        case eMoveToQuest::Master: MoveToMaster(); break;
        default: break;
    }
    CallbackMoveToQuest(*this);
}

// Tries the most specific target first: a named fish, then a map, then a grade alone. An owned
// match fills the first number and a fallback the second, never both. For a named fish the player
// does not own, on map 3, the result is 0 and map 3's default lure. The tests for greater than 0
// treat both -1 and 0 as no target.
std::pair<int, int> UIQuestScrollViewSlot::OnFishCheck() const {
    const EquipManager& equip = EquipManager::Instance();
    const DataManager& data = DataManager::Instance();
    const auto idOf = [](const CRefFish* fish) { return fish ? fish->FishID : 0; };
    if (m_TargetFishID > 0) {
        if (const CRefFish* owned = equip.FindMyFisheByFishID(m_TargetFishID)) return {owned->FishID, 0};
        const CRefFish* fish = data.GetFishInfo(m_TargetFishID);
        return {0, fish ? idOf(data.GetMapDefaultFish(fish->MapID)) : 0};
    }
    if (m_TargetMapID > 0) {
        // With both a map and a grade, a lure that fits both is preferred; failing that, one for
        // the map alone will do.
        const CRefFish* owned =
            m_TargetFishGrade > 0 ? equip.FindRandomMyFishByMapGrade(m_TargetMapID, m_TargetFishGrade) : nullptr;
        if (!owned) owned = equip.FindRandomMyFishByMap(m_TargetMapID);
        if (owned) return {owned->FishID, 0};
        return {0, idOf(data.GetMapDefaultFish(static_cast<uint8_t>(m_TargetMapID)))};
    }
    if (m_TargetFishGrade > 0) {
        if (const CRefFish* owned = equip.FindRandomMyFishByGrade(m_TargetFishGrade)) return {owned->FishID, 0};
        // A grade names no place, so the default lure comes from the map that MaxUnLockMap gives.
        return {0, idOf(data.GetMapDefaultFish(static_cast<uint8_t>(AccountManager::Instance().MaxUnLockMap())))};
    }
    // No target at all: both callers then go on without a lure request or the shortcut popup.
    return {0, 0};
}

void UIQuestScrollViewSlot::MoveToSingle() {
    const auto& lure = EquipManager::Instance().MyLureInfo();
    // 0 stands for no lure, the same value that OnFishCheck uses for none.
    const int current = lure ? lure->ID : 0;
    const auto [selectfish, baseFish] = OnFishCheck();
    // The request is skipped if the right lure is already on. In that case baseFish is 0, so
    // control falls through to the tab switch.
    if (selectfish != 0 && selectfish != current) {
        FishingNetwork::Instance().SendUseLureReq(selectfish);
    } else if (baseFish != 0) {
        if (const Ref<PanelPopupQuestShortcut> shortcut = PanelRegistry::Instance().Get<PanelPopupQuestShortcut>()) {
            // Either callback leaves the quest screens, so the early return keeps them open until
            // the popup answers. If the popup is not registered, the move goes on to the fishing
            // tab instead.
            shortcut->SetInfo(true, baseFish, {this, &UIQuestScrollViewSlot::PopupOutNow},
                              {this, &UIQuestScrollViewSlot::PopupOutNow});
            UIPopupPanelManager::PlayPopup(shortcut);
            return;
        }
    }
    SwitchTab(eMainTabState::Fishing);
    PopupOutNow();
}

// Unlike MoveToSingle it sends no lure request when the player owns a suitable one; just the
// fallback lure matters here.
void UIQuestScrollViewSlot::MoveToBattle() {
    const auto [selectfish, baseFish] = OnFishCheck();
    if (baseFish != 0) {
        if (const Ref<PanelPopupQuestShortcut> shortcut = PanelRegistry::Instance().Get<PanelPopupQuestShortcut>()) {
            // One callback simply leaves the quest screens, the other carries on into the battle
            // move, which also leaves them at its end.
            shortcut->SetInfo(false, baseFish, {this, &UIQuestScrollViewSlot::PopupOutNow},
                              {this, &UIQuestScrollViewSlot::OnCallbackBattleMove});
            UIPopupPanelManager::PlayPopup(shortcut);
            return;
        }
    }
    OnCallbackBattleMove();
}

void UIQuestScrollViewSlot::OnCallbackBattleMove() {
    QuestManager& quests = QuestManager::Instance();
    // Stored for beginner quests too, although they stop at the battle tab; for the others the
    // matching panel below is given the same id.
    quests.BattleQuestID = m_QuestID;
    SwitchTab(eMainTabState::Battle);
    if (!IsTutorial()) {
        if (const Ref<PanelVsMatching> matching = PanelRegistry::Instance().Get<PanelVsMatching>()) {
            RememberMove(0, 0);
            matching->SetBattleSearchType(EBattleSearchType::QUEST, quests.BattleQuestID);
            UIPopupPanelManager::PlayPopup(matching);
        }
    }
    PopupOutNow();
}

void UIQuestScrollViewSlot::MoveToShop() {
    SwitchTab(eMainTabState::Shop);
    PopupOutNow();
}

// A name that is not registered opens nothing, and the callers still leave the quest screens
// afterwards.
void UIQuestScrollViewSlot::OpenPanel(std::string_view name) const {
    if (const Ref<UIPopupPanel> panel = PanelRegistry::Instance().Get<UIPopupPanel>(name))
        UIPopupPanelManager::PlayPopup(panel);
}

void UIQuestScrollViewSlot::RememberMove(int fishID, int mapID) const {
    if (!IsTutorial()) QuestManager::Instance().SetQuestMove(fishID, mapID, true);
}

void UIQuestScrollViewSlot::MoveToEquip() {
    // Without a map the rod screen opens on the player's own choice.
    RememberMove(0, std::max(m_TargetMapID, 0));
    OpenPanel("PanelPopupEquip");
    PopupOutNow();
}

void UIQuestScrollViewSlot::MoveToLicense() {
    // The maximum turns the unset -1 into 0: map 4 is passed as 4, no map as 0.
    RememberMove(0, std::max(m_TargetMapID, 0));
    OpenPanel("PanelPopupProfile");
    PopupOutNow();
}

void UIQuestScrollViewSlot::MoveToFish() {
    if (IsTutorial()) {
        // Quests for which IsTutorialShortcut1 holds stay on their present tab and go straight to
        // the wait.
        if (!DataManager::Instance().IsTutorialShortcut1(m_QuestID)) SwitchTab(eMainTabState::Fishing);
        StartRoutine(OpenTutorialLures());
        // The routine opens the popup and leaves the quest screens itself, so the ordinary path
        // below must not run as well.
        return;
    }
    RememberMove(std::max(m_TargetFishID, 0), 0);
    OpenPanel("PanelPopupLure");
    PopupOutNow();
}

Routine UIQuestScrollViewSlot::OpenTutorialLures() {
    // The page turns first; the row waits in front, since leaving earlier would switch it off and end the wait.
    co_await Seconds{kTutorialLureDelay};
    // Called directly because RememberMove does nothing for a beginner quest, and with false where
    // RememberMove passes true.
    QuestManager::Instance().SetQuestMove(m_TargetFishID, 0, false);
    OpenPanel("PanelPopupLure");
    PopupOutNow();
}

void UIQuestScrollViewSlot::MoveToRush() {
    if (const Ref<PanelPopupFishRush> rush = PanelRegistry::Instance().Get<PanelPopupFishRush>())
        UIPopupPanelManager::PlayPopup(rush);
    // Reached even if the rush popup is not registered, so the quest screens close in either case.
    RememberMove(0, 0);
    PopupOutNow();
}

void UIQuestScrollViewSlot::MoveToMaster() {
    RememberMove(0, 0);
    // A beginner quest's masters popup leads back to the beginner quests when it closes.
    const bool isTutorial = IsTutorial();
    // Copies the flag and does not capture the row, so it can run later, as the join request's
    // callback, without depending on this row still existing or showing the same quest. For the
    // same reason it calls the free function and not PopupOutNow.
    const Callback<> open = [isTutorial] {
        const Ref<PanelPopupMasters> masters = PanelRegistry::Instance().Get<PanelPopupMasters>();
        if (isTutorial) masters->IsTutorialMasters = true;
        UIPopupPanelManager::PlayPopup(masters);
        LeaveQuestScreens();
    };
    // If the masters entry is not active for the tutorial, the popup opens at once. Otherwise the
    // tutorial is told of the press and the opening is handed to the join request.
    if (!TutorialManager::CheckUIActive(TutorialManager::eTutorialUIActive::MainMaster)) return open();
    TutorialManager::Instance().OnMasterBtn();
    MastersManager::Instance().SendJoinEventReq(open);
}

// A member form of the helper, so that it can be bound to this row as a popup callback.
void UIQuestScrollViewSlot::PopupOutNow() { LeaveQuestScreens(); }

void UIQuestScrollViewSlot::SetTutorialTap(Ref<SceneObject> tfTutorialTap, Ref<SceneObject> tfRoot) {
    // Every check comes before the first change, so the marker is either fully attached to this
    // row or left exactly as it was.
    if (!tfTutorialTap || !tfRoot) return;
    const Ref<FollowTarget> follow = tfTutorialTap->GetComponent<FollowTarget>();
    if (!follow) return;
    tfTutorialTap->SetParent(*tfRoot);
    // The marker hangs under the given root and follows the row's TutorialPos. The target is set
    // before the component is enabled, so it does not start out following an earlier one.
    follow->tfTarget = TutorialPos;
    follow->SetEnabled(true);
}
