// The queries of DataManager over quests and timed events.

#include "core/localisation/Localization.h"
#include "messages/Enums.h"
#include "refdata/DataManager.h"

namespace {

// Tutorial steps share the id space of the quest groups from this number on: step 3 is group
// 9999993.
constexpr int kTutorialQuestGroupBase = 9'999'990;

/// What the three kinds of season row have in common.
struct QuestSeason {
    // A view and not a copy, so it must not be kept longer than the text it points to.
    // GetQuestTitle makes a string of it at once.
    std::string_view name;
    int groupList;
    // Empty for an unlock season, whose row gives no ranking reward here. The normal and weekly
    // seasons fill it in, possibly with 0.
    std::optional<int> rankingReward;
};

// Serves the normal and the weekly season rows, which are separate types with the same column
// names. A null row becomes an empty result, so callers can pass a lookup straight in.
template <class Row>
std::optional<QuestSeason> RankedSeason(const Row* row) {
    if (!row) return std::nullopt;
    return QuestSeason{row->SeasonName, row->QuestGroupList, row->QuestRankingRewardID};
}

// The one place where the event type decides which season table is read. An unlock season is found
// by seasonID alone and groupID is ignored. A type other than these three finds nothing.
std::optional<QuestSeason> FindSeason(const DataManager& data, EEventType type, int seasonID, int groupID) {
    if (type == EEventType::NORMALQUEST) return RankedSeason(data.GetQuestSeason(seasonID, groupID));
    if (type == EEventType::WEEKLYQUEST) return RankedSeason(data.GetWeeklyQuestSeason(seasonID, groupID));
    if (type != EEventType::UNLOCKQUEST) return std::nullopt;
    // Goes to the table manager directly, because DataManager::Tables is private and this is a
    // free function.
    const auto* row = CReferenceManager::Instance().FindRefUnlockQuestSeasonInfo(seasonID);
    if (!row) return std::nullopt;
    return QuestSeason{row->SeasonName, row->QuestGroupList};
}

// Works for any list whose rows carry a QuestID, which lets the daily and season lists share it. A
// null list gives an empty map.
template <class Row>
OrderedMap<int32_t, const CRefQuest*> QuestsOf(const DataManager& data, const RowList<Row>* list) {
    OrderedMap<int32_t, const CRefQuest*> quests;
    if (!list) return quests;
    for (const Row* row : *list) {
        // An id without a quest row is skipped, so the map can be shorter than the list. A
        // repeated id keeps its first place: 7, 9, 7 yields 7, 9.
        if (const CRefQuest* quest = data.GetQuest(row->QuestID)) quests.try_emplace(row->QuestID, quest);
    }
    return quests;
}

}  // namespace

const CRefQuest* DataManager::GetQuest(int QuestID) const { return Tables().FindRefQuest(QuestID); }

const CRefQuestType* DataManager::GetQuestType(int QuestType) const { return Tables().FindRefQuestType(QuestType); }

const CRefQuestSeason* DataManager::GetQuestSeason(int SeasonID, int SeasonGroupID) const {
    // A season id leads to a list of rows, and the group id picks one of them.
    return FindRow(Tables().FindRefQuestSeason(SeasonID), &CRefQuestSeason::GroupID, SeasonGroupID);
}

const CRefWeeklyQuestSeason* DataManager::GetWeeklyQuestSeason(int SeasonID, int SeasonGroupID) const {
    return FindRow(Tables().FindRefWeeklyQuestSeason(SeasonID), &CRefWeeklyQuestSeason::GroupID, SeasonGroupID);
}

const RowList<CRefQuestRankingReward>* DataManager::GetListQuestRankingReward(int eventType, int SeasonID,
                                                                              int SeasonGroupID) const {
    const bool weekly = static_cast<EEventType>(eventType) == EEventType::WEEKLYQUEST;
    const auto season =
        FindSeason(*this, weekly ? EEventType::WEEKLYQUEST : EEventType::NORMALQUEST, SeasonID, SeasonGroupID);
    // Just the two ranked kinds are asked for above, and both fill in rankingReward, so it may be
    // dereferenced after a comparison with 0 alone. An empty optional would also compare unequal
    // to 0, so letting unlock seasons in here would need a check for presence first.
    return season && season->rankingReward != 0 ? Tables().FindRefQuestRankingReward(*season->rankingReward) : nullptr;
}

