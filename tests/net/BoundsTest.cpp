#define COUNT_LIVE_MEMORY
#include <random>

#include <fmt/format.h>
#include <lz4.h>

#include "base/files/Files.h"
#include "messages/Catalogue.h"
#include "net/session/Bulk.h"
#include "net/session/SystemProtocol.h"
#include "net/wire/ByteStream.h"
#include "net/wire/CCompressor.h"
#include "net/wire/CMessage.h"
#include "net/wire/RecordCodec.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/EventSeasons.h"
#include "sandbox/game/News.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/rules/Quests.h"
#include "sandbox/game/rules/Tutorial.h"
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

/// Decodes as the client does: the frame, its bulk, and each frame in it as the record of its id, which `use` gets
/// before the next one is decoded.
template <class Use>
void Decode(ByteView bytes, Use use) {
    for (const CMessage& frame : UnpackBulk(CMessage(bytes))) {
#define DECODE(name, ...)                                                                  \
    if (frame.ProtocolID() == GS2CProtocol_##name::Protocol.id) {                          \
        if (const auto record = frame.ToProtocolData<GS2CProtocol_##name>()) use(*record); \
        continue;                                                                          \
    }
        FOR_EACH_SERVER_MESSAGE(DECODE)
#undef DECODE
    }
}
void Decode(ByteView bytes) {
    Decode(bytes, [](const auto&) {});
}
/// What the records of the frames decode to, encoded again.
std::vector<Bytes> Reencoded(ByteView bytes) {
    std::vector<Bytes> records;
    Decode(bytes, [&](const auto& record) { records.push_back(CBinaryConverter::Serialize(record)); });
    return records;
}

/// The frame of a bulk of `records`, compressed as a server compresses it.
Bytes BulkFrame(const std::vector<EncodedRecord>& records) {
    CPData_NotifyMessages bulk;
    for (const EncodedRecord& record : records) bulk.Datas.emplace_back(CMessage::FromProtocolData(record).ToArray());
    return CMessage::FromProtocolData(bulk).ToArray();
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
        DecodingBudget budget(DecodingBudget::For(bytes.size()));
        WireReader reader(bytes, budget);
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

TEST(Bounds, ACompressedBlockMayClaimUpToTheLargestBulkAtAnyRatioAndNoMore) {
    // The densest block that there is, and one within the protocol's limit however little it compresses.
    const Bytes dense = Repeated(1, CCompressor::kLargestPlainSize);
    const Bytes densest = Block(dense, dense.size());
    ASSERT_GT(dense.size(), 250 * densest.size());
    EXPECT_EQ(CCompressor::Decompress(densest), dense);
    const Bytes noise = Noise(150'000);
    EXPECT_EQ(CCompressor::Decompress(CCompressor::Compress(noise)), noise);

    const Bytes larger = Repeated(1, CCompressor::kLargestPlainSize + 1);
    EXPECT_THAT(FailureOf([&] { CCompressor::Decompress(Block(larger, larger.size())); }),
                HasSubstr("larger than the protocol allows"));
    // What the budget cannot afford is refused before it is allocated.
    DecodingBudget budget(CCompressor::kLargestPlainSize);
    LiveMemory::ResetPeak();
    const size_t before = LiveMemory::Now();
    EXPECT_THAT(FailureOf([&] { CCompressor::Decompress(densest, budget); }), HasSubstr("more memory than"));
    EXPECT_LT(LiveMemory::Peak() - before, 4096u);
}

/// The news of a login as the stand-in server tells it to a player who owns much and takes part in everything,
/// without its answer.
std::vector<EncodedRecord> LoginPush() {
    struct Recorder final : sandbox::Session {
        EPeerID PeerID() const override { return EPeerID{1}; }
        void Send(EncodedRecord record) override { sent.push_back(std::move(record)); }
        void Reject() override {}

        std::vector<EncodedRecord> sent;
    };
    const SteppedClock clock;
    sandbox::Sandbox servers({.contentFolder = ContentFolder()}, Settings::FromFile(ContentFolder() / "settings.json"),
                             clock);
    sandbox::Player player = sandbox::Player::Create(servers.game.GetRealm());
    sandbox::FinishTutorial(player);
    player.MakeVeteran();
    player.MakeTackleOwner();
    sandbox::MakeQuestTaker(player);
    sandbox::PrepareEvents(player);
    player.MakeShopper();
    player.OpenShopOffers();
    player.MakePackOwner();
    player.LeaveShopGifts();
    Recorder recorder;
    sandbox::SendNews(recorder, player, nullptr);
    return std::move(recorder.sent);
}

/// A player's profile, whose name is drawn from `names`.
std::shared_ptr<CRankingProfileInfo> Profile(const std::vector<std::string>& names, size_t index) {
    return std::make_shared<CRankingProfileInfo>(
        CRankingProfileInfo{.PID = static_cast<int64_t>(index) + 1000,
                            .Level = static_cast<int32_t>(index % 60),
                            .Name = names[index % names.size()],
                            .CountryCode = "KR",
                            .Platform = EPlatform::GOOGLE,
                            .PlatformID = std::to_string(7'919 * index + 90'001)});
}

GS2CProtocol_SearchTrophyRankingAck TrophyRanking(size_t entries, const std::vector<std::string>& names) {
    GS2CProtocol_SearchTrophyRankingAck ranking;
    for (size_t index = 0; index < entries; ++index) {
        auto& entry = *ranking.RecordInfos.emplace_back(std::make_shared<CTrophyRankingRecordInfo>());
        entry.PID = static_cast<int64_t>(index) + 1000;
        entry.Rank = static_cast<int32_t>(index) + 1;
        entry.Trophy = static_cast<int32_t>(90'000 - 7 * index);
        entry.ProfileInfo = Profile(names, index);
    }
    return ranking;
}

/// A hundred entries with their names, fish and rods, as the masters' board shows them.
GS2CProtocol_SearchMastersRankingAck MastersRanking(const std::vector<std::string>& names) {
    GS2CProtocol_SearchMastersRankingAck ranking;
    for (int32_t rank = 1; rank <= 100; ++rank) {
        auto& entry = *ranking.RecordInfos.emplace_back(std::make_shared<CMastersRankingRecordInfo>());
        entry.PID = 5000 + rank;
        entry.Rank = rank;
        entry.Point = 100'000 / rank;
        entry.ProfileInfo = Profile(names, rank);
        for (int32_t fish = 0; fish < 5; ++fish) {
            auto& caught = *entry.FishInfos.emplace_back(std::make_shared<CMastersRankingFishInfo>());
            caught.FishID = 100 + (rank * 7 + fish) % 40;
            caught.Point = 300 + rank * fish;
            caught.StarCnt = static_cast<uint8_t>(fish % 4);
            caught.HookEquipInfo = std::make_shared<CHookEquipInfo>();
            caught.HookEquipInfo->ID = rank % 9;
            caught.HookEquipInfo->Level = static_cast<uint8_t>(1 + fish);
            for (int32_t addOn = 0; addOn < fish; ++addOn) {
                caught.HookEquipInfo->AddOnInfos.push_back(std::make_shared<CHookEquipAddOnInfo>(
                    static_cast<uint8_t>(addOn + 1), static_cast<uint8_t>(addOn * 3), rank * addOn));
            }
        }
    }
    ranking.MyRecordInfo = ranking.RecordInfos[41];
    return ranking;
}

/// The best catches of a season, of a few kinds of fish on the same few rods.
GS2CProtocol_NotifyFishInfo Catches(int32_t count) {
    GS2CProtocol_NotifyFishInfo catches;
    for (int32_t index = 0; index < count; ++index) {
        auto& caught = *catches.FishInfos.emplace_back(std::make_shared<CPlayerFishInfo>());
        caught.FishID = 100 + index % 12;
        caught.BestPoint = 500 + 25 * (index % 8);
        caught.BestStarCnt = static_cast<uint8_t>(index % 4);
        caught.HookEquipInfo = std::make_shared<CHookEquipInfo>();
        caught.HookEquipInfo->ID = 1 + index % 3;
        caught.HookEquipInfo->Level = 5;
        caught.HookEquipInfo->FishID = caught.FishID;
        for (uint8_t addOn = 1; addOn <= 2; ++addOn) {
            caught.HookEquipInfo->AddOnInfos.push_back(std::make_shared<CHookEquipAddOnInfo>(addOn, addOn, 10 * addOn));
        }
    }
    return catches;
}

/// Texts that hardly compress.
std::vector<std::string> NoisyNames(size_t count) {
    std::mt19937 random(11);
    std::vector<std::string> names(count);
    for (std::string& name : names) {
        for (int i = 0; i < 200; ++i) name.push_back(static_cast<char>('!' + random() % 90));
    }
    return names;
}

/// What honest servers send compresses at any ratio, and decodes whole within its frame's budget.
TEST(Bounds, EveryHonestMessageDecodesWholeWhateverItsCompressionRatio) {
    struct Case {
        const char* what;
        std::vector<EncodedRecord> records;
    };
    const std::vector<std::string> names = {"Haneul of the northern lakes", "바다낚시왕 of the harbour club",
                                            "Minjun, who fishes by the river", "Seo-yeon and her golden rod"};
    // The progress of a few quests, which grows by one every `steps` notices.
    const auto notices = [](int32_t steps) {
        std::vector<EncodedRecord> records;
        for (int32_t index = 0; index < 4'500; ++index) {
            GS2CProtocol_NotifyQuestProgress progress;
            progress.QuestList.push_back(
                std::make_shared<CPlayerQuest>(CPlayerQuest{.QuestID = 300 + index % 5, .Value = index / steps}));
            records.emplace_back(progress);
        }
        return records;
    };
    const Case cases[] = {
        {"a ranking whose texts do not compress", {TrophyRanking(400, NoisyNames(400))}},
        {"a ranking of a hundred entries", {MastersRanking(names), GS2CProtocol_DrawEquipAddOnAck{.DrawValue = 1}}},
        {"a login push", LoginPush()},
        {"a long list of records with repeated texts", {TrophyRanking(2'000, names), TrophyRanking(10, names)}},
        {"a long list of catches", {Catches(3'000), GS2CProtocol_DrawEquipAddOnAck{.DrawValue = 2}}},
        {"a bulk of many notices", notices(10)},
        {"a bulk of many notices that hardly change", notices(200)},
        {"a bulk of the same notice many times", std::vector<EncodedRecord>(6'000, GS2CProtocol_DrawEquipAddOnAck{})},
    };
    double least = 1000;
    double most = 0;
    for (const Case& each : cases) {
        const Bytes frame = BulkFrame(each.records);
        const size_t dataSize = frame.size() - CMessage::CHeader::Size - sizeof(int32_t);
        ByteReader header(ByteView(frame).last(dataSize));
        const bool compressed = CMessage(frame).Option() == CMessage::EOption::Compress;
        const size_t plainSize = compressed ? header.Read<uint32_t>() : dataSize;
        const size_t storedSize = compressed ? header.Read<uint32_t>() : dataSize;
        const double ratio = static_cast<double>(plainSize) / static_cast<double>(std::min(plainSize, storedSize));
        least = std::min(least, ratio);
        most = std::max(most, ratio);
        SCOPED_TRACE(fmt::format("{}: {} bytes at a ratio of {:.1f}", each.what, plainSize, ratio));
        ASSERT_LE(plainSize, 255u * 1024);

        LiveMemory::ResetPeak();
        const size_t before = LiveMemory::Now();
        EXPECT_EQ(FailureOf([&] { Decode(frame); }), "");
        EXPECT_LT(LiveMemory::Peak() - before, DecodingBudget::For(frame.size()));
        std::vector<Bytes> decoded;
        EXPECT_EQ(FailureOf([&] { decoded = Reencoded(frame); }), "");
        ASSERT_EQ(decoded.size(), each.records.size());
        for (size_t index = 0; index < decoded.size(); ++index) {
            EXPECT_EQ(decoded[index], each.records[index].body) << index;
        }
    }
    EXPECT_LT(least, 1.2);
    EXPECT_GT(most, 90);
}

TEST(Bounds, AFrameLargerThanTheProtocolAllowsIsRefused) {
    EXPECT_THAT(FailureOf([] { CMessage(Bytes(kLargestFrameSize + 1)); }), HasSubstr("larger than the protocol"));
    EXPECT_NO_THROW(CMessage(Bytes(kLargestFrameSize)));
}

/// Frames that cost the most memory that a frame may: lists of absent records, which take a byte each, the densest
/// compressed bulks of them, zeros that make present records, and lists in maps.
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
    // Quests by day: each day's list of absent quests.
    const Bytes quests = [] {
        ByteWriter writer;
        writer.Write(uint8_t{0});
        writer.Write(int64_t{0});
        writer.Write(int32_t{15'000});
        for (int32_t day = 0; day < 15'000; ++day) {
            writer.Write(day);
            writer.Write(int32_t{12});
            writer.Append(Repeated(1, 12));
        }
        return std::move(writer).Finish();
    }();

    const auto bulkOf = [](EProtocolID id, ByteView body, size_t frames) {
        CPData_NotifyMessages bulk;
        bulk.Datas.assign(frames, Frame(id, body));
        return CBinaryConverter::Serialize(bulk);
    };
    const auto packed = [](ByteView bulk) {
        return Frame(BulkProtocol::NotifyMessages, Block(bulk, bulk.size()), true);
    };
    const Bytes smallAbsent = battleOf(2'000, Repeated(1, 2'000));
    const Bytes bulk = bulkOf(GS2CProtocol::NotifyStartBattleInfo, smallAbsent, 100);
    const Bytes frames[] = {
        Frame(GS2CProtocol::NotifyStartBattleInfo, absent),
        Frame(GS2CProtocol::NotifyStartBattleInfo, present),
        Frame(GS2CProtocol::NotifyMapInfo, maps),
        Frame(GS2CProtocol::NotifyQuestInfo, quests),
        Frame(BulkProtocol::NotifyMessages, bulk),
        packed(bulk),
        packed(bulkOf(GS2CProtocol::NotifyStartBattleInfo, battleOf(300'000, Repeated(1, 300'000)), 1)),
        packed(bulkOf(GS2CProtocol::NotifyMapInfo, ListBody(75'000, Repeated(0, 300'000)), 1)),
        packed(bulkOf(GS2CProtocol::NotifyQuestInfo, quests, 1)),
        packed(ListBody(0xffff, Repeated(0, CCompressor::kLargestPlainSize - 5))),
        Frame(BulkProtocol::NotifyMessages, Block(bulkOf(GS2CProtocol::NotifyStartBattleInfo, smallAbsent, 5), 0),
              true),
    };
    for (const Bytes& frame : frames) {
        LiveMemory::ResetPeak();
        const size_t before = LiveMemory::Now();
        const std::string failure = FailureOf([&] { Decode(frame); });
        const size_t used = LiveMemory::Peak() - before;
        EXPECT_LT(used, DecodingBudget::For(frame.size())) << frame.size() << " bytes: " << failure;
    }
    EXPECT_EQ(FailureOf([&] { Decode(frames[5]); }), "") << "a dense bulk of small frames decodes";
    EXPECT_THAT(FailureOf([&] { Decode(frames[6]); }), HasSubstr("more memory than its size allows"));
}

}  // namespace
