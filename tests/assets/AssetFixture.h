/*
 * Gives asset tests a device folder and a web server that both outlive a restart of the game.
 * Restart replaces the world and registers its services again, while cached files, served files,
 * outages and stalls carry over. Tests then advance frames with Step, which lets transfers finish,
 * and TearDown fails a test that leaves scene faults behind.
 */
#pragma once

#include <set>

#include <gmock/gmock.h>

#include "assets/AssetComponents.h"
#include "assets/AssetManager.h"
#include "assets/BuiltInContent.h"
#include "base/files/TemporaryFolder.h"
#include "base/files/UserFolders.h"
#include "engine/content/AssetDecoders.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentModule.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "net/HttpClient.h"
#include "tests/support/MemorySource.h"

/// A server of fixed files whose answers take a few frames.
struct FakeHttp final : HttpClient {
    struct Transfer final : HttpTransfer {
        // The third poll is the first to report completion, as polls must exceed 2. A stalled
        // transfer stops at the first operand and does not even count its polls.
        bool IsDone() override { return !stalled && ++polls > 2; }
        float Progress() const override { return 0.5f; }
        HttpResponse& Response() override { return response; }

        HttpResponse response;
        int polls = 0;
        bool stalled = false;
    };

    HttpResponse Fetch(const HttpRequest& request) override {
        requests.push_back(request.url.substr(request.url.rfind('/') + 1));
        // The count is compared before it drops, so 7 refuses seven requests and lets the eighth
        // through. An address without an entry starts at 0 and passes.
        if (outages[request.url]-- > 0) return {.status = 503, .error = "unavailable"};
        if (!files.contains(request.url)) return {.status = 404, .error = "not found"};
        return {.status = 200, .body = files[request.url]};
    }
    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
        auto transfer = std::make_unique<Transfer>();
        // The answer is settled at the start, so later changes to the served files do not reach a
        // transfer under way.
        transfer->response = Fetch(request);
        transfer->stalled = stalls.contains(request.url);
        started.push_back(request);
        return transfer;
    }

    std::map<std::string, Bytes> files;
    /// How many more requests for an address fail.
    std::map<std::string, int> outages;
    /// The file names asked for in this run.
    std::vector<std::string> requests;
    /// Addresses whose transfers never end.
    std::set<std::string> stalls;
    /// The requests started in this run, whole.
    std::vector<HttpRequest> started;
};

/// Runs of the game that share one device and one server.
class AssetFixture : public testing::Test {
protected:
    static constexpr std::string_view kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";

    AssetFixture() { Restart(); }

    void Restart() {
        world.reset();
        world.emplace();
        http->requests.clear();
        http->started.clear();
        world->Provide<HttpClient>(http);
        world->Emplace<UserFolders>(UserFolders::Locate("fishing", folder.Path())).Prepare();
        world->Emplace<BuiltInContent>(Streaming());
        world->Emplace<AssetLibrary>(resources);
        RegisterContent();
        RegisterAssetComponents(ComponentRegistry::Instance());
        AssetDecoders::Instance().Add({Texture::kKind, ".svg", [](const std::string&, ByteView svg, AssetLibrary&) {
                                           return Texture::Decode(svg);
                                       }});
        Scene::Instance().Faulted.Add([this](const std::string& fault) { faults.push_back(fault); });
    }

    // A test that expects faults must take them out of the list before it ends.
    void TearDown() override { EXPECT_THAT(faults, testing::IsEmpty()); }

    std::filesystem::path Streaming() const { return folder.Path() / "streaming"; }
    static void Step(int frames = 30) {
        for (int i = 0; i < frames; ++i) Scene::Instance().Step();
    }

    TemporaryFolder folder;
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
    std::shared_ptr<MemorySource> resources = std::make_shared<MemorySource>();
    std::vector<std::string> faults;
    // Declared last so that it is destroyed first, while the fault list that its handler writes to
    // still exists.
    std::optional<World> world;
};
