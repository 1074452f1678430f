/*
 * Checks the input as script data on a small tree of scene objects, whose holder carries the text
 * and the list of objects that go with it. Target offers the binder one field for each kind of
 * value, with Spot as the nested one. The types are registered once for the whole run, while the
 * objects are built and destroyed again for each input.
 */
#include "assets/AssetComponents.h"
#include "assets/script/AssetBundleEtcData.h"
#include "assets/script/AssetIOUtil.h"
#include "engine/scene/Binder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "tests/fuzz/Fuzz.h"

namespace {

enum class Mood { Calm, Hungry };

struct Spot {
    void Bind(Binder& bind) { bind(FIELD(depth), FIELD(name), FIELD(near)); }

    float depth = 0;
    std::string name;
    Ref<SceneObject> near;
};

/// A component with a field of each kind that script data can fill.
struct Target final : Component {
    void Bind(Binder& bind) override {
        bind(FIELD(count), FIELD(wide), FIELD(rate), FIELD(label), FIELD(on), FIELD(mood), FIELD(tint), FIELD(box),
             FIELD(offset), FIELD(area), FIELD(peer), FIELD(other), FIELD(spot), FIELD(spots), FIELD(queue),
             FIELD(objects));
    }

    int count = 0;
    int64_t wide = 0;
    double rate = 0;
    std::string label;
    bool on = false;
    Mood mood = Mood::Calm;
    Color tint;
    Bounds box;
    Vec3 offset{0};
    Rect area;
    Ref<SceneObject> peer;
    Ref<Target> other;
    Spot spot;
    std::vector<Spot> spots;
    std::deque<int> queue;
    Refs<SceneObject> objects;
};

struct Fixture {
    Fixture() {
        RegisterAssetComponents(ComponentRegistry::Instance());
        ComponentRegistry::Instance().AddAs<Target>("Target");
    }
    World world;
};

}  // namespace

/// The input is the document. Malformed ones may be refused; nothing else may go wrong.
void Fuzz(ByteView input) {
    // Static, so that the world and the registered types outlive a single input.
    static Fixture fixture;
    SceneObject& root = Scene::Instance().CreateObject("Root");
    root.CreateChild("Fin").CreateChild("Tip");
    root.CreateChild("Tail");
    auto& holder = root.AddComponent<AssetBundleEtcData>();
    // Child(1) is the Tail, because the Tip hangs below the Fin and not below the root.
    holder.objLists = {root, root.Child(1)};
    holder.ScriptData = std::string(AsText(input));
    try {
        AssetIOUtil::CheckScriptData(root);
    } catch (const AssetIOUtil::MalformedScriptData&) {
    }
    // Reached after a refusal too, so that the objects of one input do not pile up under the next.
    root.Destroy();
    Scene::Instance().Step();
}