const RowList<CRefQuestRankingReward>* DataManager::GetQuestRankingReward(int SeasonID, int SeasonGroupID,
                                                                          int eventType) const {
    const auto season = FindSeason(*this, static_cast<EEventType>(eventType), SeasonID, SeasonGroupID);
    // The event type is passed on unchanged, so an unlock season can get this far with no reward
    // id. The test is for presence and not for value: unlike in GetListQuestRankingReward, an id
    // of 0 is looked up like any other.
    return season && season->rankingReward ? Tables().FindRefQuestRankingReward(*season->rankingReward) : nullptr;
}

// Reads the normal seasons only; a weekly season's ids are not looked up in their own table here.
const RowList<CRefQuestPointSumReward>* DataManager::GetListQuestPointSumReward(int SeasonID, int SeasonGroupID) const {
    const CRefQuestSeason* season = GetQuestSeason(SeasonID, SeasonGroupID);
    return season ? Tables().FindRefQuestPointSumReward(season->QuestPointSumRewardID) : nullptr;
}

const CRefQuestPointSumReward* DataManager::GetQuestPointSumReward(int SeasonID, int SeasonGroupID, int OrderID) const {
    return FindRow(GetListQuestPointSumReward(SeasonID, SeasonGroupID), &CRefQuestPointSumReward::OrderID, OrderID);
}

// The map is built on each call and belongs to the caller, while the quests it points to stay with
// the tables. A category other than daily or season gives an empty map.
OrderedMap<int32_t, const CRefQuest*> DataManager::GetQuestList(int QuestType, int GroupID, int /*m_EventType*/) const {
    switch (static_cast<EQuestCategory>(QuestType)) {
        case EQuestCategory::DAILY: return QuestsOf(*this, Tables().FindRefDailyQuestListGroup(GroupID));
        case EQuestCategory::SEASON: return QuestsOf(*this, Tables().FindRefSeasonQuestGroup(GroupID));
        default: return {};
    }
}

const RowList<CRefQuestGroupList>* DataManager::GetQuestGroupList(int SeasonID, int SeasonGroupID,
                                                                  int eventType) const {
    const auto season = FindSeason(*this, static_cast<EEventType>(eventType), SeasonID, SeasonGroupID);
    return season ? Tables().FindRefQuestGroupList(season->groupList) : nullptr;
}

std::string DataManager::GetQuestTitle(int EventType, int SeasonID, int SeasonGroupID) const {
    const auto season = FindSeason(*this, static_cast<EEventType>(EventType), SeasonID, SeasonGroupID);
    // The season row holds a key for the translation, not the text to show.
    return season ? Localize(std::string(season->name)) : std::string();
}

const RowList<CRefTutorialQuestGroup>* DataManager::GetTutorialQuestList(int QuestStep) const {
    // Keeps the sum below within int range, since signed overflow is undefined. The largest step
    // let through is 2137483657. Negative steps pass and simply look up a group below the base.
    if (QuestStep > INT32_MAX - kTutorialQuestGroupBase) return nullptr;
    return Tables().FindRefTutorialQuestGroup(kTutorialQuestGroupBase + QuestStep);
}

const RowList<CRefMastersSeason>* DataManager::GetMastersSeasons(int seasonID) const {
    return Tables().FindRefMastersSeason(seasonID);
}

const CRefMastersSeason* DataManager::GetMastersSeason(int seasonID, int groupID) const {
    return FindRow(GetMastersSeasons(seasonID), &CRefMastersSeason::GroupID, groupID);
}

const RowList<CRefMastersReward>* DataManager::GetMastersReward(int rewardGroupID) const {
    return Tables().FindRefMastersReward(rewardGroupID);
}

const RowList<CRefRushSeason>* DataManager::GetRushSeasons(int seasonID) const {
    return Tables().FindRefRushSeason(seasonID);
}

const CRefRushSeason* DataManager::GetRushSeason(int seasonID, int groupID) const {
    return FindRow(GetRushSeasons(seasonID), &CRefRushSeason::GroupID, groupID);
}

const RowList<CRefRushReward>* DataManager::GetRushReward(int rewardGroupID) const {
    return Tables().FindRefRushReward(rewardGroupID);
}

// The key selects a list of rotations, and the fish is matched against the GoalFishID of its rows.
const CRefRushFishRotation* DataManager::GetRushFishRotation(int key, int fishID) const {
    return FindRow(Tables().FindRefRushFishRotation(key), &CRefRushFishRotation::GoalFishID, fishID);
}
