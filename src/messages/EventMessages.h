/*
 * Defines the records for joining events, collecting their rewards and following the rush, masters
 * and beginner masters seasons. Join and reward requests name their event by EEventType, and their
 * Acks repeat it, so one handler can serve several events. Each kind of season has its own
 * notification; these share state, start, end and the new-season flag, and differ in the grouping,
 * goal fish and rounds they add.
 */
#pragma once

#include "messages/Record.h"
#include "messages/RewardMessages.h"

struct CEventRankingRewardInfo {
    EEventType EventType{};
    int32_t Rank = 0;
    // Null by default, so a ranking entry can exist without an item; test it before reading the
    // reward.
    std::shared_ptr<CRewardItemInfo> ItemInfo;
    int64_t RoundID = 0;
};
BOOST_DESCRIBE_STRUCT(CEventRankingRewardInfo, (), (EventType, Rank, ItemInfo, RoundID))

/// Local state of the rush and masters managers; it never travels.
struct CEventInfo {
    // Together with EventID this identifies the event, since the 8-bit id alone does not say which
    // type it belongs to.
    EEventType EventType{};
    uint8_t EventID = 0;
    DateTime StartTime;
    DateTime EndTime;
};
// Described like the messages although it has no Protocol member, so it has no message number of
// its own.
BOOST_DESCRIBE_STRUCT(CEventInfo, (), (EventType, EventID, StartTime, EndTime))

struct C2GSProtocol_JoinEventReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::JoinEventReq};

    EEventType EventType{};
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_JoinEventReq, (), (EventType))

struct GS2CProtocol_JoinEventAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::JoinEventAck};

    EErrorCode ErrorCode{};
    EEventType EventType{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_JoinEventAck, (), (ErrorCode, EventType))

struct C2GSProtocol_NotifyEventCheckReward {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::NotifyEventCheckReward};

    EEventType EventType{};
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_NotifyEventCheckReward, (), (EventType))

struct C2GSProtocol_ReceiveEventRewardReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::ReceiveEventRewardReq};

    EEventType EventType{};
    EEventRewardType RewardType{};
    // 64-bit, with the same name and width as in CEventRankingRewardInfo, so a round id from that
    // list can be passed on without narrowing.
    int64_t RoundID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_ReceiveEventRewardReq, (), (EventType, RewardType, RoundID))

struct GS2CProtocol_ReceiveEventRewardAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::ReceiveEventRewardAck};

    EErrorCode ErrorCode{};
    EEventType EventType{};
    // Returned along with EventType because one event can have more than one kind of reward; the
    // event alone would not tell which request was answered.
    EEventRewardType RewardType{};
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_ReceiveEventRewardAck, (), (ErrorCode, EventType, RewardType))

struct GS2CProtocol_NotifyRushEventInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyRushEventInfo};

    ESeasonState State{};
    DateTime StartTime;
    DateTime EndTime;
    bool IsNewSeason = false;
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    int32_t DivisionID = 0;
    int32_t GoalFishID = 0;
    // The round times are optional while the season times above are not, so a season can be
    // announced without a round. Test each of them separately: nothing in the type ties the two
    // together.
    std::optional<DateTime> RoundStartTime;
    std::optional<DateTime> RoundEndTime;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyRushEventInfo, (),
                      (State, StartTime, EndTime, IsNewSeason, SeasonID, GroupID, DivisionID, GoalFishID,
                       RoundStartTime, RoundEndTime))

struct GS2CProtocol_NotifyEventRankingRewardInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyEventRankingRewardInfo};

    RecordList<CEventRankingRewardInfo> RewardInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyEventRankingRewardInfo, (), (RewardInfos))

struct GS2CProtocol_NotifyEventMilestoneRewardInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyEventMilestoneRewardInfo};

    EEventType EventType{};
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    // A map holds one value per key, so a second entry with the same key cannot stand beside the
    // first.
    OrderedMap<int32_t, int32_t> RewardInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyEventMilestoneRewardInfo, (), (EventType, SeasonID, GroupID, RewardInfos))

struct GS2CProtocol_NotifyMastersEventInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyMastersEventInfo};

    ESeasonState State{};
    DateTime StartTime;
    DateTime EndTime;
    bool IsNewSeason = false;
    int32_t SeasonID = 0;
    int32_t GroupID = 0;
    // The season, group and division fields match those of the rush record, but the types are
    // unrelated; shared handling has to copy field by field or be a template.
    int32_t DivisionID = 0;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyMastersEventInfo, (),
                      (State, StartTime, EndTime, IsNewSeason, SeasonID, GroupID, DivisionID))

struct GS2CProtocol_NotifyBeginnerMastersEventInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyBeginnerMastersEventInfo};

    ESeasonState State{};
    DateTime StartTime;
    DateTime EndTime;
    bool IsNewSeason = false;
    // A list, where the rush record has a single GoalFishID; it may be empty, so do not read the
    // first element unchecked.
    std::vector<int32_t> GoalFishIDs;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyBeginnerMastersEventInfo, (),
                      (State, StartTime, EndTime, IsNewSeason, GoalFishIDs))
