#include "engine/Scene/Component.h"

#include <functional>

#include "engine/EngineTestSupport.h"
#include "engine/Scene/SceneManager.h"

namespace {

using enginetest::Count;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Recorder;

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, OneComponentFromCreationToDestruction) {
    engine::GameObject& object = scene().CreateObject("Object");
    object.AddComponent<Recorder>(mJournal, "A");
    EXPECT_EQ(mJournal, (Journal{"A.Awake", "A.OnEnable"}));
    Frames(2);
    EXPECT_EQ(mJournal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));

    mJournal.clear();
    object.Destroy();
    EXPECT_TRUE(mJournal.empty()) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(scene().objectCount(), 0u);
    mJournal.clear();
    Frames(1);
    EXPECT_TRUE(mJournal.empty());
}

TEST_F(LifecycleTest, EachPhaseRunsOverAllComponentsInCreationOrder) {
    engine::GameObject& second = scene().CreateObject("Second");
    engine::GameObject& first = scene().CreateObject("First");
    second.AddComponent<Recorder>(mJournal, "C");
    first.AddComponent<Recorder>(mJournal, "A");
    first.AddComponent<Recorder>(mJournal, "B");
    second.AddComponent<Recorder>(mJournal, "D");
    mJournal.clear();
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"C.Start", "A.Start", "B.Start", "D.Start", "C.Update", "A.Update", "B.Update", "D.Update",
                                "C.LateUpdate", "A.LateUpdate", "B.LateUpdate", "D.LateUpdate"}));
}

// Runs a callback from its Update (once per frame while set).
class OnUpdate : public engine::Component {
public:
    std::function<void()> action;
    void Update() override {
        if (action) std::exchange(action, {})();
    }
};

TEST_F(LifecycleTest, AComponentAddedDuringAFrameStartsBeforeItsFirstUpdateOnTheNextFrame) {
    auto& spawner = scene().CreateObject("Spawner").AddComponent<OnUpdate>();
    spawner.action = [&] { scene().CreateObject("Spawned").AddComponent<Recorder>(mJournal, "S"); };
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"S.Awake", "S.OnEnable"}));
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"S.Awake", "S.OnEnable", "S.Start", "S.Update", "S.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationAndEnablingDriveOnEnableAndOnDisable) {
    engine::GameObject& parent = scene().CreateObject("Parent");
    engine::GameObject& child = scene().CreateObject("Child", &parent);
    auto& recorder = child.AddComponent<Recorder>(mJournal, "A");
    Frames(1);

    mJournal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    Frames(2);
    EXPECT_EQ(mJournal, (Journal{"A.OnDisable"}));

    mJournal.clear();
    parent.SetActive(true);
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"A.OnEnable", "A.Update", "A.LateUpdate"})) << "Start runs once only";

    mJournal.clear();
    recorder.SetEnabled(false);
    Frames(1);
    recorder.SetEnabled(true);
    EXPECT_EQ(mJournal, (Journal{"A.OnDisable", "A.OnEnable"}));

    // A component that was never live is destroyed without OnDisable.
    mJournal.clear();
    engine::GameObject& hidden = scene().CreateObject("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(mJournal, "H");
    hidden.Destroy();
    Frames(1);
    EXPECT_EQ(Count(mJournal, "H.OnDisable"), 0);
    EXPECT_EQ(Count(mJournal, "H.Start"), 0);
    EXPECT_EQ(Count(mJournal, "H.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestructionTakesChildrenAlongAndWaitsForTheEndOfTheFrame) {
    engine::GameObject& parent = scene().CreateObject("Parent");
    engine::GameObject& child = scene().CreateObject("Child", &parent);
    parent.AddComponent<Recorder>(mJournal, "P");
    child.AddComponent<Recorder>(mJournal, "C");
    engine::GameObject& bystander = scene().CreateObject("Bystander");
    auto& killer = bystander.AddComponent<OnUpdate>();
    bystander.AddComponent<Recorder>(mJournal, "B");
    Frames(1);

    mJournal.clear();
    killer.action = [&] {
        parent.Destroy();
        // Still there for the rest of the frame, but no longer found by name.
        EXPECT_EQ(parent.GetComponent<Recorder>()->label(), "P");
        EXPECT_EQ(scene().Find("Parent"), nullptr);
    };
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"P.Update", "C.Update", "B.Update", "P.LateUpdate", "C.LateUpdate", "B.LateUpdate",
                                "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_EQ(scene().objectCount(), 1u);
}

// Destroys another object from its own OnDestroy.
class TakesAlong : public engine::Component {
public:
    engine::GameObject* other = nullptr;
    void OnDestroy() override { other->Destroy(); }
};

// Adds a component to its own object while that object is being destroyed.
class AddsWhileDying : public engine::Component {
public:
    Journal* journal = nullptr;
    void OnDestroy() override { gameObject().AddComponent<Recorder>(*journal, "Late"); }
};

TEST_F(LifecycleTest, ObjectsDestroyedOrBuiltDuringDestructionGoInTheSameFrame) {
    engine::GameObject& first = scene().CreateObject("First");
    engine::GameObject& second = scene().CreateObject("Second");
    second.AddComponent<Recorder>(mJournal, "S");
    first.AddComponent<TakesAlong>().other = &second;
    first.AddComponent<AddsWhileDying>().journal = &mJournal;
    Frames(1);

    mJournal.clear();
    first.Destroy();
    Frames(1);
    EXPECT_EQ(Count(mJournal, "S.OnDestroy"), 1);
    EXPECT_EQ(Count(mJournal, "Late.OnDestroy"), 1);
    EXPECT_EQ(scene().objectCount(), 0u);
    Frames(1);
    EXPECT_EQ(Count(mJournal, "Late.Start"), 0);
}

// Moves its own object into the persistent scene from Start.
class KeepsItselfFromStart : public engine::Component {
public:
    void Start() override { engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject()); }
};

TEST_F(LifecycleTest, MovingAnObjectToThePersistentSceneMidFrameSkipsNoComponent) {
    scene().CreateObject("A").AddComponent<Recorder>(mJournal, "A");
    scene().CreateObject("Keeper").AddComponent<KeepsItselfFromStart>();
    scene().CreateObject("B").AddComponent<Recorder>(mJournal, "B");
    scene().CreateObject("C").AddComponent<Recorder>(mJournal, "C");
    mJournal.clear();
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update", "A.LateUpdate",
                                "B.LateUpdate", "C.LateUpdate"}));
    EXPECT_EQ(mEngine.scenes().persistent().objectCount(), 1u);
}

