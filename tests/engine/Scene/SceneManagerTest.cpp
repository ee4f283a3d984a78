/*
 * Checks how scenes replace one another: at the end of a frame, in the background, or not at all
 * when the name is unknown. The fixture registers two scenes whose recorders write to the journal,
 * and a subscription to sceneLoaded notes the name of each scene that gets loaded. Tests ask for a
 * load, let frames pass, then compare the active scene, the journal and the list of loads. Most of
 * the outcomes show only after Frames, since a requested load waits for the frame to finish.
 */
#include "engine/Scene/SceneManager.h"

#include <functional>
#include <memory>

#include "engine/EngineTestSupport.h"

namespace {

using enginetest::Count;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Recorder;

// Runs a callback from its first Update.
class OnFirstUpdate : public engine::Component {
public:
    std::function<void()> action;
    void Update() override {
        // The exchange empties action before the callback runs, so it runs once, and a callback
        // may set a new action without losing it.
        if (action) std::exchange(action, {})();
    }
};

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        // Each scene holds one recorded object named after the scene.
        for (const char* name : {"First", "Second"}) {
            // The builder runs again on every load of its scene, so name is captured by value: the
            // loop variable is gone by then, but the literal it points to is not.
            mEngine.scenes().Register(name, [this, name](engine::Scene& scene) {
                scene.CreateObject(name).AddComponent<Recorder>(mJournal, name);
            });
        }
        mLoaded = mEngine.scenes().sceneLoaded.Subscribe([this](engine::Scene& scene) { mLoads.push_back(scene.name()); });
        // Each test starts with First active and awake but not yet started, which is why the first
        // test's journal opens with First.Start. The traces of this load are cleared so that only
        // the test's own loads count.
        mEngine.scenes().LoadSceneNow("First");
        mJournal.clear();
        mLoads.clear();
    }
    engine::SceneManager& scenes() { return mEngine.scenes(); }
    // Needs an active scene, which the constructor provides.
    std::string activeName() { return scenes().active()->name(); }

    std::vector<std::string> mLoads;
    // Declared after mLoads and so destroyed before it, as its callback writes to that list.
    engine::Subscription mLoaded;
};

TEST_F(SceneManagerTest, LoadSceneReplacesTheActiveSceneAtTheEndOfTheFrame) {
    auto& loader = scene().CreateObject("Loader").AddComponent<OnFirstUpdate>();
    bool stillFirst = false;
    loader.action = [&] {
        EXPECT_TRUE(scenes().LoadScene("Second"));
        // Noted inside the frame, because the old scene and this loader are gone by the time
        // Frames returns. A true result from LoadScene means accepted, not finished.
        stillFirst = activeName() == "First";
    };
    Frames(1);
    EXPECT_TRUE(stillFirst);
    EXPECT_EQ(activeName(), "Second");
    EXPECT_EQ(mLoads, (std::vector<std::string>{"Second"}));
    // The old scene finished its frame before it went.
    EXPECT_EQ(mJournal, (Journal{"First.Start", "First.Update", "First.LateUpdate", "First.OnDisable", "First.OnDestroy",
                                 "Second.Awake", "Second.OnEnable"}));
    mJournal.clear();
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"Second.Start", "Second.Update", "Second.LateUpdate"}));
}

