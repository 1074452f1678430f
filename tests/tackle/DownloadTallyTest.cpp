#include <gtest/gtest.h>

#include "views/DownloadTally.h"

namespace {

struct Report {
    const char* bundle;
    float progress;
};

/// A map tab reports its choice exactly once per tap, when the bundles that this tap queued have all arrived.
TEST(DownloadTally, ReportsTheEndOnceForEachStart) {
    struct Case {
        const char* what;
        int queued;
        std::vector<Report> reports;
        int completions;
        float fill;
    };
    const Case cases[] = {
        {"three bundles advance by thirds", 3, {{"a", 0.5f}, {"a", 1}, {"b", 1}, {"c", 1}}, 1, 1},
        {"a bundle that reports twice counts once", 2, {{"a", 1}, {"a", 1}}, 0, 0.5f},
        {"nothing is reported after the end", 1, {{"a", 1}, {"b", 1}, {"a", 1}}, 1, 1},
        {"half of the second of two", 2, {{"a", 1}, {"b", 0.5f}}, 0, 0.75f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        DownloadTally tally;
        tally.Start(each.queued);
        int completions = 0;
        for (const Report& report : each.reports) completions += tally.Report(report.bundle, report.progress);
        EXPECT_EQ(completions, each.completions);
        EXPECT_FLOAT_EQ(tally.Fill(), each.fill);
    }
}

TEST(DownloadTally, ATapDuringADownloadStartsTheCountAgain) {
    DownloadTally tally;
    tally.Start(2);
    EXPECT_FALSE(tally.Report("a", 1));
    // The second tap finds "a" cached and queues "b" alone; the first tap's callbacks still report.
    tally.Start(1);
    EXPECT_FALSE(tally.Report("a", 1));
    EXPECT_TRUE(tally.Report("b", 1));
    EXPECT_FALSE(tally.Report("b", 1));
    // A later download on the same tab is counted from nothing.
    tally.Start(1);
    EXPECT_TRUE(tally.Report("a", 1));
}

}  // namespace
