/*
 * Holds the binary form of messages to known bytes. Recorded hex is decoded into a record, turned
 * into JSON for comparison and encoded again, while a table of untested records shrinks until it
 * must be empty. Short, odd and impossible bodies then show what the decoder tolerates and what it
 * refuses. Last, a large ranking must equal a message pieced together from separately encoded
 * parts, and match a pinned digest.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "messages/Catalogue.h"
#include "net/session/SystemProtocol.h"
#include "net/wire/CBinaryConverter.h"
#include "tests/net/Helpers.h"

using CBinaryConverter::Deserialize;
using CBinaryConverter::Serialize;
using nlohmann::json;
using testing::HasSubstr;

namespace {

/// A value as the vectors write it: maps are lists of pairs, date-times are ticks.
template <class T>
json ToJson(const T& value) {
    json result;
    // The order of these branches matters: a string also has begin(), so it must be taken whole
    // before the list branch would split it. A map goes through the list branch and its entries
    // through the pair branch, so {3: 9} becomes [[3, 9]]. What remains is an optional or a
    // pointer, and an empty one stays null.
    if constexpr (boost::describe::has_describe_members<T>::value) {
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto field) { result[field.name] = ToJson(value.*field.pointer); });
    } else if constexpr (std::is_same_v<T, DateTime>) {
        result = value.Ticks();
    } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
        result = value;
    } else if constexpr (requires { value.second; }) {
        result = json::array({ToJson(value.first), ToJson(value.second)});
    } else if constexpr (requires { value.begin(); }) {
        result = json::array();
        for (const auto& element : value) result.push_back(ToJson(element));
    } else if (value) {
        result = ToJson(*value);
    }
    return result;
}

struct RoundTrip {
    EProtocolID id;
    json decoded;
    Bytes encoded;
};

// The signature is the same for every record type, so one table can hold them all. A body marked
// absent has no value to take, which fails the test.
template <class Record>
RoundTrip Through(const Bytes& bytes) {
    const Record record = Deserialize<Record>(bytes).value();
    return {Record::Protocol.id, ToJson(record), Serialize(record)};
}

using Ranking = GS2CProtocol_SearchMastersRankingAck;

/// An entry of a ranking, with some absent parts and one name larger than the encoder's first room.
std::shared_ptr<CMastersRankingRecordInfo> RankingEntry(int rank) {
    auto entry = std::make_shared<CMastersRankingRecordInfo>();
    entry->PID = 5'000'000'000 + rank;
    entry->Rank = rank;
    entry->Point = 900'000 - rank;
    if (rank % 7 != 0) {
        entry->ProfileInfo = std::make_shared<CRankingProfileInfo>(
            entry->PID, 30, rank == 50 ? std::string(10'000, 'x') : "Angler " + std::to_string(rank), "KR",
            EPlatform::GUEST, std::to_string(entry->PID));
    }
    // Rank 6 gets fish 0 to 5: fish 2 and 5 have no hook, while 0, 1, 3 and 4 have hooks with 0,
    // 1, 3 and 0 add-ons. A multiple of 7 gets neither fish nor profile.
    for (int number = 0; number < rank % 7; ++number) {
        auto& fish = *entry->FishInfos.emplace_back(std::make_shared<CMastersRankingFishInfo>());
        fish.FishID = 1000 + number;
        fish.Point = 50'000 + rank;
        fish.StarCnt = 3;
        if (number % 3 == 2) continue;
        fish.HookEquipInfo = std::make_shared<CHookEquipInfo>(12, 5, fish.FishID);
        for (uint8_t id = 1; id <= number % 4; ++id) {
            fish.HookEquipInfo->AddOnInfos.push_back(std::make_shared<CHookEquipAddOnInfo>(2, id, 150 * id));
        }
    }
    return entry;
}

/// The bytes of `ranking` as a message of only one of its entries, or of none, writes them.
Bytes RankingOfParts(const Ranking& ranking) {
    // Nine bytes: the mark that the record is present, the error code and the count of entries.
    constexpr size_t kHead = 1 + sizeof(int32_t) + sizeof(int32_t);
    // The cut to five bytes drops the zero count and the mark of the absent own entry; the real
    // count follows.
    Bytes bytes = Serialize(Ranking{ranking.ErrorCode, {}, nullptr});
    bytes.resize(kHead - sizeof(int32_t));
    const auto count = static_cast<int32_t>(ranking.RecordInfos.size());
    bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&count), reinterpret_cast<const uint8_t*>(&count + 1));
    for (const auto& entry : ranking.RecordInfos) {
        const Bytes alone = Serialize(Ranking{{}, {entry}, nullptr});
        // The last byte marks this message's absent own entry, so it must not land between two
        // entries.
        bytes.insert(bytes.end(), alone.begin() + kHead, alone.end() - 1);
    }
    const Bytes mine = Serialize(Ranking{{}, {}, ranking.MyRecordInfo});
    bytes.insert(bytes.end(), mine.begin() + kHead, mine.end());
    return bytes;
}

/// FNV-1a, to pin a message's bytes in a line.
uint64_t Digest(ByteView bytes) {
    uint64_t digest = 14'695'981'039'346'656'037u;
    for (uint8_t byte : bytes) digest = (digest ^ byte) * 1'099'511'628'211u;
    return digest;
}

TEST(Records, AllMatchTheIndependentVectors) {
#define REQUEST(name, id) {"C2GSProtocol_" #name, &Through<C2GSProtocol_##name>},
#define SERVER_MESSAGE(name, ...) {"GS2CProtocol_" #name, &Through<GS2CProtocol_##name>},
    // A name leaves the table once its vector has run, so a record without a vector, a record
    // listed twice or a missing file fails the test.
    std::map<std::string, RoundTrip (*)(const Bytes&)> untested{FOR_EACH_REQUEST(REQUEST)
                                                                    FOR_EACH_SERVER_MESSAGE(SERVER_MESSAGE)};
    std::ifstream file("tests/net/wire-vectors.jsonl");
    for (std::string line; std::getline(file, line);) {
        const json vector = json::parse(line);
        const std::string name = vector["record"];
        SCOPED_TRACE(name);
        const RoundTrip result = untested.at(name)(Hex(vector["hex"]));
        EXPECT_EQ(static_cast<int>(result.id), vector["id"]);
        EXPECT_EQ(result.decoded, vector["value"]);
        EXPECT_EQ(result.encoded, Hex(vector["hex"]));
        untested.erase(name);
    }
    EXPECT_TRUE(untested.empty());
}

TEST(Records, OddBodiesAreTolerated) {
    using Ack = GS2CProtocol_LoginAck;
    EXPECT_FALSE(Deserialize<Ack>(Hex("01")));
    // A leading 00 marks a present record, 01 an absent one. The body may end early: four
    // little-endian bytes give 14 and nothing follows.
    EXPECT_EQ(Deserialize<Ack>(Hex("00 0e000000"))->ErrorCode, EErrorCode{14});
    // A text that claims more than there is consumes only its count.
    EXPECT_EQ(Deserialize<Ack>(Hex("00 00000000 0000000000000000 ff000000 07000000"))->TutorialStep, 7);
    EXPECT_EQ(Deserialize<Ack>(Hex("00 00000000 0000000000000000 02000000 61ff"))->AccessKey, "a\uFFFD");
    EXPECT_TRUE(Deserialize<GS2CProtocol_NotifyLureInfo>(Hex("00 ffffffff"))->LureInfos.empty());
    // Two entries: the first is marked absent, the second is present with ID 5.
    const auto lures = Deserialize<GS2CProtocol_NotifyLureInfo>(Hex("00 02000000 01 00 05000000"))->LureInfos;
    EXPECT_FALSE(lures.at(0));
    EXPECT_EQ(lures.at(1)->ID, 5);
}

TEST(Records, ImpossibleValuesFail) {
    // A count of minus one was read as an empty list above, but 2,147,483,647 entries in an empty
    // rest is an error.
    EXPECT_THAT(FailureOf([] { Deserialize<GS2CProtocol_NotifyLureInfo>(Hex("00 ffffff7f")); }),
                HasSubstr("Failed to deserialize: GS2CProtocol_NotifyLureInfo. isProtoBuf : False"));
    EXPECT_ANY_THROW(Deserialize<S2CSystemProtocolData::CNotifyPongInfo>(Hex("00 ffffffffffffffff")));
    EXPECT_ANY_THROW(Deserialize<CPData_NotifyMessages>(Hex("00 01000000 ffffffff")));
    // Both entries of this map have the key 5.
    EXPECT_ANY_THROW(
        Deserialize<GS2CProtocol_NotifyPlayerPurchaseHistory>(Hex("00 02000000 05000000 01000000 05000000 02000000")));
}

/// A message many times larger than the encoder's first room, with a text larger than that room, and lists and
/// records absent and empty, is written as the same bytes as its parts written one by one, and as it always was.
TEST(Records, ALargeMessageIsTheBytesOfItsParts) {
    Ranking ranking{EErrorCode{3}, {}, RankingEntry(101)};
    for (int rank = 1; rank <= 100; ++rank)
        ranking.RecordInfos.push_back(rank % 13 == 0 ? nullptr : RankingEntry(rank));
    const Bytes bytes = Serialize(ranking);
    ASSERT_GT(bytes.size(), 20'000u);
    EXPECT_EQ(bytes, RankingOfParts(ranking));
    // Both sides of the comparison above come from the same encoder, so a change that alters them
    // alike shows up only here.
    EXPECT_EQ(Digest(bytes), 868'491'340'719'787'492u);
    EXPECT_EQ(Serialize(Deserialize<Ranking>(bytes).value()), bytes);
}

}  // namespace
