/*
 * Packs source folders into real bundles, serves them from the fake server and checks what asset
 * requests are answered. The fixture writes its sources once and publishes them; publishing again
 * acts as a later start of the game on the same device, with the bundle cache kept. Requests go
 * through ResourceManager or AssetManager, Step lets them proceed, and tests compare the answers
 * in heard with the downloads in http->requests. The last two tests work on the cache and the
 * catalogue directly.
 */
#include "assets/ResourceManager.h"
#include "engine/content/FolderSource.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "tests/assets/AssetFixture.h"
#include "tools/packer/BundleStep.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Swimmer final : Component {
    void Bind(Binder& bind) override { bind(FIELD(m_speed), FIELD(m_tail)); }

    float m_speed = 0;
    Ref<SceneObject> m_tail;
};

/// Packs real bundles, serves them, and notes the answers that requests get.
class Bundles : public AssetFixture {
protected:
    Bundles() {
        // The pattern matches icons_common, which therefore ships with the game and causes no
        // download, while icons_sea has to be fetched.
        Source("builtin-bundles.txt", "icons_c*\n");
        Source("bundles/icons_common/Lake.svg", kPicture);
        Source("bundles/icons_sea/Tuna_Icon.svg", kPicture);
        Source("bundles/bay/Bay.xml", "<Object/>");
        Source("bundles/reef/Reef.xml", "<Object/>");
        Source("bundles/tuna/Tuna.xml", Fish("0/0"));
        Source("bundles/cod/Cod.xml", Fish("0/0"));
        // Eel is the malformed fish: its tail reference is a word where Tuna and Cod have a path
        // of child positions.
        Source("bundles/eel/Eel.xml", Fish("tail"));
        Publish();
    }

    // Builds a fish whose script data attaches a Swimmer to the object at position 0. The tail
    // path 0/0 then leads to that object's first child, Tail. The attribute stands in single
    // quotes because the JSON inside it needs double ones.
    static std::string Fish(const std::string& tail) {
        return R"(<Object id="objLists" component="AssetBundleEtcData" ScriptData=')"
               R"({"Swimmer#0": {"pos": "0", "data": {"m_speed": 3, "m_tail": ")" +
               tail + R"("}}}'><Object name="Tail"/></Object>)";
    }

    // A failed assertion leaves just this helper, so the calling test or constructor carries on
    // with the failure recorded.
    void Source(const std::string& path, std::string_view text) {
        ASSERT_FALSE(WriteFileSafely(folder.Path() / "source" / path, AsBytes(text)));
    }

    /// Packs the sources and starts a new run on the result.
    void Publish() {
        const packer::PackedBundles packed = packer::PackBundles(folder.Path() / "source", folder.Path());
        const FolderSource server(folder.Path() / "server");
        // Clearing first keeps bundles of an earlier packing from being served. The listed names
        // carry the bundles folder, so the keys match the addresses built from the base address
        // below.
        http->files.clear();
        for (const std::string& name : server.List()) http->files["http://s/" + name] = *server.Read(name);

        // The new world has to exist before anything below is set up, since the component type,
        // base address, lists and lookup table are given to the new run. The table comes last
        // because it is built from the loaded lists.
        Restart();
        ComponentRegistry::Instance().AddAs<Swimmer>("Swimmer");
        AssetManager& manager = AssetManager::Instance();
        manager.SetBaseUrl("http://s/bundles");
        const auto builtIn = ReadFile(Streaming() / "Android" / (std::to_string(packed.builtInListVersion) + ".av"));
        ASSERT_TRUE(manager.LoadAssetList(true, builtIn.value()));
        ASSERT_TRUE(manager.LoadAssetList(false, server.Read(std::to_string(packed.listVersion) + ".av").value()));
        manager.LoadLookupTable();
        heard.clear();
    }

    // Takes the address from the catalogue, so outages and damaged files are keyed exactly as the
    // manager will ask for them. It depends on the lists that Publish loaded and changes when a
    // bundle's address does.
    static std::string Url(const std::string& bundle) {
        return AssetManager::Instance().Catalog().GetBundlePath(bundle);
    }

    // Covers a built-in icon, a downloaded icon and a downloaded place. On an empty cache it
    // causes two downloads, as Lake comes with the game.
    void LoadThree() {
        ResourceManager::AssetBundleLoad("Lake", AssetEnum::MapIcon, note);
        ResourceManager::AssetBundleLoad("Tuna", AssetEnum::FishIcon, note);
        ResourceManager::PlaceAssetBudnleLoad("Bay", note);
        Step();
        EXPECT_THAT(heard, ElementsAre("icons_common^Lake", "icons_sea^Tuna_Icon", "Bay"));
    }

    std::vector<std::string> heard;
    const ResourceManager::AssetCallback note = [this](const LoadedAsset& asset) {
        // An answer without an object is noted as missing, which also happens for a scene, since
        // that is placed in the tree instead of being handed over.
        heard.push_back(asset.name + (asset.obj ? "" : " missing"));
    };
};

