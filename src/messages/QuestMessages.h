/*
 * Carries quests, their point milestones and the rewards for them, for the plain, weekly, unlock
 * and beginner quest events. Each kind has its own event, quest and milestone messages, but all of
 * them build on CPlayerQuest and CQuestMileStoneInfo, so a change to either record reaches every
 * kind. The message type tells the kinds apart, or an EEventType field where one message can serve
 * several. The client can claim a milestone reward, claim an unlock event reward or reset daily
 * quests, and each of these requests has its ack here.
 */
#pragma once

#include "messages/Record.h"
#include "messages/RewardMessages.h"

struct CPlayerQuest {
    int32_t QuestID = 0;
    EEventType EventType{};
    EQuestCategory Category{};
    EQuestGoalType GoalType{};
    int32_t Value = 0;  ///< Progress.
    EQuestState State{};
};
// The empty parentheses stand for no base classes. The list after them must name each field that
// generic code is to see; one that is left out still compiles and is simply passed over.
BOOST_DESCRIBE_STRUCT(CPlayerQuest, (), (QuestID, EventType, Category, GoalType, Value, State))

struct CQuestEventInfo {
    EEventType EventType{};
    // One byte, while CUnlockQuestEventInfo and CUnlockQuestInfo hold a map id in an int32_t.
    // Converting from those keeps the low eight bits: 7 stays 7, but 300 would become 44.
    uint8_t MapID = 0;
    int32_t QuestPoint = 0;
};
BOOST_DESCRIBE_STRUCT(CQuestEventInfo, (), (EventType, MapID, QuestPoint))

struct CQuestMileStoneInfo {
    int32_t OrderID = 0;
    int32_t QuestPointGoal = 0;
    int32_t PackageID = 0;
    bool Received = false;
};
BOOST_DESCRIBE_STRUCT(CQuestMileStoneInfo, (), (OrderID, QuestPointGoal, PackageID, Received))

struct CUnlockQuestEventInfo {
    ESeasonState State{};
    int32_t MapID = 0;
    DateTime EndTime;
};
BOOST_DESCRIBE_STRUCT(CUnlockQuestEventInfo, (), (State, MapID, EndTime))

struct CUnlockQuestInfo {
    int32_t MapID = 0;
    int32_t QuestPoint = 0;
    RecordList<CPlayerQuest> QuestList;
};
BOOST_DESCRIBE_STRUCT(CUnlockQuestInfo, (), (MapID, QuestPoint, QuestList))

struct CEventResultInfo {
    // Wider than the other ids in this header, so keep it in 64 bits when passing it on.
    int64_t EventID = 0;
    EEventType EventType{};
    RecordList<CRewardItemInfo> RewardInfos;
};
BOOST_DESCRIBE_STRUCT(CEventResultInfo, (), (EventID, EventType, RewardInfos))

struct CQuestRankingResult {
    ERankingType RankingType{};
    int32_t Rank = 0;
    // Starts as null, so a rank can be present without any rewards; test it before reading
    // RewardInfos.
    std::shared_ptr<CEventResultInfo> RewardInfo;
};
BOOST_DESCRIBE_STRUCT(CQuestRankingResult, (), (RankingType, Rank, RewardInfo))

struct C2GSProtocol_QuestMilestoneRewardReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::QuestMilestoneRewardReq};

    EEventType EventType{};
    uint8_t ID = 0;
    int32_t RewardOrderID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_QuestMilestoneRewardReq, (), (EventType, ID, RewardOrderID))

struct GS2CProtocol_QuestMilestoneRewardAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::QuestMilestoneRewardAck};

    EErrorCode ErrorCode{};
    // Of the request's three fields, only the event type comes back. A callback that needs ID or
    // RewardOrderID has to have them kept from the request.
    EEventType EventType{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_QuestMilestoneRewardAck, (), (ErrorCode, EventType))

struct C2GSProtocol_ReceiveUnlockEventRewardReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ReceiveUnlockEventRewardReq};

    // Sent as one byte, so it can express 0 to 255, though the ack returns the map as an int32_t.
    // This request is listed as Plain and After: its blocker goes up before it is sent and comes
    // down once the ack's callback has run.
    uint8_t MapID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ReceiveUnlockEventRewardReq, (), (MapID))

struct GS2CProtocol_ReceiveUnlockEventRewardAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ReceiveUnlockEventRewardAck};

    EErrorCode ErrorCode{};
    int32_t MapID = 0;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ReceiveUnlockEventRewardAck, (), (ErrorCode, MapID))

struct C2GSProtocol_ResetDailyQuestReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ResetDailyQuestReq};

    EEventType EventType{};
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ResetDailyQuestReq, (), (EventType))

struct GS2CProtocol_ResetDailyQuestAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ResetDailyQuestAck};

    // Here the event type comes before the error code, in the struct and in the described list
    // alike; the other two acks of this header put ErrorCode first. Mind this when initialising by
    // position.
    EEventType EventType{};
    EErrorCode ErrorCode{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ResetDailyQuestAck, (), (EventType, ErrorCode))

/// The client has no handler for this one.
struct GS2CProtocol_NotifyQuestSeasonResult {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyQuestSeasonResult};

    RecordList<CQuestRankingResult> RankResults;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyQuestSeasonResult, (), (RankResults))

struct GS2CProtocol_NotifyQuestProgress {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyQuestProgress};

    RecordList<CPlayerQuest> QuestList;
    // One event for the whole message, while each quest in QuestList names its own EventType.
    // Starts as null, so check it before taking QuestPoint from it.
    std::shared_ptr<CQuestEventInfo> QuestEvent;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyQuestProgress, (), (QuestList, QuestEvent))

