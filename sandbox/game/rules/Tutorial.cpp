#include "sandbox/game/rules/Tutorial.h"

#include <algorithm>
#include <array>

#include "messages/Catalogue.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/realm/Quests.h"
#include "sandbox/game/rules/Quests.h"
#include "sandbox/game/rules/Rules.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

/// A beginner step's quests are the tutorial group of this number plus the step.
constexpr int32_t kGroupBase = 9'999'990;
/// The point milestones of the beginner quests, a group of the milestone table.
constexpr int32_t kMilestoneGroup = 9;
/// The beginner step of each tutorial step: the first three share the first catch.
constexpr std::array<int32_t, 9> kBeginnerStepOf{0, 1, 1, 1, 2, 3, 4, 5, 6};
/// The step after which the beginner masters round opens.
constexpr int32_t kMastersStep = 4;

int32_t LastStep(const Realm& realm) { return std::max(realm.Config("EndTutorialStep"), 1); }

/// The step that the player is playing: the one after the last reported, never beyond the last.
int32_t PlayedStep(const Realm& realm, const TutorialBook& book) {
    return std::clamp(book.step + 1, 1, LastStep(realm));
}

int32_t BeginnerStep(int32_t step) {
    return kBeginnerStepOf[std::clamp<size_t>(static_cast<size_t>(std::max(step, 1)), 1, kBeginnerStepOf.size() - 1)];
}

int32_t CurrentBeginnerStep(const Realm& realm, const TutorialBook& book) {
    return BeginnerStep(PlayedStep(realm, book));
}

/// The quests of a beginner step, in the table's order.
std::vector<const CRefQuest*> GroupQuests(const Realm& realm, int32_t beginnerStep) {
    std::vector<const CRefQuest*> quests;
    const auto* rows = realm.tables.FindRefTutorialQuestGroup(kGroupBase + beginnerStep);
    if (!rows) return quests;
    RowList<CRefTutorialQuestGroup> sorted = *rows;
    SortRows(sorted, &CRefTutorialQuestGroup::OrderID);
    for (const CRefTutorialQuestGroup* row : sorted) {
        if (const CRefQuest* quest = realm.tables.FindRefQuest(row->QuestID)) quests.push_back(quest);
    }
    return quests;
}

QuestTally TallyOf(const TutorialBook& book, int32_t quest) {
    const auto found = book.quests.find(quest);
    return found == book.quests.end() ? QuestTally{} : found->second;
}

bool IsDone(const TutorialBook& book, const std::vector<const CRefQuest*>& quests) {
    return std::ranges::all_of(quests,
                               [&book](const CRefQuest* quest) { return TallyOf(book, quest->QuestID).complete; });
}

/// Each beginner quest pays its points once it is complete.
int32_t PointsOf(const Realm& realm, const TutorialBook& book) {
    int32_t points = 0;
    for (const auto& [id, tally] : book.quests) {
        const CRefQuest* quest = realm.tables.FindRefQuest(id);
        if (quest && tally.complete) points += quest->QuestPoint;
    }
    return points;
}

const RowList<CRefQuestPointSumReward>* Milestones(const Realm& realm) {
    return realm.tables.FindRefQuestPointSumReward(kMilestoneGroup);
}

/// The event ends with the last claim, once the last group is done, so that the client hears of the end before the
/// presentation of that claim's package finishes.
void MaybeFinish(Player& player) {
    TutorialBook& book = player.account.tutorial;
    if (!IsDone(book, GroupQuests(player.realm, BeginnerStep(LastStep(player.realm))))) return;
    const auto* milestones = Milestones(player.realm);
    if (milestones && std::ranges::any_of(*milestones, [&book](const CRefQuestPointSumReward* row) {
            return !book.received.contains(row->OrderID);
        }))
        return;
    book.finished = true;
}

