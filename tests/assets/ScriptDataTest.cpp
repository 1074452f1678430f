#include <deque>

#include "assets/script/AssetBundleEtcData.h"
#include "assets/script/AssetIOUtil.h"
#include "engine/scene/Binder.h"
#include "tests/assets/AssetFixture.h"

namespace {

enum class Mood { Calm, Hungry };

struct Spot {
    void Bind(Binder& bind) { bind(FIELD(depth), FIELD(name)); }

    float depth = 0;
    std::string name;
};

struct Float final : Component {};

struct Lure final : Component {
    void Bind(Binder& bind) override {
        bind(FIELD(count), FIELD(wide), FIELD(speed), FIELD(label), FIELD(mood), FIELD(tint), FIELD(shade),
             FIELD(offset), FIELD(target), FIELD(later), FIELD(spot), FIELD(history));
    }

    int count = -1;
    int64_t wide = 0;
    float speed = 0;
    std::string label = "unset";
    Mood mood = Mood::Calm;
    Color tint;
    Color shade;
    Vec3 offset{0};
    Ref<SceneObject> target;
    Ref<Float> later;
    Spot spot;
    std::deque<int> history{1, 2};
};

/// A bundle object: a root with two children, the second with one of its own.
class ScriptData : public AssetFixture {
protected:
    ScriptData() {
        ComponentRegistry::Instance().AddAs<Lure>("Lure");
        ComponentRegistry::Instance().AddAs<Float>("Float");
        root.CreateChild("Fin");
        root.CreateChild("Tail").CreateChild("Tip");
        holder.objLists = {root};
    }

    bool Rebuild(const std::string& document) {
        holder.ScriptData = document;
        return AssetIOUtil::CheckScriptData(root);
    }
    std::vector<Lure*> Lures() const {
        std::vector<Lure*> lures;
        for (const auto& component : root.Components()) {
            if (auto* lure = dynamic_cast<Lure*>(component.get())) lures.push_back(lure);
        }
        return lures;
    }

    SceneObject& root = Scene::Instance().CreateObject("Root");
    AssetBundleEtcData& holder = root.AddComponent<AssetBundleEtcData>();
};

TEST_F(ScriptData, FillsFieldsByTheStrictTypeRules) {
    ASSERT_TRUE(Rebuild(R"json({
        "Lure#0": {"pos": "0", "data": {"count": 3, "wide": 3, "speed": 3, "label": "null", "mood": "1",
            "tint": "RGBA(1, 0.5, 0, 1)", "shade": "RGB(0.2, 0.4, 0.6)", "offset": "(0.5, 1, -2)",
            "target": "0\\\\1\\\\0", "later": "0/1", "spot": {"depth": 3, "name": "null"},
            "history": {"0": 7, "1": 8}}},
        "Lure#1": {"pos": "0", "data": {"count": 3.0, "speed": 2.5}},
        "Lure#2": {"pos": "5", "data": {}},
        "Unknown#0": {"pos": "0", "data": {}},
        "Float#0": {"pos": "0/1", "data": {}}
    })json"));
    EXPECT_FALSE(root.TryComponent<AssetBundleEtcData>());

    const std::vector<Lure*> lures = Lures();
    ASSERT_EQ(lures.size(), 2u);
    const Lure& first = *lures[0];
    EXPECT_EQ(first.count, 3);
    EXPECT_EQ(first.wide, 3);
    EXPECT_EQ(first.speed, 3.0f);
    EXPECT_EQ(first.label, "");
    EXPECT_EQ(first.mood, Mood::Hungry);
    EXPECT_EQ(first.tint.g, 0.5f);
    EXPECT_EQ(first.tint.a, 1);
    EXPECT_FLOAT_EQ(first.shade.b, 0.6f);
    EXPECT_EQ(first.shade.a, 1);
    EXPECT_EQ(first.offset, Vec3(0.5f, 1, -2));
    EXPECT_EQ(first.target.Get(), root.Child(1)->Child(0).Get());
    EXPECT_EQ(first.later.Get(), root.Child(1)->TryComponent<Float>());
    // Inside an instance of our own, only a value of the field's exact type is taken, and "null" is a text.
    EXPECT_EQ(first.spot.depth, 0);
    EXPECT_EQ(first.spot.name, "null");
    EXPECT_THAT(first.history, testing::ElementsAre(1, 2, 7, 8));
    // A float does not fit an integer field, which is then emptied.
    EXPECT_EQ(lures[1]->count, 0);
    EXPECT_EQ(lures[1]->speed, 2.5f);
}

TEST_F(ScriptData, RefusesMalformedDocumentsAndSkipsWhatLeadsNowhere) {
    const char* malformed[] = {
        R"({"Lure#0": 5})",
        R"({"Lure#0": {"pos": "0", "data": 5}})",
        R"({"Lure#0": {"pos": 0, "data": {}}})",
        R"({"Lure#0": {"pos": "0/x", "data": {}}})",
        R"({"Lure#0": {"pos": "0", "data": {"mood": "Angry"}}})",
        R"json({"Lure#0": {"pos": "0", "data": {"offset": "(1)"}}})json",
    };
    for (const char* document : malformed) {
        root.GetOrAddComponent<AssetBundleEtcData>().objLists = {root};
        root.GetOrAddComponent<AssetBundleEtcData>().ScriptData = document;
        EXPECT_THROW(AssetIOUtil::CheckScriptData(root), AssetIOUtil::MalformedScriptData) << document;
    }

    root.GetOrAddComponent<AssetBundleEtcData>().ScriptData = "[1]";
    EXPECT_FALSE(AssetIOUtil::CheckScriptData(root));
    EXPECT_TRUE(root.TryComponent<AssetBundleEtcData>());
    root.GetOrAddComponent<AssetBundleEtcData>().objLists.clear();
    root.GetOrAddComponent<AssetBundleEtcData>().ScriptData = R"({"Lure#0": {"pos": "0", "data": {}}})";
    EXPECT_FALSE(AssetIOUtil::CheckScriptData(root));
    EXPECT_FALSE(root.TryComponent<AssetBundleEtcData>());

    for (const char* nowhere : {"", "1", "-1", "0/7", "0/0/0"}) {
        EXPECT_FALSE(AssetIOUtil::GetTargetObjectByPath({root}, nowhere)) << nowhere;
    }
}

}  // namespace
