/*
 * Races a full load of the fish table against two baselines: merely extracting the same archive,
 * and loading one with a tenth of the rows. The first shows what parsing adds to unzipping, the
 * second whether the time grows in step with the rows. Both archives are built beforehand, outside
 * the timed work.
 */
#include "bench/rows/TableBench.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "net/files/CFileCompressor.h"
#include "net/files/Zip.h"
#include "refdata/tables/CReferenceManager.h"

namespace {

constexpr int kRows = 100'000;
constexpr int kGrowth = 10;
constexpr double kLoadTarget = 1.5;
// Ten times the rows would take ten times as long if growth were linear, so this leaves a fifth
// more.
constexpr double kGrowthTarget = 12;
/// A load of the larger archive takes about a second, so fewer turns than the codec's do.
constexpr int kTurns = 5;
const std::string kPassword = "bench-password-here!";

/// An archive of fish rows with the sizes of real ones.
Bytes FishArchive(int rows) {
    std::string text;
    for (int id = 1; id <= rows; ++id) {
        // The mark stands between rows only: row 1 is
        // "1;Fish_000001;Fish_000001_Name;2;2;1;101;201;1001;2", and "##" comes before row 2.
        if (id > 1) text += "##";
        text += fmt::format("{0};Fish_{0:06};Fish_{0:06}_Name;{1};{2};1;{3};{4};{5};{6}", id, id % 3 + 1, id % 5 + 1,
                            100 + id % 7, 200 + id % 900, 1000 + id % 4000, id % 3 + 1);
    }
    const std::vector<ZipEntry> entries{{"RefFish.ref", ToBytes(text)}};
    return WriteZip(entries, kPassword);
}

}  // namespace

std::vector<BenchRow> MeasureTables() {
    using benchmark::DoNotOptimize;
    const Bytes archive = FishArchive(kRows);
    const Bytes larger = FishArchive(kRows * kGrowth);
    // The returned load keeps a reference to the archive, which must outlive the race.
    const auto load = [](const Bytes& bytes) {
        return [&bytes] {
            CReferenceManager tables;
            if (!tables.Load(bytes, kPassword)) throw std::runtime_error("the bench archive does not load");
            DoNotOptimize(tables.GetRefFishs().size());
        };
    };
    const auto unzip = [&archive] {
        CFileCompressor::Texts texts;
        DoNotOptimize(CFileCompressor(kPassword).ExtractToDataStrings(archive, texts));
    };

    return {
        Race(fmt::format("load {} table rows (us)", kRows), kLoadTarget, load(archive), unzip, kTurns, 1),
        Race(fmt::format("load {} rows, against {} (us)", kRows * kGrowth, kRows), kGrowthTarget, load(larger),
             load(archive), kTurns, 1),
    };
}