/// Steps are reported once each, in order, but a report may come again or late; the furthest one stands.
void CompleteTutorialStep(Player& player, const C2GSProtocol_NotifyCompleteTutorialStep& request) {
    TutorialBook& book = player.account.tutorial;
    book.step = std::clamp(std::max(book.step, request.TutorialStep), 0, LastStep(player.realm));
}

// The news

std::shared_ptr<CPlayerQuest> Describe(const CRefQuest& quest, const TutorialBook& book) {
    const QuestTally tally = TallyOf(book, quest.QuestID);
    return std::make_shared<CPlayerQuest>(
        CPlayerQuest{.QuestID = quest.QuestID,
                     .EventType = EEventType::BEGINNER_QUEST,
                     .Category = EQuestCategory::TUTORIAL,
                     .GoalType = static_cast<EQuestGoalType>(quest.GoalType),
                     .Value = tally.value,
                     .State = tally.complete ? EQuestState::COMPLETE : EQuestState::IN_PROCESS});
}

GS2CProtocol_NotifyBeginnerQuestMileStoneInfo MilestoneNotice(const Realm& realm, const TutorialBook& book) {
    GS2CProtocol_NotifyBeginnerQuestMileStoneInfo notice;
    if (const auto* rows = Milestones(realm)) {
        for (const CRefQuestPointSumReward* row : *rows) {
            notice.MileStoneInfos.emplace_back(new CQuestMileStoneInfo{
                row->OrderID, row->QuestPointSumGoal, row->PackageID, book.received.contains(row->OrderID)});
        }
    }
    return notice;
}

/// Whether what ends the step is done: the first catch, the first group, the first milestone, then each group.
bool IsStepDone(const Realm& realm, const TutorialBook& book, int32_t step) {
    constexpr int32_t kFirstCatch = 1, kFirstGroup = 2, kFirstMilestone = 3;
    const std::vector<const CRefQuest*> quests = GroupQuests(realm, BeginnerStep(step));
    switch (step) {
        case kFirstCatch: return !quests.empty() && TallyOf(book, quests.front()->QuestID).value > 0;
        case kFirstGroup: return IsDone(book, quests);
        case kFirstMilestone: return !book.received.empty();
        default: return IsDone(book, quests);
    }
}

}  // namespace

void SettleTutorial(Player& player) {
    TutorialBook& book = player.account.tutorial;
    if (book.finished && book.step < LastStep(player.realm)) return FinishTutorial(player);
    while (!book.finished && book.step < LastStep(player.realm) && IsStepDone(player.realm, book, book.step + 1))
        ++book.step;
}

bool IsInTutorial(const Player& player) { return !player.account.tutorial.finished; }

bool ReachesTutorialMasters(const TutorialBook& book) { return book.step >= kMastersStep; }

void FinishTutorial(Player& player) {
    TutorialBook& book = player.account.tutorial;
    book.step = LastStep(player.realm);
    for (int32_t step = 1; step <= BeginnerStep(book.step); ++step) {
        for (const CRefQuest* quest : GroupQuests(player.realm, step))
            book.quests[quest->QuestID] = {std::max(quest->TargetValue, 1), true};
    }
    if (const auto* milestones = Milestones(player.realm)) {
        for (const CRefQuestPointSumReward* row : *milestones) book.received.insert(row->OrderID);
    }
    book.finished = true;
}

void MakeLateLearner(Player& player) {
    TutorialBook& book = player.account.tutorial;
    book.step = LastStep(player.realm) - 1;
    for (int32_t step = 1; step < BeginnerStep(LastStep(player.realm)); ++step) {
        for (const CRefQuest* quest : GroupQuests(player.realm, step))
            book.quests[quest->QuestID] = {std::max(quest->TargetValue, 1), true};
    }
    if (const auto* milestones = Milestones(player.realm); milestones && !milestones->empty())
        book.received.insert(milestones->front()->OrderID);
}