struct GS2CProtocol_NotifyQuestEventInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyQuestEventInfo};

    ESeasonState State{};
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    DateTime StartTime;
    DateTime EndTime;
    bool IsNewSeason = false;
    bool IsRankingOn = false;
    DateTime DailyQuestEndTime;
    bool IsDailyQuestChanged = false;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyQuestEventInfo, (),
                      (State, SeasonID, GroupID, StartTime, EndTime, IsNewSeason, IsRankingOn, DailyQuestEndTime,
                       IsDailyQuestChanged))

struct GS2CProtocol_NotifyWeeklyQuestEventInfo {
    // The fields match GS2CProtocol_NotifyQuestEventInfo, but the id belongs to the type, 20069
    // there and 20070 here, so the two cannot be merged into one struct. A field added to one must
    // be added to the other by hand if both need it.
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyWeeklyQuestEventInfo};

    ESeasonState State{};
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    DateTime StartTime;
    DateTime EndTime;
    bool IsNewSeason = false;
    bool IsRankingOn = false;
    DateTime DailyQuestEndTime;
    bool IsDailyQuestChanged = false;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyWeeklyQuestEventInfo, (),
                      (State, SeasonID, GroupID, StartTime, EndTime, IsNewSeason, IsRankingOn, DailyQuestEndTime,
                       IsDailyQuestChanged))

struct GS2CProtocol_NotifyUnlockQuestEventInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyUnlockQuestEventInfo};

    RecordList<CUnlockQuestEventInfo> UnlockQuestEventInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyUnlockQuestEventInfo, (), (UnlockQuestEventInfos))

struct GS2CProtocol_NotifyUnlockEventMilestoneRewardInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyUnlockEventMilestoneRewardInfo};

    int32_t MapID = 0;
    // Holds pairs of integers for the one map in MapID. The other unlock notifications can cover
    // several maps in a single message.
    OrderedMap<int32_t, int32_t> RewardInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyUnlockEventMilestoneRewardInfo, (), (MapID, RewardInfos))

struct GS2CProtocol_NotifyQuestInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyQuestInfo};

    int32_t QuestPoint = 0;
    int32_t DailyQuestStartDay = 0;
    // Each day has its own list, while SeasonQuestList is flat. A day that is absent from the map
    // is a different case from a day with an empty list, so look the key up before using it.
    OrderedMap<int32_t, RecordList<CPlayerQuest>> DailyQuestList;  ///< By day.
    RecordList<CPlayerQuest> SeasonQuestList;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyQuestInfo, (),
                      (QuestPoint, DailyQuestStartDay, DailyQuestList, SeasonQuestList))

struct GS2CProtocol_NotifyWeeklyQuestInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyWeeklyQuestInfo};

    int32_t QuestPoint = 0;
    int32_t DailyQuestStartDay = 0;
    OrderedMap<int32_t, RecordList<CPlayerQuest>> DailyQuestList;  ///< By day.
    RecordList<CPlayerQuest> SeasonQuestList;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyWeeklyQuestInfo, (),
                      (QuestPoint, DailyQuestStartDay, DailyQuestList, SeasonQuestList))

struct GS2CProtocol_NotifyUnlockQuestInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyUnlockQuestInfo};

    RecordList<CUnlockQuestInfo> UnlockQuestInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyUnlockQuestInfo, (), (UnlockQuestInfos))

struct GS2CProtocol_NotifyQuestMileStoneInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyQuestMileStoneInfo};

    RecordList<CQuestMileStoneInfo> MileStoneInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyQuestMileStoneInfo, (), (MileStoneInfos))

struct GS2CProtocol_NotifyWeeklyQuestMileStoneInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyWeeklyQuestMileStoneInfo};

    RecordList<CQuestMileStoneInfo> MileStoneInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyWeeklyQuestMileStoneInfo, (), (MileStoneInfos))

struct GS2CProtocol_NotifyUnlockQuestMileStoneInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyUnlockQuestMileStoneInfo};

    // Groups the milestones by map, since CQuestMileStoneInfo has no map id of its own. The other
    // milestone messages hold a flat list.
    OrderedMap<uint8_t, RecordList<CQuestMileStoneInfo>> UnlockMileStoneInfos;  ///< By map id.
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyUnlockQuestMileStoneInfo, (), (UnlockMileStoneInfos))

struct GS2CProtocol_NotifyBeginnerQuestEventInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyBeginnerQuestEventInfo};

    // An ETutorialEventState, not the ESeasonState of the other quest events, so code that
    // switches on one cannot be reused as it stands for the other.
    ETutorialEventState State{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyBeginnerQuestEventInfo, (), (State))

struct GS2CProtocol_NotifyBeginnerQuestInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyBeginnerQuestInfo};

    int32_t QuestPoint = 0;
    int32_t OrderID = 0;
    RecordList<CPlayerQuest> TutorialQuestList;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyBeginnerQuestInfo, (), (QuestPoint, OrderID, TutorialQuestList))

struct GS2CProtocol_NotifyBeginnerQuestMileStoneInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyBeginnerQuestMileStoneInfo};

    // The entries do not say which kind of quest they belong to; that is known from the message
    // type alone, so keep the kind beside the list when handing it to shared code.
    RecordList<CQuestMileStoneInfo> MileStoneInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyBeginnerQuestMileStoneInfo, (), (MileStoneInfos))
