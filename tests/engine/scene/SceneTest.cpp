/*
 * Drives a live scene frame by frame and checks component hooks, handles, copies, placement,
 * routines and delayed calls. Tests share an object that starts inactive and carries a probe,
 * which adds one letter to a string for each hook it receives. Routines leave letters of their own
 * in a second string, so a whole course of events is compared as one word. Scene time passes only
 * when a test steps it, by 0.1 seconds a frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

namespace {

/// Notes its hooks, and runs what a test hangs on them.
struct Probe : Component {
    // partnerAtWake is left out of the bound members, so its value in a copy can come only from
    // that copy's own OnWake.
    void Bind(Binder& bind) override { bind(FIELD(partner), FIELD(objects), FIELD(number), METHOD(Tick)); }
    void Tick() { ++number; }

    // The letter is added before the action runs, and nothing of the probe is touched afterwards,
    // because the action may destroy the object that holds it. With trigger at 0 no hook matches,
    // and the unset action is not called.
    void Note(char hook) {
        hooks += hook;
        if (hook == trigger) action();
    }
    void OnWake() override {
        partnerAtWake = partner;
        Note('w');
    }
    void OnEnable() override { Note('e'); }
    void OnStart() override { Note('s'); }
    void OnApplicationPause(bool) override { Note('p'); }
    void OnFrame() override { Note('f'); }
    void OnLateFrame() override { Note('l'); }
    void OnDisable() override { Note('d'); }
    void OnDestroy() override { Note('x'); }

    std::string hooks;
    char trigger = 0;
    Callback<> action;
    Ref<Probe> partner, partnerAtWake;
    Refs<SceneObject> objects;
    int number = 0;
};

struct SceneTest : testing::Test {
    void Step(int frames = 1) {
        while (frames-- > 0) scene.Step(0.1f);
    }

    // The callback is taken by value: a coroutine keeps its parameters across waits, while a
    // reference to the caller's temporary would dangle after the first one.
    Routine Child(Callback<> midway) {
        steps += 'b';
        co_await NextFrame{};
        midway();
        steps += 'c';
        co_await Seconds{0.25f};
        steps += 'd';
    }
    Routine Parent(Callback<> midway) {
        steps += 'a';
        co_await Child(midway);
        steps += 'e';
    }

    // Members are built in this order, so the world exists before the scene is asked for and
    // outlives the handles below it.
    World world;
    Scene& scene = Scene::Instance();
    SceneObject& object = scene.CreateObject("object", false);
    Probe& probe = object.AddComponent<Probe>();
    std::string steps;
};

// Switching on gives w and e, s and p come once, and two frames give fl twice. Disabling adds d,
// and the step after it adds nothing. Enabling again adds e without a second w, and destroying
// adds d and x.
TEST_F(SceneTest, HooksRunInOrderAndNeverOnAnInactiveObject) {
    Step();
    EXPECT_EQ(probe.hooks, "");
    object.SetActive(true);
    Step(2);
    probe.SetEnabled(false);
    Step();
    probe.SetEnabled(true);
    const Ref<Probe> handle = probe;
    object.Destroy();
    EXPECT_EQ(probe.hooks, "wespflfldedx");
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, AnyHookMayDestroyOrSwitchOffItsOwnParent) {
    for (const char hook : std::string("wespfldx")) {
        for (const bool destroy : {true, false}) {
            const Ref<SceneObject> parent = scene.CreateObject("parent", false);
            const Ref<SceneObject> child = parent->CreateChild("child");
            Probe& actor = child->AddComponent<Probe>();
            actor.trigger = hook;
            actor.action = [&] { destroy ? parent->Destroy() : parent->SetActive(false); };
            parent->SetActive(true);
            Step(2);
            // With d or x as the trigger, this call sets it off. With an earlier hook the child
            // may already be gone with its parent, and the call falls on an unset handle.
            child->Destroy();
            Step();
            // A handle to a destroyed parent also reads as inactive, so one check serves both
            // endings.
            EXPECT_FALSE(parent->ActiveSelf()) << hook;
            EXPECT_EQ(!parent, destroy) << hook;
        }
    }
}

// An index past the end of an empty list yields an unset handle, not a fault. Calls chain through
// it, and the tick leaves no trace in the number read afterwards.
TEST_F(SceneTest, UnsetHandlesSwallowCalls) {
    const Refs<Probe> none;
    none[3]->Tick();
    none[3]->Object().CreateChild("child").SetActive(true);
    EXPECT_EQ(none[3]->number, 0);
    EXPECT_FALSE(none[3]->StartRoutine(Parent({})));
    EXPECT_FALSE(scene.Instantiate(none[3], scene.Root()));
}

// The partner lies inside the copied tree, so the copy must point to its own child's probe,
// already when it wakes. The outside object is not copied, so that reference stays as it was.
TEST_F(SceneTest, ACopyIsWholeWhenItWakesAndKeepsReferencesToTheOutside) {
    SceneObject& outside = scene.CreateObject("outside");
    SceneObject& child = object.CreateChild("child");
    probe.partner = child.AddComponent<Probe>();
    probe.objects = {child, outside};
    probe.number = 5;

    const Ref<Probe> copy = scene.Instantiate(Ref(probe), scene.Root());
    copy->SetActive(true);
    const Ref<SceneObject> copiedChild = copy->Object().Find("child");
    EXPECT_EQ(copy->number, 5);
    EXPECT_TRUE(copy->partnerAtWake == copiedChild->GetComponent<Probe>());
    EXPECT_TRUE(copy->objects[0] == copiedChild && copy->objects[1] == &outside);
}

TEST_F(SceneTest, PlacementComposesAndAnglesReadBackBelow360) {
    object.SetLocalEulerAngles({0, 0, -90});
    object.SetLocalScale(Vec3(2));
    SceneObject& child = object.CreateChild("child");
    child.SetPosition({0, -4, 0});
    // The parent doubles (2, 0) to (4, 0) and turns it by -90 degrees to (0, -4), the position
    // asked for.
    EXPECT_NEAR(child.LocalPosition().x, 2, 1e-4);
    EXPECT_NEAR(child.EulerAngles().z, 270, 1e-3);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 130, 350})), Vec3(340, 130, 350)), 1e-2);
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndWaitsForItsChild) {
    object.SetActive(true);
    const RoutineHandle handle = probe.StartRoutine(Parent({}));
    EXPECT_EQ(steps, "ab");
    // At scale 0 the next frame still comes and adds c, but the 0.25 seconds do not run down. At
    // scale 1 three frames make 0.3 seconds, enough for d and e.
    Time().SetScale(0);
    Step(10);
    EXPECT_EQ(steps, "abc");
    Time().SetScale(1);
    Step(3);
    EXPECT_EQ(steps, "abcde");
    EXPECT_FALSE(handle);
}

// The ending runs inside the routine, between b and c. The code up to the next wait still adds c;
// d and e never follow.
TEST_F(SceneTest, ARoutineEndedFromWithinRunsOnToItsNextWait) {
    // Destroying comes last, since the object and its probe are used by the endings before it. The
    // second ending leaves the object active again, yet its routine does not resume.
    const Callback<> endings[] = {
        [&] { probe.StopRoutine("name"); },
        [&] { object.SetActive(false), object.SetActive(true); },
        [&] { object.Destroy(); },
    };
    object.SetActive(true);
    for (const auto& end : endings) {
        steps.clear();
        probe.StartRoutine("name", Parent(end));
        Step(10);
        EXPECT_EQ(steps, "abc");
    }
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsRoutineAndIsReported) {
    scene.Faulted.Add([&](const std::string& message) { steps += message; });
    object.SetActive(true);
    const RoutineHandle handle = probe.StartRoutine(Parent([] { throw std::runtime_error("!"); }));
    Step(10);
    EXPECT_EQ(steps, "ab!");
    EXPECT_FALSE(handle);
}

// The object is never switched on here, and the calls still come: within 0.6 seconds they fall due
// at 0.15, 0.35 and 0.55.
TEST_F(SceneTest, DelayedCallsOutlastSwitchingOffAndAreCancelledByName) {
    probe.InvokeRepeating(NameMethod("Tick", &probe, &Probe::Tick), 0.15f, 0.2f);
    Step(6);
    EXPECT_EQ(probe.number, 3);
    probe.CancelInvoke("Tick");
    Step(6);
    EXPECT_EQ(probe.number, 3);
}

}  // namespace
