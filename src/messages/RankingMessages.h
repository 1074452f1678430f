/*
 * Defines the entries of the trophy, fish, quest, rush and masters rankings, and the messages that
 * ask for them or push them. A search ack returns a list of entries, a MyRank ack returns the
 * player's own entry alone, and a refresh notification brings both without a request. Entries
 * share CRankingProfileInfo for the player, and the fish and masters entries also use
 * CHookEquipInfo from messages/FishingMessages.h. Several requests have no struct here because
 * they are bodyless in messages/ProtocolIDs.h, where the list of blocking requests also shows
 * which searches can hold back input.
 */
#pragma once

#include "messages/FishingMessages.h"
#include "messages/Record.h"

/// Marks the entries of a ranking, so that a list cell can hold any of them.
struct IRankingRecordInfo {
    // Makes the type polymorphic, so an entry can be destroyed through a base pointer and a cell
    // can use dynamic_cast to find out which entry it holds. It also means that the derived
    // records are not aggregates: they are default-constructed and then filled field by field, not
    // built with a braced list of values.
    virtual ~IRankingRecordInfo() = default;
};

struct CRankingProfileInfo {
    int64_t PID = 0;
    int32_t Level = 0;
    std::string Name;
    std::string CountryCode;
    EPlatform Platform{};
    // Text, unlike the numeric PID, and read together with Platform, which names the platform it
    // belongs to.
    std::string PlatformID;
};
BOOST_DESCRIBE_STRUCT(CRankingProfileInfo, (), (PID, Level, Name, CountryCode, Platform, PlatformID))

struct CTrophyRankingRecordInfo : IRankingRecordInfo {
    int64_t PID = 0;
    int32_t Rank = 0;
    int32_t Trophy = 0;
    // Starts as null. PID is repeated in the entry itself, so the player can still be identified
    // when there is no profile.
    std::shared_ptr<CRankingProfileInfo> ProfileInfo;
};
// The base list is empty although the struct derives from IRankingRecordInfo. Nothing is lost,
// since the base has no fields; a field added to it would stay invisible to generic code until the
// base is described and listed here and in the other derived records.
BOOST_DESCRIBE_STRUCT(CTrophyRankingRecordInfo, (), (PID, Rank, Trophy, ProfileInfo))

struct CFishTopRankerInfo {
    int64_t PID = 0;
    int32_t FishID = 0;
    int32_t Point = 0;
    std::shared_ptr<CRankingProfileInfo> ProfileInfo;
};
// This entry has no Rank and does not derive from IRankingRecordInfo, so unlike the ranking
// entries it cannot be handed to code that takes the base type.
BOOST_DESCRIBE_STRUCT(CFishTopRankerInfo, (), (PID, FishID, Point, ProfileInfo))

struct CFishRankingRecordInfo : IRankingRecordInfo {
    int64_t PID = 0;
    int32_t Rank = 0;
    int32_t Point = 0;
    std::shared_ptr<CHookEquipInfo> HookEquipInfo;
    std::shared_ptr<CRankingProfileInfo> ProfileInfo;
};
BOOST_DESCRIBE_STRUCT(CFishRankingRecordInfo, (), (PID, Rank, Point, HookEquipInfo, ProfileInfo))

struct CQuestRankingRecordInfo : IRankingRecordInfo {
    int64_t PID = 0;
    int32_t Rank = 0;
    int32_t Point = 0;
    std::shared_ptr<CRankingProfileInfo> ProfileInfo;
};
BOOST_DESCRIBE_STRUCT(CQuestRankingRecordInfo, (), (PID, Rank, Point, ProfileInfo))

struct CRushRankingRecordInfo : IRankingRecordInfo {
    int64_t PID = 0;
    int32_t Rank = 0;
    int32_t FishID = 0;
    int32_t Point = 0;
    uint8_t StarCnt = 0;
    std::shared_ptr<CRankingProfileInfo> ProfileInfo;
};
BOOST_DESCRIBE_STRUCT(CRushRankingRecordInfo, (), (PID, Rank, FishID, Point, StarCnt, ProfileInfo))

struct CMastersRankingFishInfo : IRankingRecordInfo {
    // An entry for a fish, not for a player, so it has no PID or Rank. It still derives from
    // IRankingRecordInfo, which lets one cell type hold either this or the
    // CMastersRankingRecordInfo that contains it.
    int32_t FishID = 0;
    int32_t Point = 0;
    uint8_t StarCnt = 0;
    std::shared_ptr<CHookEquipInfo> HookEquipInfo;
};
BOOST_DESCRIBE_STRUCT(CMastersRankingFishInfo, (), (FishID, Point, StarCnt, HookEquipInfo))

