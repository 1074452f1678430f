#include "assets/VersionManager.h"
#include "assets/WWWManager.h"
#include "tests/assets/AssetFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DataFiles : public AssetFixture {
protected:
    DataFiles() {
        resources->files["Android.txt"] = "15,30\n";
        EXPECT_FALSE(WriteFileSafely(Streaming() / "15.refs", AsBytes("tables 15")));
        EXPECT_FALSE(WriteFileSafely(Streaming() / "Android/30.av", AsBytes("list 30")));
        http->files = {{"http://s/16.refs", ToBytes("tables 16")}, {"http://s/40.av", ToBytes("list 40")}};
    }

    /// What the handlers of one pass hear.
    std::vector<std::string> Pass(const std::string& archive = "http://s/16.refs",
                                  const std::string& list = "http://s/40.av") {
        std::vector<std::string> heard;
        const auto take = [&](std::string text) { return heard.emplace_back(std::move(text)) != "damaged"; };
        VersionManager::Instance().LoadResourceData(
            1, archive, list, [&](ByteView bytes) { return take(std::string(AsText(bytes))); },
            [&](bool attached, ByteView bytes) {
                return take((attached ? "built-in " : "") + std::string(AsText(bytes)));
            },
            [&](bool success) { take(success ? "done" : "failed"); });
        Step();
        return heard;
    }

    const std::vector<std::string> whole{"tables 16", "built-in list 30", "list 40", "done"};
};

TEST_F(DataFiles, OnlyTheFirstStartDownloads) {
    http->outages["http://s/16.refs"] = 1;
    EXPECT_EQ(Pass(), whole);
    EXPECT_THAT(http->requests, ElementsAre("16.refs", "16.refs", "40.av"));
    Restart();
    EXPECT_EQ(Pass(), whole);
    EXPECT_THAT(http->requests, IsEmpty());
}

TEST_F(DataFiles, BuiltInVersionsNeedNoServer) {
    EXPECT_THAT(Pass("", ""), ElementsAre("tables 15", "built-in list 30", "done"));
    EXPECT_THAT(Pass("http://s/15.refs", "http://s/30.av"), ElementsAre("tables 15", "built-in list 30", "done"));
    EXPECT_THAT(http->requests, IsEmpty());
}

TEST_F(DataFiles, WhatAFailedPassLeftIsServedFirst) {
    http->outages["http://s/16.refs"] = 2;
    EXPECT_THAT(Pass(), ElementsAre("failed"));
    EXPECT_THAT(Pass("", "http://s/none.av"), ElementsAre("built-in list 30", "list 40", "tables 15", "done"));
}

TEST_F(DataFiles, ADamagedOrHalfWrittenCacheFileIsFetchedAgainInTheSamePass) {
    ASSERT_FALSE(WriteFileSafely(VersionManager::GetVersionFilePath() / "16.refs", AsBytes("damaged")));
    ASSERT_FALSE(WriteFileSafely(VersionManager::GetVersionFilePath() / "40.av.partial", AsBytes("li")));
    EXPECT_THAT(Pass(), ElementsAre("damaged", "tables 16", "built-in list 30", "list 40", "done"));
    Restart();
    EXPECT_EQ(Pass(), whole);
}

TEST_F(DataFiles, AMissingOrDamagedDownloadFailsOnlyItsOwnPass) {
    struct Case {
        const char* url;
        std::optional<std::string> served;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"http://s/16.refs", std::nullopt, {"failed"}},
        {"http://s/16.refs", "damaged", {"damaged", "failed"}},
        {"http://s/40.av", std::nullopt, {"tables 16", "built-in list 30", "failed"}},
        {"http://s/40.av", "damaged", {"tables 16", "built-in list 30", "damaged", "failed"}},
    };
    for (const auto& [url, served, heard] : cases) {
        const Bytes good = http->files.at(url);
        if (served) {
            http->files[url] = ToBytes(*served);
        } else {
            http->files.erase(url);
        }
        EXPECT_EQ(Pass(), heard) << url;
        http->files[url] = good;
        Restart();
        EXPECT_EQ(Pass(), whole) << url;
        std::filesystem::remove_all(VersionManager::GetVersionFilePath());
        Restart();
    }
}

using Pictures = AssetFixture;