TEST_F(Bundles, LaterStartsFetchOnlyWhatChanged) {
    LoadThree();
    EXPECT_THAT(http->requests, ElementsAre("icons_sea.bundle", "bay.bundle"));
    Publish();
    LoadThree();
    EXPECT_THAT(http->requests, IsEmpty());

    Source("bundles/bay/Bay.xml", "<Object><Object/></Object>");
    Publish();
    LoadThree();
    EXPECT_THAT(http->requests, ElementsAre("bay.bundle"));
    // Two files remain after three downloads, so the new version of bay has replaced the old one
    // in the cache.
    EXPECT_EQ(FolderSource(Service<UserFolders>().cache / "bundles").List().size(), 2u);
}

TEST_F(Bundles, ADamagedOrHalfWrittenCachedCopyIsFetchedAgain) {
    LoadThree();
    const auto cache = Service<UserFolders>().cache / "bundles";
    const std::vector<std::string> cached = FolderSource(cache).List();
    ASSERT_EQ(cached.size(), 2u);
    // The first copy keeps its name but is cut to 40 bytes, so its presence alone must not count
    // as a valid cache entry.
    std::filesystem::resize_file(cache / cached[0], 40);
    // A kill during the write leaves only the temporary file.
    std::filesystem::resize_file(cache / cached[1], 40);
    std::filesystem::rename(cache / cached[1], cache / (cached[1] + ".partial"));
    Publish();
    LoadThree();
    EXPECT_THAT(http->requests, ElementsAre("icons_sea.bundle", "bay.bundle"));
    // The sources did not change, so the same file names return, and the partial file is gone.
    EXPECT_THAT(FolderSource(cache).List(), testing::UnorderedElementsAreArray(cached));
}

TEST_F(Bundles, AFailingDownloadStarvesNobodyAndEveryRequestIsAnswered) {
    // Bay is refused seven times and arrives with the eighth request, more than the five after
    // which Reef is given up. It must not hold up the others meanwhile.
    http->outages[Url("bay")] = 7;
    http->files.erase(Url("reef"));
    // Without its last byte the bundle still downloads with status 200 but cannot be opened, so
    // Tuna's icon is answered as missing.
    http->files[Url("icons_sea")].pop_back();
    ResourceManager::AssetBundleLoad("Bay", AssetEnum::Rod, note, {.is_first = true});
    for (const char* name : {"Reef", "Cod", "Unlisted", "cod^Absent"}) {
        ResourceManager::AssetBundleLoad(name, AssetEnum::Rod, note);
    }
    ResourceManager::AssetBundleLoad("Tuna", AssetEnum::FishIcon, note);
    // Repeated tries take far longer than the default 30 frames.
    Step(600);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("Unlisted missing", "cod^Cod", "cod^Absent missing",
                                                     "icons_sea^Tuna_Icon missing", "reef^Reef missing", "bay^Bay"));
    EXPECT_EQ(heard.back(), "bay^Bay");
    EXPECT_EQ(std::ranges::count(http->requests, "reef.bundle"), 5);
}

TEST_F(Bundles, CallersShareOneLoadAndMayAskAgainOrBeGone) {
    SceneObject& widget = Scene::Instance().CreateObject("Widget");
    // This callback belongs to the widget, which is destroyed before the first frame, so it must
    // not run.
    ResourceManager::AssetBundleLoad("Tuna", AssetEnum::FishIcon, {&widget, [] { ADD_FAILURE(); }});
    // Asks again from inside an answer. The bundle is loaded by then, so the new request is
    // answered at once, ahead of the one still waiting, which gives again before last.
    ResourceManager::AssetBundleLoad("Tuna", AssetEnum::FishIcon, [this] {
        ResourceManager::AssetBundleLoad("Tuna", AssetEnum::FishIcon, note, {.return_name = "again"});
    });
    ResourceManager::AssetBundleLoad("Tuna", AssetEnum::FishIcon, note, {.return_name = "last"});
    widget.Destroy();
    Step();
    EXPECT_THAT(heard, ElementsAre("again", "last"));
    EXPECT_THAT(http->requests, ElementsAre("icons_sea.bundle"));
}