struct CMastersRankingRecordInfo : IRankingRecordInfo {
    int64_t PID = 0;
    int32_t Rank = 0;
    int32_t Point = 0;
    std::shared_ptr<CRankingProfileInfo> ProfileInfo;
    // The fish belong to this one player's entry, each with its own Point; the entry's own Point
    // is a separate field, and nothing here ties it to their sum.
    RecordList<CMastersRankingFishInfo> FishInfos;
};
BOOST_DESCRIBE_STRUCT(CMastersRankingRecordInfo, (), (PID, Rank, Point, ProfileInfo, FishInfos))

struct C2GSProtocol_SearchTrophyRankingReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::SearchTrophyRankingReq};

    bool IsLocal = false;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_SearchTrophyRankingReq, (), (IsLocal))

struct GS2CProtocol_SearchTrophyRankingAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchTrophyRankingAck};

    EErrorCode ErrorCode{};
    // Repeats the flag of the request, so an answer can be matched to the local or the other list
    // even if the player has switched since.
    bool IsLocal = false;
    RecordList<CTrophyRankingRecordInfo> RecordInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchTrophyRankingAck, (), (ErrorCode, IsLocal, RecordInfos))

struct C2GSProtocol_SearchFishTopRankerReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::SearchFishTopRankerReq};

    uint8_t MapID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_SearchFishTopRankerReq, (), (MapID))

struct GS2CProtocol_SearchFishTopRankerAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchFishTopRankerAck};

    EErrorCode ErrorCode{};
    // Repeats the requested map, so a late answer can be told from the one for the map now shown.
    uint8_t MapID = 0;
    RecordList<CFishTopRankerInfo> TopRankerInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchFishTopRankerAck, (), (ErrorCode, MapID, TopRankerInfos))

struct C2GSProtocol_SearchFishRankingReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::SearchFishRankingReq};

    int32_t FishID = 0;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_SearchFishRankingReq, (), (FishID))

struct GS2CProtocol_SearchFishRankingAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchFishRankingAck};

    EErrorCode ErrorCode{};
    // The entries carry no fish id, so this is what tells which species RecordInfos ranks.
    int32_t FishID = 0;
    RecordList<CFishRankingRecordInfo> RecordInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchFishRankingAck, (), (ErrorCode, FishID, RecordInfos))

struct C2GSProtocol_SearchRushRankingReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::SearchRushRankingReq};

    // The ack does not send this flag back. A callback that depends on it has to know what was
    // asked.
    bool IsInOutRank = false;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_SearchRushRankingReq, (), (IsInOutRank))

struct GS2CProtocol_SearchRushRankingAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchRushRankingAck};

    EErrorCode ErrorCode{};
    RecordList<CRushRankingRecordInfo> RecordInfos;
    // Held apart from RecordInfos and null at first, so test it before showing the player's own
    // row.
    std::shared_ptr<CRushRankingRecordInfo> MyRecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchRushRankingAck, (), (ErrorCode, RecordInfos, MyRecordInfo))

struct C2GSProtocol_SearchMastersRankingReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::SearchMastersRankingReq};

    // Listed as ByCaller in FOR_EACH_BLOCKING_REQUEST: sending it raises no blocker by itself, but
    // the ack takes down one that the sender raised, after the callback has run.
    bool IsInOutRank = false;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_SearchMastersRankingReq, (), (IsInOutRank))

struct GS2CProtocol_SearchMastersRankingAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchMastersRankingAck};

    EErrorCode ErrorCode{};
    RecordList<CMastersRankingRecordInfo> RecordInfos;
    std::shared_ptr<CMastersRankingRecordInfo> MyRecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchMastersRankingAck, (), (ErrorCode, RecordInfos, MyRecordInfo))

struct C2GSProtocol_SearchBeginnerMastersRankingReq {
    static constexpr ProtocolOption Protocol{.id = C2GSProtocol::SearchBeginnerMastersRankingReq};

    bool IsInOutRank = false;
};
BOOST_DESCRIBE_STRUCT(C2GSProtocol_SearchBeginnerMastersRankingReq, (), (IsInOutRank))