void LeaveLastMilestone(Player& player) {
    FinishTutorial(player);
    TutorialBook& book = player.account.tutorial;
    const auto* milestones = Milestones(player.realm);
    if (!milestones || milestones->empty()) return;
    const auto last = std::ranges::max(*milestones, {}, &CRefQuestPointSumReward::OrderID);
    book.received.erase(last->OrderID);
    book.finished = false;
}

void CountTutorialDeed(Player& player, const Deed& deed) {
    TutorialBook& book = player.account.tutorial;
    if (book.finished) return;
    const QuestEvaluator evaluator(player.realm.tables);
    // Only the step being played counts, so that a group is never done before the client has reached it.
    for (const CRefQuest* quest : GroupQuests(player.realm, CurrentBeginnerStep(player.realm, book))) {
        QuestTally& tally = book.quests[quest->QuestID];
        if (tally.complete) continue;
        const QuestProgress progress = evaluator.Apply(*quest, {tally.value, tally.complete}, deed);
        tally = {progress.value, progress.complete};
        if (quest->TargetValue > 0) tally.value = std::min(tally.value, quest->TargetValue);
        if (tally == QuestTally{}) book.quests.erase(quest->QuestID);
    }
    MaybeFinish(player);
}

void ClaimTutorialMilestone(Player& player, int32_t orderID) {
    TutorialBook& book = player.account.tutorial;
    Require(!book.finished, EErrorCode::EVENT_NOT_FOUND_EVENT);
    const auto& milestone = Found(FindRow(Milestones(player.realm), &CRefQuestPointSumReward::OrderID, orderID),
                                  EErrorCode::QUEST_NOT_FOUND_QUEST_TYPE);
    Require(!book.received.contains(milestone.OrderID), EErrorCode::QUEST_ALREADY_GET_REWARD);
    Require(PointsOf(player.realm, book) >= milestone.QuestPointSumGoal, EErrorCode::QUEST_NOT_ENOUGH_POINT);
    book.received.insert(milestone.OrderID);
    GrantPackage(player, milestone.PackageID);
    MaybeFinish(player);
}

// A progress push comes first, so that the client finds the step done before a new group replaces the list; the
// points change only with the list, which comes again after each step, since what the lobby shows of it follows the
// steps. A player who finished before this login hears only that the event is over.
void SendTutorialNews(Session& session, const Player& player, const TutorialBook& now, const TutorialBook* before) {
    const Realm& realm = player.realm;
    const int32_t step = CurrentBeginnerStep(realm, now);
    const int32_t points = PointsOf(realm, now);
    const std::vector<const CRefQuest*> quests = GroupQuests(realm, step);
    if (before) {
        RecordList<CPlayerQuest> advanced;
        for (const CRefQuest* quest : GroupQuests(realm, CurrentBeginnerStep(realm, *before))) {
            if (TallyOf(now, quest->QuestID) != TallyOf(*before, quest->QuestID))
                advanced.push_back(Describe(*quest, now));
        }
        if (!advanced.empty()) {
            session.Send(GS2CProtocol_NotifyQuestProgress{
                std::move(advanced),
                std::make_shared<CQuestEventInfo>(CQuestEventInfo{EEventType::BEGINNER_QUEST, 0, points})});
        }
    }
    if (!before || before->finished != now.finished) {
        session.Send(GS2CProtocol_NotifyBeginnerQuestEventInfo{now.finished ? ETutorialEventState::COMPLETE
                                                                            : ETutorialEventState::RUNNING});
    }
    if (!before && now.finished) return;
    if (!before || before->step != now.step || PointsOf(realm, *before) != points) {
        GS2CProtocol_NotifyBeginnerQuestInfo list{.QuestPoint = points, .OrderID = step};
        for (const CRefQuest* quest : quests) list.TutorialQuestList.push_back(Describe(*quest, now));
        session.Send(list);
    }
    if (!before || before->received != now.received) session.Send(MilestoneNotice(realm, now));
}

void AddTutorialRules(Desk& desk) { desk.Hear(CompleteTutorialStep); }

}  // namespace sandbox