// Only a LateUpdate of its own: it must keep getting LateUpdate although its
// Update, the empty default, leaves the Update pass.
class LateOnly : public engine::Component {
public:
    explicit LateOnly(Journal& journal) : mJournal(journal) {}
    void LateUpdate() override { mJournal.push_back("L.LateUpdate"); }

private:
    Journal& mJournal;
};

// The phases visit only the components with work in them, yet in creation
// order: one made inactive, one never active until later, one with nothing
// but a LateUpdate and one with nothing at all sit among the recorders, and
// each keeps its place when it comes (back) to life.
TEST_F(LifecycleTest, PhasesSkipComponentsWithoutWorkButKeepCreationOrderForTheRest) {
    engine::GameObject& late = scene().CreateObject("Late");
    late.SetActive(false);
    late.AddComponent<Recorder>(mJournal, "H");  // made first, started last
    scene().CreateObject("Plain").AddComponent<engine::Component>();
    engine::GameObject& a = scene().CreateObject("A");
    a.AddComponent<Recorder>(mJournal, "A");
    scene().CreateObject("LateOnly").AddComponent<LateOnly>(mJournal);
    engine::GameObject& b = scene().CreateObject("B");
    auto& recorderB = b.AddComponent<Recorder>(mJournal, "B");
    Frames(3);

    mJournal.clear();
    b.SetActive(false);
    Frames(2);
    recorderB.SetEnabled(true);  // already enabled: no change
    EXPECT_EQ(mJournal, (Journal{"B.OnDisable", "A.Update", "A.LateUpdate", "L.LateUpdate", "A.Update", "A.LateUpdate",
                                "L.LateUpdate"}));

    mJournal.clear();
    b.SetActive(true);
    late.SetActive(true);
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"B.OnEnable", "H.OnEnable", "H.Start", "H.Update", "A.Update", "B.Update",
                                "H.LateUpdate", "A.LateUpdate", "L.LateUpdate", "B.LateUpdate"}));

    // Disabled and enabled again within one frame by a newer component: on
    // the next frame it still runs before that newer one.
    auto& toggler = scene().CreateObject("Toggler").AddComponent<OnUpdate>();
    Frames(1);
    toggler.action = [&] {
        recorderB.SetEnabled(false);
        recorderB.SetEnabled(true);
    };
    Frames(1);
    mJournal.clear();
    toggler.action = [&] { mJournal.push_back("T.Update"); };
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"H.Update", "A.Update", "B.Update", "T.Update", "H.LateUpdate", "A.LateUpdate",
                                "L.LateUpdate", "B.LateUpdate"}));
}