TEST_F(Bundles, APrefetchCountsRealDownloadsAndYieldsToAScriptedRequest) {
    using enum AssetEnum;
    int count = 0;
    int finished = 0;
    // Two downloads are due: Bay counts once despite its two entries, Lake is built in, Nil is in
    // no list, and Tuna is the second. Inside this body Fish means the enumerator and hides the
    // fixture's function of that name.
    const std::vector<AssetData> wanted{
        {"Bay", Place}, {"Bay", Place}, {"Lake", MapIcon}, {"Nil", Place}, {"Tuna", Fish}};
    EXPECT_TRUE(AssetManager::Instance().CheckAssetData(
        wanted, count, [&](const std::string&, float rate) { finished += rate == 1; }));
    Ref<SceneObject> fish;
    // Asked after the prefetch, yet tuna is requested first because a scripted request goes ahead
    // of prefetching.
    ResourceManager::FishAssetBudnleLoad(
        "Tuna", [&](const LoadedAsset& asset) { fish = asset.AsPrefab()->Instantiate(Scene::Instance().Root()); },
        {.parse_attached_script = true});
    Step();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(finished, 2);
    EXPECT_THAT(http->requests, ElementsAre("tuna.bundle", "bay.bundle"));
    // A prefetch fills the cache without keeping the bundle in memory, and the next check finds
    // nothing left to fetch.
    EXPECT_FALSE(AssetManager::Instance().IsLoaded("bay"));
    EXPECT_FALSE(AssetManager::Instance().CheckAssetData(wanted, count));

    // Asking for another fish releases the tuna bundle, but the fish made from it keeps its
    // component, values and tail.
    ResourceManager::FishAssetBudnleLoad("Cod", note);
    EXPECT_FALSE(AssetManager::Instance().IsLoaded("tuna"));
    EXPECT_EQ(fish->GetComponent<Swimmer>()->m_speed, 3);
    EXPECT_EQ(fish->GetComponent<Swimmer>()->m_tail->Parent(), fish.Get());
}

TEST_F(Bundles, EvictedAndMalformedFishAreStillAnswered) {
    for (const char* name : {"Eel", "Tuna", "Cod"}) {
        ResourceManager::FishAssetBudnleLoad(name, note, {.parse_attached_script = true});
    }
    Step();
    EXPECT_THAT(heard, ElementsAre("Eel missing", "Tuna", "Cod"));
    // Taking the faults out both checks them and leaves the list empty for TearDown.
    EXPECT_THAT(std::exchange(faults, {}), ElementsAre(testing::HasSubstr("Eel")));
    EXPECT_FALSE(AssetManager::Instance().IsLoaded("tuna"));
}

TEST_F(Bundles, WhoWaitsForAReplacedPlaceGetsTheNewOne) {
    // Reef takes Bay's place before a frame has run, so both callers receive Reef and neither is
    // left waiting.
    ResourceManager::PlaceAssetBudnleLoad("Bay", note);
    ResourceManager::PlaceAssetBudnleLoad("Reef", note);
    Step();
    EXPECT_THAT(heard, ElementsAre("Reef", "Reef"));
}

TEST_F(Bundles, AVariantUsesItsBaseAndASceneStaysWhileItsBundleIsKept) {
    Source("bundles/bay/parts/Pier.xml", R"(<Object name="Pier"/>)");
    // The variant includes a part that exists in bay alone, so the pier can appear only if the
    // base bundle is loaded as well.
    Source("bundles/bay@night/Night.scene.xml", R"(<Object><Include src="parts/Pier"/></Object>)");
    Publish();
    ResourceManager::PlaceAssetBudnleLoad("Bay@Night", note);
    Step();
    EXPECT_THAT(heard, ElementsAre("Bay@Night missing"));
    EXPECT_TRUE(Scene::Instance().Root().Find("Pier"));
    // The scene lives as long as its bundle is kept, so clearing the bundle removes the pier from
    // the tree.
    AssetManager::Instance().ClearAsset("Bay@Night");
    EXPECT_FALSE(Scene::Instance().Root().Find("Pier"));
}

