#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/WorkerThread.h"
#include "base/World.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/files/StorageWatch.h"
#include "base/files/TemporaryFolder.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Rounding.h"
#include "base/time/DateTime.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Format, WritesEveryStyle) {
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{1}{0}", "a", 2, "unused"), "2a"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{0} {1}", 0.1f, 1e7), "0.1 10000000"},
        {Format("{0:F1} {1:F1} {2:F0}", 0.25, -0.04f, 99.5), "0.3 0.0 100"},
        {Format("{0:D2}:{1:000} {2:D3}", 5, 42, -7), "05:042 -007"},
        {Format("{0:n0} {1:#,##0} {2:#,##0}", 1234567, -1000, 0), "1,234,567 -1,000 0"},
        {Format("{0:0.##} {1:0.##} {2:0.##}", 1.0, 1.005f, 2.5), "1 1.01 2.5"},
        {Format("[{0,3}][{0,-3}] {1:X2}", 7, 10), "[  7][7  ] 0A"},
        {Format(Culture::Named("de"), "{0:N1}", 1234.5), "1.234,5"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{0:D2}", "{0,99999}"})
        EXPECT_THROW(Format(bad, 1.5), FormatError);
}

TEST(Numbers, ParseStrictlyAndRoundHalfToEven) {
    EXPECT_EQ(ParseNumber<int>("+12"), 12);
    for (const char* bad : {"", " 1", "1,5", "1.5x", "+-1", "inf", "nan"}) EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
    EXPECT_FALSE(ParseNumber<uint8_t>("256"));
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(NAN), RoundToInt(1e30)}),
                ElementsAre(0, 2, -2, 0, INT_MAX));
}

TEST(DateTime, SpansTheWholeCalendarAndStopsAtItsEnds) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e18).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime().AddSeconds(-1).Ticks(), 0);
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59")->AddMinutes(1), DateTime(2024, 3, 1));
    EXPECT_FALSE(DateTime::Parse("2023-02-29"));
    EXPECT_EQ(DateTime(2026, 12, 26).DayOfWeek(), 6);
    const TimeSpan span = TimeSpan::FromSeconds(-90061);
    EXPECT_THAT((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}), ElementsAre(-1, -1, -1, -1));
}

TEST(OrderedMap, KeepsInsertionOrderThroughEraseAndCopy) {
    OrderedMap<int, char> map{{3, 'a'}, {1, 'b'}, {2, 'c'}};
    map.erase(3);
    map[3] = 'd';
    const auto copy = map;
    map.clear();
    EXPECT_THAT(copy, ElementsAre(std::pair(1, 'b'), std::pair(2, 'c'), std::pair(3, 'd')));
    EXPECT_EQ(*copy.Find(2), 'c');
}

TEST(Random, RepeatsWithItsSeedAndToleratesSwappedEnds) {
    Random first(7), second(7);
    for (int i = 0; i < 100; ++i) {
        const float value = first.Range(4.0f, 2.0f);
        EXPECT_EQ(value, second.Range(4.0f, 2.0f));
        EXPECT_TRUE(value >= 2 && value <= 4);
    }
    EXPECT_EQ(first.Range(5, 5), 5);
}

