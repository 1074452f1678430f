/*
 * Downloads the packed localisation file through LocalVersionChecker from an in-memory server and
 * checks what reaches the cache folder, the term table and the caller. The fixture loads the file
 * named in the server manifest into the fake client; each test then starts a download and steps
 * the engine clock until the callback has come. A parameterised fixture adds a counting work
 * queue, so the same import runs once on a worker thread and once in place.
 */
#include <nlohmann/json.hpp>

#include "base/WorkerThread.h"
#include "base/files/Files.h"
#include "core/localisation/LocalVersionChecker.h"
#include "core/localisation/Localization.h"
#include "net/HttpClient.h"
#include "tests/support/EngineFixture.h"

namespace {

/// Answers every address at once with the packed localisation file, and counts the requests.
struct LocalisationServer final : HttpClient {
    struct Done final : HttpTransfer {
        bool IsDone() override { return true; }
        float Progress() const override { return 1; }
        HttpResponse& Response() override { return response; }
        HttpResponse response;
    };

    // The address is ignored, so an odd file name still gets status 200 and a full body; a cache
    // that stays empty cannot be blamed on a failed request.
    HttpResponse Fetch(const HttpRequest&) override { return {.status = 200, .body = file}; }
    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
        ++requests;
        auto done = std::make_unique<Done>();
        done->response = Fetch(request);
        return done;
    }

    Bytes file;
    int requests = 0;
};

struct LocalisationDownload : EngineFixture {
    LocalisationDownload() {
        const auto server = ContentFolder() / "server";
        const auto manifest = nlohmann::json::parse(ReadTextFile(server / "manifest.json").value());
        http.file = ReadFile(server / manifest.at("localisation").get<std::string>()).value();
    }

    /// Downloads from `url` and tells whether the callback came, once.
    bool Download(const std::string& url) {
        // The callback writes to this local, so it has to come before the function returns; the
        // second stepped below gives it that time, and a repeated call in it makes the result
        // false.
        int calls = 0;
        LocalVersionChecker::Instance().DownloadLocalFile(url, [&] { ++calls; });
        StepSeconds(1);
        return calls == 1;
    }
    static int CachedFiles(const std::filesystem::path& folder) {
        // A default-made iterator marks the end. Sub-folders count as entries too, but their
        // contents do not.
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }

    // Members are set up before the constructor body, which is why the constructor can already
    // fill http.file.
    LocalisationServer& http = world.Emplace<HttpClient, LocalisationServer>();
};

/// Hands each job on to the queue of one road, and counts them.
struct CountedWork final : WorkQueue {
    explicit CountedWork(std::unique_ptr<WorkQueue> road) : road(std::move(road)) {}
    void Post(std::function<void()> job) override {
        ++jobs;
        road->Post(std::move(job));
    }

    std::unique_ptr<WorkQueue> road;
    int jobs = 0;
};

/// The game unpacks on a worker thread, a play-through on the stepped clock in place.
struct ImportRoad : LocalisationDownload, testing::WithParamInterface<bool> {
    static std::unique_ptr<WorkQueue> Road(bool onWorker) {
        if (onWorker) return std::make_unique<WorkerThread>();
        return std::make_unique<InPlaceWork>();
    }

    CountedWork& counted = world.Emplace<WorkQueue, CountedWork>(Road(GetParam()));
};

TEST_F(LocalisationDownload, AFileIsFetchedOnceAndANameThatIsNoPlainFileIsNeverCached) {
    const auto& cache = folders.cache;
    ASSERT_TRUE(Download("http://server/files/Terms_7.zip"));
    ASSERT_TRUE(Download("http://server/files/Terms_7.zip"));
    EXPECT_EQ(http.requests, 1) << "the second start reads the cache";
    EXPECT_TRUE(std::filesystem::exists(cache / "Terms_7.zip"));

    int imports = 0;
    Localization::Instance().Changed.Add([&] { ++imports; });
    for (const char* unsafe : {"http://server/files/..", "http://server/files/", "http://server/files/."}) {
        // The name ".." joined to the cache path would point at its parent, so both folders are
        // counted before and after.
        const int cached = CachedFiles(cache), beside = CachedFiles(cache.parent_path());
        imports = 0;
        ASSERT_TRUE(Download(unsafe)) << unsafe;
        EXPECT_EQ(CachedFiles(cache), cached) << unsafe;
        EXPECT_EQ(CachedFiles(cache.parent_path()), beside) << unsafe;
        EXPECT_GT(imports, 0) << unsafe << " is still imported, from memory";
    }
    // One request from the first cached name plus one for each of the three names without a cache
    // file makes 4.
    EXPECT_EQ(http.requests, 4) << "without a cache every start downloads";
}

TEST_P(ImportRoad, TheTermsAreUnpackedWhereTheWorldSaysAndImportedBeforeTheOneCallback) {
    int imports = 0, calls = 0, importsAtCallback = 0;
    Localization::Instance().Changed.Add([&] { ++imports; });
    LocalVersionChecker::Instance().DownloadLocalFile("http://server/files/Terms_8.zip", [&] {
        // The number is taken inside the callback: an import that came later would leave it at 0.
        importsAtCallback = imports;
        ++calls;
    });
    // The worker's pace is the machine's, so the frames are only a bound.
    constexpr float kPatienceSeconds = 600;
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }, kPatienceSeconds));
    // Another second gives a wrongly repeated callback the chance to show up.
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(counted.jobs, 1);
    EXPECT_GT(importsAtCallback, 0);
}

INSTANTIATE_TEST_SUITE_P(, ImportRoad, testing::Bool(),
                         [](const auto& road) { return road.param ? "OnAWorker" : "InPlace"; });

}  // namespace