// Switched on and off by another component during a pass, a component is
// treated as a loop over the whole creation order would treat it: one that
// comes later in that order is visited in the same pass once switched on and
// skipped once switched off; one that comes earlier has had its turn.
TEST_F(LifecycleTest, AComponentSwitchedDuringAPassIsVisitedByItsPlaceInCreationOrder) {
    auto& early = scene().CreateObject("Early").AddComponent<Recorder>(mJournal, "E");
    auto& switcher = scene().CreateObject("Switcher").AddComponent<OnUpdate>();
    engine::GameObject& later = scene().CreateObject("Later");
    later.AddComponent<Recorder>(mJournal, "L");
    engine::GameObject& fresh = scene().CreateObject("Fresh");
    fresh.SetActive(false);
    fresh.AddComponent<Recorder>(mJournal, "F");  // never started yet
    Frames(1);

    mJournal.clear();
    switcher.action = [&] {
        early.SetEnabled(false);
        later.SetActive(false);
    };
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"E.Update", "E.OnDisable", "L.OnDisable"}));

    mJournal.clear();
    switcher.action = [&] {
        early.SetEnabled(true);
        later.SetActive(true);
        fresh.SetActive(true);  // starts on the next frame, as a new component would
    };
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"E.OnEnable", "L.OnEnable", "F.OnEnable", "L.Update", "E.LateUpdate", "L.LateUpdate"}));

    mJournal.clear();
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"F.Start", "E.Update", "L.Update", "F.Update", "E.LateUpdate", "L.LateUpdate",
                                "F.LateUpdate"}));
}

// FindObjectsOfType answers from lists kept per type: they must follow every
// change of the scene's components, in creation order, and the activity of
// their objects.
TEST_F(LifecycleTest, FindObjectsOfTypeFollowsComponentsAddedDestroyedMovedAndDeactivated) {
    const auto labels = [](const std::vector<Recorder*>& found) {
        Journal names;
        for (const Recorder* recorder : found) names.push_back(recorder->label());
        return names;
    };
    engine::GameObject& first = scene().CreateObject("First");
    first.AddComponent<Recorder>(mJournal, "A");
    first.AddComponent<OnUpdate>();
    engine::GameObject& second = scene().CreateObject("Second");
    second.AddComponent<Recorder>(mJournal, "B");
    EXPECT_EQ(labels(scene().FindObjectsOfType<Recorder>()), (Journal{"A", "B"}));
    EXPECT_EQ(scene().FindObjectsOfType<OnUpdate>().size(), 1u);
    EXPECT_EQ(scene().FindObjectsOfType<engine::Component>().size(), 3u);

    first.AddComponent<Recorder>(mJournal, "C");
    EXPECT_EQ(labels(scene().FindObjectsOfType<Recorder>()), (Journal{"A", "B", "C"}));

    first.SetActive(false);
    EXPECT_EQ(labels(scene().FindObjectsOfType<Recorder>()), (Journal{"B"}));
    EXPECT_EQ(labels(scene().FindObjectsOfType<Recorder>(true)), (Journal{"A", "B", "C"}));
    first.SetActive(true);

    second.Destroy();
    EXPECT_EQ(labels(scene().FindObjectsOfType<Recorder>()), (Journal{"A", "B", "C"})) << "until the end of the frame";
    Frames(1);
    EXPECT_EQ(labels(scene().FindObjectsOfType<Recorder>(true)), (Journal{"A", "C"}));

    mEngine.scenes().DontDestroyOnLoad(first);
    EXPECT_TRUE(scene().FindObjectsOfType<Recorder>(true).empty());
    EXPECT_EQ(labels(mEngine.scenes().persistent().FindObjectsOfType<Recorder>()), (Journal{"A", "C"}));
    scene().CreateObject("Third").AddComponent<Recorder>(mJournal, "D");
    EXPECT_EQ(labels(mEngine.scenes().FindObjectsOfType<Recorder>()), (Journal{"A", "C", "D"}));
}

}  // namespace