namespace {

struct Listener : Tracked {
    Listener(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void Hear() { heard += mark; }

    std::string& heard;
    char mark;
};

}  // namespace

TEST(Event, SurvivesChangesDuringARaiseAndSkipsWhoIsGone) {
    std::string heard;
    auto event = std::make_unique<Event<int>>();
    Listener a(heard, 'a'), late(heard, 'l');
    auto doomed = std::make_unique<Listener>(heard, 'd');
    event->Add(&a, &Listener::Hear);
    event->Add([&](int depth) {
        doomed.reset();
        event->Remove(&a, &Listener::Hear);
        event->Add(&late, &Listener::Hear);
        if (depth == 0) (*event)(1);
        if (depth == 0) event.reset();
    });
    event->Add(doomed.get(), &Listener::Hear);
    (*event)(0);
    EXPECT_EQ(heard, "al");
}

TEST(World, GivesEachWorldItsOwnSingletons) {
    struct Counter : Singleton<Counter> {
        int value = 0;
    };
    World outer;
    Counter::Instance().value = 1;
    {
        World inner;
        EXPECT_EQ(Counter::Instance().value, 0);
    }
    EXPECT_EQ(Counter::Instance().value, 1);
    EXPECT_THAT([] { Service<Random>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Random")));
}

TEST(WorkQueue, AWorkerTakesJobsInOrderBehindTheCallerAndInPlaceWorkRunsAtOnce) {
    struct Seen {
        std::thread::id thread;
        int niceness;
    };
    const auto see = [] { return Seen{std::this_thread::get_id(), getpriority(PRIO_PROCESS, gettid())}; };
    const Seen caller = see();

    WorkerThread worker;
    std::vector<int> order;  // Written by the worker only, and read once its last job is done.
    auto first = worker.Run([&] {
        order.push_back(1);
        return see();
    });
    auto failing = worker.Run([&]() -> int {
        order.push_back(2);
        throw std::runtime_error("unreadable");
    });
    auto last = worker.Run([&] { order.push_back(3); });
    const Seen seen = first.get();
    EXPECT_NE(seen.thread, caller.thread);
    EXPECT_GT(seen.niceness, caller.niceness) << "the worker gives way to the frames";
    EXPECT_THROW(failing.get(), std::runtime_error);
    last.get();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));

    InPlaceWork inPlace;
    auto here = inPlace.Run(see);
    ASSERT_EQ(here.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(here.get().thread, caller.thread);
}

TEST(Files, NamesCannotLeaveTheirFolder) {
    for (const char* bad : {"", "/etc", "..", "a/../..", "a\\..\\b"}) EXPECT_FALSE(StaysInsideFolder(bad)) << bad;
    EXPECT_TRUE(StaysInsideFolder("a/b..c"));
    EXPECT_FALSE(IsPlainFileName("a/b"));
}

// The disk refuses every byte while the file-size limit is 0, as a full one does; in a child, so that nothing else of
// the tests meets the limit.
TEST(FilesDeathTest, AFullDiskKeepsTheOldFileAndTellsTheWatchOnceUntilItTakesTheFileAgain) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    ASSERT_FALSE(WriteFileSafely(file, AsBytes("old")));
    const auto fillAndFree = [&] {
        World world;
        std::vector<bool> told;
        StorageWatch::Instance().Failed.Add([&](const std::error_code& error) {
            told.push_back(StorageWatch::IsFull(error));
            StorageWatch::Instance().MarkTold();
        });
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit full{0, limit.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool failed = WriteFileSafely(file, AsBytes("new and longer")) && WriteFileSafely(file, AsBytes("again"));
        const bool otherDiskQuiet = !WriteFileSafely(folder.Path() / "empty", {}) && told.size() == 1;
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool kept = ReadTextFile(file) == "old" && !std::filesystem::exists(file.string() + ".partial");
        // Once the disk takes the file again, the next failure is news again.
        const bool freed = !WriteFileSafely(file, AsBytes("new"));
        setrlimit(RLIMIT_FSIZE, &full);
        (void)WriteFileSafely(file, AsBytes("newer"));
        std::exit(failed && otherDiskQuiet && kept && freed && told == std::vector{true, true} ? 0 : 1);
    };
    EXPECT_EXIT(fillAndFree(), testing::ExitedWithCode(0), "");
}

TEST(Settings, OverridesAreCheckedAgainstTheDefaults) {
    const TemporaryFolder folder;
    const auto write = [&](const char* name, std::string_view text) {
        EXPECT_FALSE(WriteFileSafely(folder.Path() / name, AsBytes(text)));
        return folder.Path() / name;
    };
    Settings settings = Settings::FromFile(write("defaults.json", R"({"net": {"port": 1, "host": "a"}})"));
    settings.OverrideFromFile(write("user.json", R"({"net": {"port": 2}})"));
    settings.Override("net.host", "7");
    EXPECT_EQ(settings.Integer("net.port"), 2);
    EXPECT_EQ(settings.Text("net.host"), "7");

    const std::pair<const char*, const char*> faults[] = {
        {R"({"net": {"port": "x"}})", "bad.json: \"net.port\" must be a number"},
        {R"({"nett": 1})", "bad.json: \"nett\" is not a setting"},
        {"{\n\"net\": }", "bad.json:2:"},
        {R"({"net": {"port": 1e811}})", "bad.json: holds a number too large to read"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { settings.OverrideFromFile(write("bad.json", fault.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}
