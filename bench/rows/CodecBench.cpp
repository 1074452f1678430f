/*
 * Builds one masters ranking twice, as the game's own message and as a Protocol Buffers twin, and
 * races the two codecs on it. The builders work from the inside out: each entry makes its fish,
 * and each fish its rod with add-ons, filling both sides in the same statement. Both are
 * serialized once before the races, so that decoding starts from finished bytes.
 */
#include "bench/rows/CodecBench.h"

#include <benchmark/benchmark.h>
#include <ranking.pb.h>

#include "messages/RankingMessages.h"
#include "net/wire/CBinaryConverter.h"

namespace {

// With the two counts below, a ranking holds 100 * 6 = 600 fish and 600 * 3 = 1800 add-ons.
constexpr int kEntries = 100;
constexpr int kFishPerEntry = 6;
constexpr uint8_t kAddOnsPerFish = 3;
constexpr double kEncodeTarget = 0.2;
constexpr double kDecodeTarget = 0.4;

// Each of these makes our record and fills `twin` with the same values.

std::shared_ptr<CMastersRankingFishInfo> MakeFish(int number, yardstick::Fish& twin) {
    auto fish = std::make_shared<CMastersRankingFishInfo>();
    // The twin takes the value of the assignment, which is what our field holds after any
    // conversion, so the two sides cannot drift apart.
    twin.set_fish_id(fish->FishID = 1000 + number);
    twin.set_point(fish->Point = 50'000 + number);
    twin.set_stars(fish->StarCnt = 3);
    CHookEquipInfo& rod = *(fish->HookEquipInfo = std::make_shared<CHookEquipInfo>());
    twin.mutable_rod()->set_id(rod.ID = 12);
    twin.mutable_rod()->set_level(rod.Level = 5);
    twin.mutable_rod()->set_fish_id(rod.FishID = fish->FishID);
    for (uint8_t id = 1; id <= kAddOnsPerFish; ++id) {
        CHookEquipAddOnInfo& addOn = *rod.AddOnInfos.emplace_back(std::make_shared<CHookEquipAddOnInfo>());
        yardstick::AddOn& addOnTwin = *twin.mutable_rod()->add_add_ons();
        addOnTwin.set_level(addOn.Level = 2);
        addOnTwin.set_id(addOn.ID = id);
        // Add-ons 1, 2 and 3 get the values 150, 300 and 450.
        addOnTwin.set_value(addOn.Value = 150 * id);
    }
    return fish;
}

std::shared_ptr<CMastersRankingRecordInfo> MakeEntry(int rank, yardstick::Entry& twin) {
    auto entry = std::make_shared<CMastersRankingRecordInfo>();
    // Past the 32-bit range: rank 1 gets 5,000,000,001, which the platform id below repeats as
    // text.
    twin.set_pid(entry->PID = 5'000'000'000 + rank);
    twin.set_rank(entry->Rank = rank);
    // Points fall as the rank number grows, from 899,999 at rank 1 to 899,900 at rank 100.
    twin.set_point(entry->Point = 900'000 - rank);
    CRankingProfileInfo& profile = *(entry->ProfileInfo = std::make_shared<CRankingProfileInfo>());
    twin.mutable_profile()->set_pid(profile.PID = entry->PID);
    twin.mutable_profile()->set_level(profile.Level = 30);
    twin.mutable_profile()->set_name(profile.Name = "Angler " + std::to_string(rank));
    twin.mutable_profile()->set_country(profile.CountryCode = "KR");
    twin.mutable_profile()->set_platform(static_cast<int>(profile.Platform = EPlatform::GUEST));
    twin.mutable_profile()->set_platform_id(profile.PlatformID = std::to_string(entry->PID));
    for (int number = 0; number < kFishPerEntry; ++number)
        entry->FishInfos.push_back(MakeFish(number, *twin.add_fish()));
    return entry;
}

}  // namespace

std::vector<BenchRow> MeasureCodec() {
    using benchmark::DoNotOptimize;
    using Ranking = GS2CProtocol_SearchMastersRankingAck;
    Ranking ranking;
    yardstick::Ranking twin;
    // Ranks start at 1, and the twin owns the entry that add_entries hands out to be filled.
    for (int rank = 1; rank <= kEntries; ++rank) ranking.RecordInfos.push_back(MakeEntry(rank, *twin.add_entries()));
    const Bytes bytes = CBinaryConverter::Serialize(ranking);
    const std::string twinBytes = twin.SerializeAsString();

    return {
        Race(
            "encode a masters ranking (us)", kEncodeTarget,
            [&] { DoNotOptimize(CBinaryConverter::Serialize(ranking)); },
            [&] { DoNotOptimize(twin.SerializeAsString()); }),
        Race(
            "decode a masters ranking (us)", kDecodeTarget,
            [&] { DoNotOptimize(CBinaryConverter::Deserialize<Ranking>(bytes)); },
            [&] { DoNotOptimize(yardstick::Ranking().ParseFromString(twinBytes)); }),
    };
}