TEST_F(Bundles, EveryRequestIsAnsweredOnceThoughNothingLoadsItsName) {
    Source("bundles/pier/Pier.scene.xml", R"(<Object name="Pier"/>)");
    Publish();
    std::vector<std::string> answers;
    // The callback passes itself on, which needs a declared type, as a lambda held by auto cannot
    // name itself in its own initialiser. It asks again while the count is one; the second missing
    // answer raises it to two and ends the chain.
    const AssetLoading answer = [&](const std::string& name, const std::shared_ptr<Asset>& asset) {
        answers.push_back(name + (asset ? "" : " missing"));
        // Asked again while its bundle is still being worked through, the missing asset is not loaded a second time.
        if (std::ranges::count(answers, "cod^Absent missing") == 1)
            AssetManager::Instance().LoadSceneObject(name, answer);
    };
    AssetManager::Instance().LoadSceneObject("pier^Dock", answer);
    AssetManager::Instance().LoadSceneObject("cod^Absent", answer);
    Step();
    EXPECT_THAT(answers,
                testing::UnorderedElementsAre("pier^Dock missing", "cod^Absent missing", "cod^Absent missing"));
}

TEST_F(Bundles, ThePackerRejectsTwoAssetsOfOneName) {
    // Lake already exists in icons_common, and asset names must be unique across bundles, not just
    // within one.
    Source("bundles/reef/Lake.svg", kPicture);
    EXPECT_THROW(Publish(), std::runtime_error);
}

TEST_F(Bundles, AFullCacheDropsWhatWasUsedLongestAgo) {
    const BundleArchive bundle = BundleArchive::Open(http->files[Url("bay")]).value();
    // The limit holds exactly two copies, so storing a third forces one out.
    const BundleCache cache(folder.Path() / "small", 2 * bundle.Data().size());
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"../a", "b"}) cache.Store(name, bundle.Hash(), bundle);
    for (const std::string& name : FolderSource(folder.Path() / "small").List()) {
        // Equal old times remove the order of writing, so the mark on the first entry alone
        // decides that b is dropped.
        std::filesystem::last_write_time(folder.Path() / "small" / name, hourAgo);
    }
    cache.MarkAsUsed("../a", bundle.Hash());
    cache.Store("c", bundle.Hash(), bundle);
    EXPECT_TRUE(cache.IsVersionCached("../a", bundle.Hash()));
    EXPECT_FALSE(cache.IsVersionCached("b", bundle.Hash()));
    // The two files are the first entry and c, which also shows that a name with ../ is stored
    // inside the cache folder.
    EXPECT_EQ(FolderSource(folder.Path() / "small").List().size(), 2u);
}

TEST(BundleList, ChoosesSourcesAndSurvivesBadLines) {
    AssetCatalog catalog;
    catalog.SetBuiltInFolder("app/");
    catalog.SetBaseUrl("web");
    catalog.LoadSkipList("skipped\r\n");
    ASSERT_TRUE(catalog.LoadAssetList(true, AsBytes("3,pack_a.b,0,\n3,fish_b.b,0,\n3,skipped.b,0,")));
    // The byte order mark is a literal of its own because the hex escape would otherwise swallow
    // the digit 3. The list also mixes CRLF, a lone CR and LF as line ends, and its second fish_b
    // entry, with version 9, does not replace the first.
    ASSERT_TRUE(catalog.LoadAssetList(false, AsBytes("\xEF\xBB\xBF"
                                                     "3,pack_a.b,0,,bass\r\n4,fish_b.b,0,,cod:bass\r9,fish_b.x,0,\n"
                                                     "3,skipped.b,0,\n1,../up.b,0,\n1,/root.b,0,")));
    // One bad line rejects the whole list. The first sample starts with a valid version 5 for
    // pack_a, yet pack_a keeps its built-in path below.
    for (const char* bad : {"5,pack_a.b,0,\n1,short,0", "x,pack_a.b,0,", "5,pack_a.b,y,"}) {
        EXPECT_FALSE(catalog.LoadAssetList(false, AsBytes(bad))) << bad;
    }
    catalog.LoadLookupTable();

    // Equal versions choose the built-in copy, as with pack_a at 3. fish_b is 4 on the server
    // against 3 built in, so it comes from the web, and a skipped bundle does so even at equal
    // versions. Names that lead out of the folder get no path.
    const std::pair<const char*, const char*> paths[] = {{"pack_a", "app/pack_a.b"},
                                                         {"fish_b", "web/4/fish_b.b"},
                                                         {"skipped", "web/3/skipped.b"},
                                                         {"up", ""},
                                                         {"root", ""}};
    for (const auto& [bundle, path] : paths) EXPECT_EQ(catalog.GetBundlePath(bundle), path);
    // Both bundles hold bass. The second argument picks the bundle whose name it matches, and
    // without a match the answer is pack_a, which is listed first.
    EXPECT_EQ(catalog.GetFullAssetNameFromLookup("bass", "zzz"), "pack_a^bass");
    EXPECT_EQ(catalog.GetFullAssetNameFromLookup("bass", "fish"), "fish_b^bass");
}

}  // namespace