TEST_F(SceneManagerTest, AnUnknownSceneNameIsReportedAndIgnored) {
    const struct {
        const char* name;
        // Brings the three calls to one answer, false for a refused load. The background call
        // returns an operation that is already done for an unknown name, hence the negation.
        std::function<bool(engine::SceneManager&)> load;
    } cases[] = {
        {"LoadScene", [](engine::SceneManager& s) { return s.LoadScene("Nowhere"); }},
        {"LoadSceneNow", [](engine::SceneManager& s) { return s.LoadSceneNow("Nowhere"); }},
        {"LoadSceneAsync", [](engine::SceneManager& s) { return !s.LoadSceneAsync("Nowhere")->isDone; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* before = scenes().active();
        EXPECT_FALSE(c.load(scenes()));
        EXPECT_TRUE(Logged("Nowhere"));
        // Leaves time for a load that was wrongly queued to show itself.
        Frames(5);
        EXPECT_EQ(scenes().active(), before);
        EXPECT_TRUE(mLoads.empty());
    }
}

TEST_F(SceneManagerTest, ObjectsMarkedDontDestroyOnLoadSurviveLoads) {
    engine::GameObject& keeper = scene().CreateObject("Keeper");
    engine::GameObject& child = scene().CreateObject("KeeperChild", &keeper);
    keeper.AddComponent<Recorder>(mJournal, "K");
    child.AddComponent<Recorder>(mJournal, "KC");
    scenes().DontDestroyOnLoad(child);  // takes the whole tree, from its root
    Frames(1);
    scenes().LoadScene("Second");
    Frames(1);
    scenes().LoadScene("First");
    Frames(2);
    EXPECT_EQ(Count(mJournal, "First.OnDestroy"), 1);
    EXPECT_EQ(Count(mJournal, "K.OnDestroy"), 0);
    EXPECT_EQ(Count(mJournal, "KC.OnDestroy"), 0);
    // One frame before the first load, one that ends with Second and two after asking for First
    // make 4 updates, so no frame was skipped or run twice.
    EXPECT_EQ(Count(mJournal, "K.Update"), 4);
    EXPECT_EQ(Count(mJournal, "KC.Update"), 4);
    // The references taken before the move must still name the same objects, now held by the
    // persistent scene.
    EXPECT_EQ(&keeper.scene(), &scenes().persistent());
    EXPECT_EQ(scenes().persistent().Find("Keeper/KeeperChild"), &child);
    // Keeper, its child and the recorder of the newly built First make 3.
    EXPECT_EQ(scenes().FindObjectsOfType<Recorder>().size(), 3u);
}

TEST_F(SceneManagerTest, ABackgroundLoadReportsProgressAndCompletesOnALaterFrame) {
    std::shared_ptr<const engine::SceneLoadOperation> operation = scenes().LoadSceneAsync("Second");
    float lastProgress = operation->progress;
    int frames = 0;
    // The limit of 100 frames turns a load that never ends into a failed check instead of a
    // hanging test.
    while (!operation->isDone && frames < 100) {
        EXPECT_EQ(activeName(), "First");
        Frames(1);
        ++frames;
        EXPECT_GE(operation->progress, lastProgress);
        lastProgress = operation->progress;
        // Progress may stand still but not fall, and 1.0 is kept for a finished load.
        if (!operation->isDone) {
            EXPECT_LT(operation->progress, 1.0f);
        }
    }
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(operation->progress, 1.0f);
    EXPECT_EQ(activeName(), "Second");
    EXPECT_EQ(mLoads, (std::vector<std::string>{"Second"}));
}

// The last load asked for wins, and an overtaken background load ends at once
// (done, abandoned) instead of never: the one waiting on it once waited for ever.
TEST_F(SceneManagerTest, ALaterLoadOvertakesABackgroundLoad) {
    std::shared_ptr<const engine::SceneLoadOperation> first = scenes().LoadSceneAsync("Second");
    Frames(1);
    // First is already active, yet asking for it again is a real load that builds it anew.
    std::shared_ptr<const engine::SceneLoadOperation> second = scenes().LoadSceneAsync("First");
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(first->abandoned);
    EXPECT_LT(first->progress, 1.0f);
    for (int frame = 0; frame < 10 && !second->isDone; ++frame) Frames(1);
    EXPECT_TRUE(second->isDone);
    EXPECT_FALSE(second->abandoned);
    // Second was given up before it became active, so it is never announced.
    EXPECT_EQ(mLoads, (std::vector<std::string>{"First"}));

    // A plain load overtakes one in the background, and stays.
    std::shared_ptr<const engine::SceneLoadOperation> third = scenes().LoadSceneAsync("Second");
    scenes().LoadScene("First");
    EXPECT_TRUE(third->abandoned);
    // Ten frames give the overtaken load of Second the chance to turn up after all. The two
    // entries for First come from the background load above and this plain one.
    Frames(10);
    EXPECT_EQ(activeName(), "First");
    EXPECT_EQ(mLoads, (std::vector<std::string>{"First", "First"}));
}

TEST_F(SceneManagerTest, ObjectsDestroyedWhileASceneIsBuiltNeverRun) {
    scenes().Register("SelfCleaning", [this](engine::Scene& scene) {
        engine::GameObject& doomed = scene.CreateObject("Doomed");
        doomed.AddComponent<Recorder>(mJournal, "D");
        doomed.Destroy();
    });
    scenes().LoadScene("SelfCleaning");
    // The first frame ends with the load, and the other two would reveal a Start or Update of the
    // doomed object. It still gets its OnDestroy, exactly once.
    Frames(3);
    EXPECT_EQ(Count(mJournal, "D.OnDestroy"), 1);
    EXPECT_EQ(Count(mJournal, "D.Start"), 0);
    EXPECT_EQ(Count(mJournal, "D.Update"), 0);
    EXPECT_EQ(scene().objectCount(), 0u);
}

}  // namespace