struct GS2CProtocol_SearchBeginnerMastersRankingAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchBeginnerMastersRankingAck};

    EErrorCode ErrorCode{};
    // Uses the same entry type as the ordinary masters ranking. Only the message type, 20090 here
    // against 20066 there, tells which ranking the entries belong to.
    RecordList<CMastersRankingRecordInfo> RecordInfos;
    std::shared_ptr<CMastersRankingRecordInfo> MyRecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchBeginnerMastersRankingAck, (), (ErrorCode, RecordInfos, MyRecordInfo))

struct GS2CProtocol_SearchQuestRankingAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchQuestRankingAck};

    EErrorCode ErrorCode{};
    // In this ack and the weekly one the player's own entry comes before the list; the rush and
    // masters acks have it after. The described list follows the same order.
    std::shared_ptr<CQuestRankingRecordInfo> MyRecordInfo;
    RecordList<CQuestRankingRecordInfo> RecordInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchQuestRankingAck, (), (ErrorCode, MyRecordInfo, RecordInfos))

struct GS2CProtocol_SearchRushMyRankAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchRushMyRankAck};

    EErrorCode ErrorCode{};
    // The player's own entry alone, null at first. SearchRushMyRankReq is not a blocking request,
    // so input is not held while this answer is on its way.
    std::shared_ptr<CRushRankingRecordInfo> RecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchRushMyRankAck, (), (ErrorCode, RecordInfo))

struct GS2CProtocol_SearchMastersMyRankAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchMastersMyRankAck};

    EErrorCode ErrorCode{};
    std::shared_ptr<CMastersRankingRecordInfo> RecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchMastersMyRankAck, (), (ErrorCode, RecordInfo))

struct GS2CProtocol_SearchWeeklyQuestRankingAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchWeeklyQuestRankingAck};

    EErrorCode ErrorCode{};
    std::shared_ptr<CQuestRankingRecordInfo> MyRecordInfo;
    RecordList<CQuestRankingRecordInfo> RecordInfos;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchWeeklyQuestRankingAck, (), (ErrorCode, MyRecordInfo, RecordInfos))

struct GS2CProtocol_SearchQuestMyRankAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchQuestMyRankAck};

    EErrorCode ErrorCode{};
    // Same shape as the rush and masters versions, but SearchQuestMyRankReq is a ByCaller blocking
    // request, so this ack also lowers a blocker its sender raised.
    std::shared_ptr<CQuestRankingRecordInfo> RecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchQuestMyRankAck, (), (ErrorCode, RecordInfo))

struct GS2CProtocol_SearchWeeklyQuestMyRankAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchWeeklyQuestMyRankAck};

    EErrorCode ErrorCode{};
    std::shared_ptr<CQuestRankingRecordInfo> RecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchWeeklyQuestMyRankAck, (), (ErrorCode, RecordInfo))

struct GS2CProtocol_SearchBeginnerMastersMyRankAck {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::SearchBeginnerMastersMyRankAck};

    EErrorCode ErrorCode{};
    std::shared_ptr<CMastersRankingRecordInfo> RecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_SearchBeginnerMastersMyRankAck, (), (ErrorCode, RecordInfo))

struct GS2CProtocol_NotifyRefreshRushRankingInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyRefreshRushRankingInfo};

    // There is no ErrorCode, because this is pushed by the server and answers no request. Coming
    // without its record it is reported, as its row says Fail.
    RecordList<CRushRankingRecordInfo> RecordInfos;
    std::shared_ptr<CRushRankingRecordInfo> MyRecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyRefreshRushRankingInfo, (), (RecordInfos, MyRecordInfo))

struct GS2CProtocol_NotifyRefreshMastersRankingInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyRefreshMastersRankingInfo};

    // Its row says Ignore, as does the beginner one below, so a message without a record is
    // dropped quietly. An empty list inside a record is another case and does reach the callback.
    RecordList<CMastersRankingRecordInfo> RecordInfos;
    std::shared_ptr<CMastersRankingRecordInfo> MyRecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyRefreshMastersRankingInfo, (), (RecordInfos, MyRecordInfo))

struct GS2CProtocol_NotifyRefreshBeginnerMastersRankingInfo {
    static constexpr ProtocolOption Protocol{.id = GS2CProtocol::NotifyRefreshBeginnerMastersRankingInfo};

    RecordList<CMastersRankingRecordInfo> RecordInfos;
    // Null at first, as in the search acks, so the same check is needed whether the entries were
    // asked for or pushed.
    std::shared_ptr<CMastersRankingRecordInfo> MyRecordInfo;
};
BOOST_DESCRIBE_STRUCT(GS2CProtocol_NotifyRefreshBeginnerMastersRankingInfo, (), (RecordInfos, MyRecordInfo))
