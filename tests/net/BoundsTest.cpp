#define COUNT_LIVE_MEMORY
#include <random>

#include <lz4.h>

#include "messages/AccountMessages.h"
#include "messages/BattleMessages.h"
#include "messages/RankingMessages.h"
#include "net/session/Bulk.h"
#include "net/session/SystemProtocol.h"
#include "net/wire/ByteStream.h"
#include "net/wire/CCompressor.h"
#include "net/wire/CMessage.h"
#include "net/wire/RecordCodec.h"
#include "tests/net/Helpers.h"
#include "tests/support/LiveMemory.h"

namespace {

using testing::HasSubstr;

/// A frame of the server, whose body may be a compressed block.
Bytes Frame(EProtocolID id, ByteView body, bool compressed = false) {
    ByteWriter writer;
    writer.Write(int64_t{0});
    writer.Write(id);
    writer.Write(uint8_t(compressed ? 2 : 0));
    writer.Write(static_cast<int32_t>(body.size()));
    writer.Append(body);
    return std::move(writer).Finish();
}

/// A record whose first field is a list of `count` elements, followed by `tail`.
Bytes ListBody(int32_t count, ByteView tail) {
    ByteWriter writer;
    writer.Write(uint8_t{0});
    writer.Write(count);
    writer.Append(tail);
    return std::move(writer).Finish();
}

/// A compressed block of `plain` that claims `claimed` plain bytes.
Bytes Block(ByteView plain, uint32_t claimed) {
    std::string packed(LZ4_compressBound(static_cast<int>(plain.size())), '\0');
    const int size = LZ4_compress_default(AsText(plain).data(), packed.data(), static_cast<int>(plain.size()),
                                          static_cast<int>(packed.size()));
    ByteWriter writer;
    writer.Write(claimed);
    writer.Write(static_cast<uint32_t>(size));
    writer.Append(AsBytes(packed).first(size));
    return std::move(writer).Finish();
}

/// Decodes as the client does: the frame, its bulk, and each frame in it as the record of its id.
void Decode(ByteView bytes) {
    for (const CMessage& frame : UnpackBulk(CMessage(bytes))) {
        if (frame.ProtocolID() == GS2CProtocol::NotifyStartBattleInfo) {
            frame.ToProtocolData<GS2CProtocol_NotifyStartBattleInfo>();
        } else {
            frame.ToProtocolData<GS2CProtocol_NotifyMapInfo>();
        }
    }
}

Bytes Repeated(uint8_t byte, size_t count) { return Bytes(count, byte); }

/// Bytes that hardly compress, as a stand-in for what peers send.
Bytes Noise(size_t size) {
    std::mt19937 random(7);
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random() % 64);
    return bytes;
}

struct Lists {
    std::vector<int64_t> numbers;
    std::vector<std::string> texts;
    OrderedMap<int32_t, int32_t> map;
    RecordList<CPlayerMapInfo> records;
};
BOOST_DESCRIBE_STRUCT(Lists, (), (numbers, texts, map, records))