TEST_F(Pictures, ComeByPriorityThenInOrderUntilStopped) {
    http->files["http://s/a.svg"] = ToBytes(kPicture);
    std::vector<std::string> heard;
    const auto note = [&](const WWWManager::WWWObject& done) {
        heard.push_back(done.privateKey + (done.Texture() ? "" : " failed"));
    };
    WWWManager& manager = WWWManager::Instance();
    manager.LoadWWWAsync("http://s/a.svg", note);
    manager.LoadWWWAsync("file://" + std::filesystem::absolute("README.md").string(), note);
    manager.LoadWWWAsync({.wwwPath = "http://s/urgent", .onCallback = note, .priority = 5});
    Step();
    EXPECT_THAT(heard, ElementsAre("urgent failed", "a.svg", "README.md failed"));

    heard.clear();
    for (int i = 0; i < 3; ++i) manager.LoadWWWAsync("http://s/a.svg", note);
    Step(3);
    manager.StopAllLoadWWW();
    Step();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Pictures, AKeptDownloadComesFromMemoryOrTheCacheWithoutAskingAgain) {
    http->files["http://s/a.svg"] = ToBytes(kPicture);
    std::vector<std::string> heard;
    const auto note = [&](const WWWManager::WWWObject& done) { heard.push_back(done.Texture() ? "picture" : "none"); };
    const auto load = [&](bool isMemory, bool isSaveFile) {
        WWWManager::Instance().LoadWWWAsync(
            {.wwwPath = "http://s/a.svg", .onCallback = note, .isSaveFile = isSaveFile, .isMemory = isMemory});
        Step();
    };
    load(true, false);
    load(true, false);
    EXPECT_THAT(http->requests, ElementsAre("a.svg")) << "the second comes from memory";
    EXPECT_TRUE(WWWManager::Instance().IsExistMemory("A.SVG"));
    EXPECT_TRUE(WWWManager::Instance().DeleteWWW("a.svg"));
    EXPECT_FALSE(WWWManager::Instance().IsExistMemory("a.svg"));

    load(false, true);
    Restart();
    http->files.clear();
    load(false, false);
    EXPECT_THAT(http->requests, IsEmpty()) << "the cache file serves the next run";
    EXPECT_THAT(heard, ElementsAre("picture", "picture", "picture", "picture"));

    // Keys come from addresses that the server picks, so one that is no plain file name is never a cache file.
    WWWCache& cache = WWWManager::Instance().Cache();
    EXPECT_FALSE(cache.SaveCache("../escape", AsBytes("x"), true));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "escape"));
    EXPECT_TRUE(cache.SaveCache("a.svg", AsBytes("x"), false)) << "kept, not replaced";
    EXPECT_EQ(AsText(*cache.LoadCache("a.svg")), kPicture);
}

TEST_F(Pictures, ThePostedFormArrivesWholeAndOnlyOnce) {
    WWWRequest& form = WWWManager::Instance().GetWWWRequest();
    form.AddPostData("note", "a&b=c d");
    form.AddPostData("level", 3);
    form.AddHeaderData("X-Key", "1");
    form.AddHeaderData("X-Key", "2");
    WWWManager::Instance().LoadWWWAsync({.wwwPath = "http://s/post", .isRequest = true});
    WWWManager::Instance().LoadWWWAsync({.wwwPath = "http://s/post", .isRequest = true});
    Step();
    ASSERT_EQ(http->started.size(), 2u);
    EXPECT_EQ(AsText(*http->started[0].body), "note=a%26b%3Dc%20d&level=3");
    EXPECT_THAT(http->started[0].headers, ElementsAre(std::pair<std::string, std::string>("X-Key", "2")));
    EXPECT_THAT(*http->started[1].body, IsEmpty()) << "still a post, with the form taken by the first";
    EXPECT_THAT(http->started[1].headers, IsEmpty());
}

TEST_F(Pictures, TheTitleQueueGoesFirstAndGivesUpOnAStalledDownload) {
    http->files["http://s/a.svg"] = ToBytes(kPicture);
    http->stalls = {"http://s/stalled", "http://s/slow"};
    std::vector<std::string> heard;
    const auto note = [&](const WWWManager::WWWObject& done) {
        heard.push_back(done.privateKey + (done.isTimeOut ? " timed out" : done.Texture() ? "" : " failed"));
    };
    WWWManager& manager = WWWManager::Instance();
    manager.LoadWWWAsync("http://s/slow", note);
    manager.LoadTitleWWWAsync("http://s/stalled", false, note, true);
    manager.LoadTitleWWWAsync("http://s/a.svg", false, note, false);
    constexpr int kFramesASecond = 60;
    Step(static_cast<int>(WWWManager::timeout_time) * kFramesASecond + 2);
    EXPECT_TRUE(manager.IsTimeOut()) << "the normal queue only reports a long download";
    EXPECT_THAT(heard, IsEmpty());
    Step(static_cast<int>(WWWManager::_cfTimeOutMaxTime) * kFramesASecond);
    EXPECT_THAT(heard, ElementsAre("stalled timed out", "a.svg"));
    EXPECT_TRUE(manager.IsWWWLoading());
}

}  // namespace
