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

}  // namespace