TEST(Bounds, ACountThatTheRemainingBytesCannotHoldAtTheElementsLeastSizeIsRefusedBeforeAnythingIsAllocated) {
    struct Case {
        const char* what;
        const char* bytes;
        bool refused;
    };
    // Each list in turn, the ones before it empty: eight bytes a number, four a text, eight a map entry, one a record.
    const Case cases[] = {
        {"two numbers in sixteen bytes", "02000000 0000000000000000 0000000000000000", false},
        {"three numbers in sixteen bytes", "03000000 0000000000000000 0000000000000000", true},
        {"the largest count", "ffffff7f 00000000", true},
        {"four texts in sixteen bytes", "00000000 04000000 00000000 00000000 00000000 00000000", false},
        {"five texts in sixteen bytes", "00000000 05000000 00000000 00000000 00000000 00000000", true},
        {"three map entries in sixteen bytes", "00000000 00000000 03000000 0000000000000000 0000000000000000", true},
        {"twelve absent records in twelve bytes", "00000000 00000000 00000000 0c000000 010101010101010101010101",
         false},
        {"thirteen records in twelve bytes", "00000000 00000000 00000000 0d000000 010101010101010101010101", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Bytes bytes = Hex(each.bytes);
        LiveMemory::ResetPeak();
        const size_t before = LiveMemory::Now();
        ByteReader reader(bytes);
        Lists lists;
        const std::string failure = FailureOf([&] { CBinaryConverter::Read(reader, lists); });
        EXPECT_EQ(failure.empty(), !each.refused) << failure;
        if (each.refused) {
            EXPECT_THAT(failure, HasSubstr("larger than the remaining bytes can hold"));
        }
        EXPECT_LT(LiveMemory::Peak() - before, 4096u);
    }
}

/// Three entries with a gap after the first; the entry of rank r has r fish, whose rods have 0, 1, ... add-ons.
Bytes SmallRanking() {
    GS2CProtocol_SearchMastersRankingAck ranking;
    for (int rank = 1; rank <= 3; ++rank) {
        auto& entry = *ranking.RecordInfos.emplace_back(std::make_shared<CMastersRankingRecordInfo>());
        entry.Rank = rank;
        entry.ProfileInfo = std::make_shared<CRankingProfileInfo>();
        entry.ProfileInfo->Name = "a name longer than a short string's room " + std::to_string(rank);
        for (int fish = 0; fish < rank; ++fish) {
            auto& caught = *entry.FishInfos.emplace_back(std::make_shared<CMastersRankingFishInfo>());
            caught.FishID = 10 * rank + fish;
            caught.HookEquipInfo = std::make_shared<CHookEquipInfo>();
            caught.HookEquipInfo->AddOnInfos.assign(fish, std::make_shared<CHookEquipAddOnInfo>(1, 2, rank));
        }
    }
    ranking.RecordInfos.insert(ranking.RecordInfos.begin() + 1, nullptr);
    return CBinaryConverter::Serialize(ranking);
}

/// The records of lists share blocks: one that is kept must keep its values, and the last to go must free them all.
TEST(Bounds, RecordsThatShareBlocksOutliveTheirMessageAndAreFreedWithTheLastOfThem) {
    const Bytes bytes = SmallRanking();
    const size_t before = LiveMemory::Now();
    std::shared_ptr<CHookEquipInfo> kept;
    std::shared_ptr<CRankingProfileInfo> profile;
    {
        auto decoded = CBinaryConverter::Deserialize<GS2CProtocol_SearchMastersRankingAck>(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(CBinaryConverter::Serialize(*decoded), bytes);
        kept = decoded->RecordInfos[3]->FishInfos[2]->HookEquipInfo;
        profile = decoded->RecordInfos[2]->ProfileInfo;
    }
    ASSERT_EQ(kept->AddOnInfos.size(), 2u);
    EXPECT_EQ(kept->AddOnInfos[1]->Value, 3);
    EXPECT_EQ(profile->Name, "a name longer than a short string's room 2");
    kept.reset();
    profile.reset();
    EXPECT_EQ(LiveMemory::Now(), before);
}

/// The lists of a message share blocks for their elements too: a list moved or copied out of it must keep its
/// elements, grow on its own, and free its block with the last list in it.
TEST(Bounds, ListsThatShareBlocksOutliveTheirMessageAndAreFreedWithTheLastOfThem) {
    const Bytes bytes = SmallRanking();
    const size_t before = LiveMemory::Now();
    RecordList<CMastersRankingFishInfo> moved;
    RecordList<CMastersRankingFishInfo> copied;
    RecordList<CHookEquipAddOnInfo> addOns;
    {
        auto decoded = CBinaryConverter::Deserialize<GS2CProtocol_SearchMastersRankingAck>(bytes);
        ASSERT_TRUE(decoded);
        addOns = std::move(decoded->RecordInfos[3]->FishInfos[1]->HookEquipInfo->AddOnInfos);
        moved = std::move(decoded->RecordInfos[3]->FishInfos);
        copied = decoded->RecordInfos[2]->FishInfos;
        // Lists that grow after their message was read leave the elements of their neighbours in the block alone.
        copied.push_back(std::make_shared<CMastersRankingFishInfo>());
        decoded->RecordInfos[0]->FishInfos.assign(4, nullptr);
    }
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved[2]->FishID, 32);
    EXPECT_EQ(moved[2]->HookEquipInfo->AddOnInfos.size(), 2u);
    EXPECT_TRUE(moved[1]->HookEquipInfo->AddOnInfos.empty());
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_EQ(copied[1]->FishID, 21);
    EXPECT_EQ(copied[1]->HookEquipInfo->AddOnInfos.at(0)->Value, 2);
    ASSERT_EQ(addOns.size(), 1u);
    EXPECT_EQ(addOns[0]->Value, 3);
    moved.emplace_back(moved[0]);
    EXPECT_EQ(moved.back()->FishID, 30);
    moved = decltype(moved)();
    copied = decltype(copied)();
    addOns = decltype(addOns)();
    EXPECT_EQ(LiveMemory::Now(), before);
}

TEST(Bounds, ACompressedBlockThatClaimsMoreThanItsBudgetIsRefusedUndecoded) {
    const Bytes plain = Repeated(1, 200'000);
    const Bytes small = Block(plain, 200'000);
    ASSERT_LT(CCompressor::LargestPlainSize(small.size()), 200'000u);
    EXPECT_THAT(FailureOf([&] { CCompressor::Decompress(small); }), HasSubstr("larger than the protocol allows"));
    // The protocol's own limit holds whatever the block's size.
    const Bytes noise = Noise(150'000);
    const Bytes large = Block(noise, CCompressor::kLargestPlainSize + 1);
    ASSERT_EQ(CCompressor::LargestPlainSize(large.size()), CCompressor::kLargestPlainSize);
    EXPECT_THAT(FailureOf([&] { CCompressor::Decompress(large); }), HasSubstr("larger than the protocol allows"));
    // What peers really send passes.
    const Bytes& within = noise;
    EXPECT_EQ(CCompressor::Decompress(CCompressor::Compress(within)), within);
}

TEST(Bounds, AFrameLargerThanTheProtocolAllowsIsRefused) {
    EXPECT_THAT(FailureOf([] { CMessage(Bytes(kLargestFrameSize + 1)); }), HasSubstr("larger than the protocol"));
    EXPECT_NO_THROW(CMessage(Bytes(kLargestFrameSize)));
}

/// Frames that cost the most memory that a frame may: lists of absent records, which take a byte each, and the
/// densest compressed bulks of them.
TEST(Bounds, DecodingAnyFrameKeepsToSixtyFourTimesItsSizeAndAMebibyte) {
    // A battle's start: its map, its end and then the list of players, each of whom is a large record.
    const auto battleOf = [](int32_t count, ByteView list) {
        Bytes body = Hex("00 01 0000000000000000");
        const Bytes players = ListBody(count, list);
        body.insert(body.end(), players.begin() + 1, players.end());
        return body;
    };
    const Bytes absent = battleOf(400'000, Repeated(1, 400'000));
    const Bytes present = battleOf(40'000, [] {
        Bytes each;
        for (int i = 0; i < 40'000; ++i) each.insert(each.end(), {0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
        return each;
    }());
    const Bytes maps = ListBody(100'000, Repeated(0, 400'000));

    const auto bulkOf = [](EProtocolID id, ByteView body, size_t frames) {
        CPData_NotifyMessages bulk;
        bulk.Datas.assign(frames, Frame(id, body));
        return CBinaryConverter::Serialize(bulk);
    };
    const Bytes smallAbsent = battleOf(2'000, Repeated(1, 2'000));
    const Bytes bulk = bulkOf(GS2CProtocol::NotifyStartBattleInfo, smallAbsent, 100);
    // The most frames of absent players whose compressed bulk is still within its budget.
    Bytes densest;
    for (size_t count = 100; densest.empty(); --count) {
        const Bytes plain = bulkOf(GS2CProtocol::NotifyStartBattleInfo, smallAbsent, count);
        const Bytes block = Block(plain, plain.size());
        if (plain.size() <= CCompressor::LargestPlainSize(block.size())) densest = block;
    }
    const Bytes frames[] = {
        Frame(BulkProtocol::NotifyMessages, densest, true),
        Frame(GS2CProtocol::NotifyStartBattleInfo, absent),
        Frame(GS2CProtocol::NotifyStartBattleInfo, present),
        Frame(GS2CProtocol::NotifyMapInfo, maps),
        Frame(BulkProtocol::NotifyMessages, bulk),
        Frame(BulkProtocol::NotifyMessages, Block(bulk, bulk.size()), true),
        Frame(BulkProtocol::NotifyMessages, Block(bulkOf(GS2CProtocol::NotifyStartBattleInfo, smallAbsent, 5), 0),
              true),
    };
    for (const Bytes& frame : frames) {
        LiveMemory::ResetPeak();
        const size_t before = LiveMemory::Now();
        const std::string failure = FailureOf([&] { Decode(frame); });
        const size_t used = LiveMemory::Peak() - before;
        EXPECT_LT(used, 64 * frame.size() + 1024 * 1024) << frame.size() << " bytes: " << failure;
    }
    EXPECT_EQ(FailureOf([&] { Decode(frames[0]); }), "") << "a bulk within its budget decodes";
}

}  // namespace
