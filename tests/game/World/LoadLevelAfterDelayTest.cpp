/*
 * Runs a cutscene scene frame by frame and checks when it gives way to the next one: after its
 * wait, or early when skipped. A test sets the fixture's values first and loads the scene
 * afterwards, since the loader copies them while the scene is being built.
 */
#include "game/World/LoadLevelAfterDelay.h"

#include "engine/EngineTestSupport.h"
#include "engine/Input/Input.h"

namespace {

using enginetest::EngineTest;

// A cutscene scene with the loader and its (hidden) skip control, going on to "Next".
class LoadLevelAfterDelayTest : public EngineTest {
protected:
    LoadLevelAfterDelayTest() {
        mEngine.scenes().Register("Next", [](engine::Scene&) {});
        // This runs at load time, not here, so it sees values that a test assigned after the
        // constructor. The two pointers it stores belong to the scene just built.
        mEngine.scenes().Register("Cutscene", [this](engine::Scene& scene) {
            engine::GameObject& skip = scene.CreateObject("Skip");
            skip.SetActive(false);
            auto& loader = scene.CreateObject("Loader").AddComponent<game::LoadLevelAfterDelay>();
            loader.levelName = "Next";
            loader.waitTime = mWaitTime;
            loader.skippableUI = &skip;
            loader.skipVanishTime = mSkipVanishTime;
            loader.initialDelayBeforeSkip = mInitialDelayBeforeSkip;
            mLoader = &loader;
            mSkip = &skip;
        });
    }
    std::string activeName() { return mEngine.scenes().active()->name(); }
    // The release comes after the frame, so that the frame sees the pointer down.
    void TapAndFrame() {
        engine::Input::PointerDown({100.0f, 100.0f});
        Frames(1);
        engine::Input::PointerUp({100.0f, 100.0f});
    }

    // Scene values of the loader.
    float mWaitTime = 0.0f;
    float mSkipVanishTime = 2.0f;
    float mInitialDelayBeforeSkip = 0.0f;
    game::LoadLevelAfterDelay* mLoader = nullptr;
    engine::GameObject* mSkip = nullptr;
};

TEST_F(LoadLevelAfterDelayTest, AZeroWaitLoadsOnTheRoutinesSecondStepOneFrameAfterItStarts) {
    mEngine.scenes().LoadSceneNow("Cutscene");
    Frames(1);  // Start: the routine's first step
    EXPECT_EQ(activeName(), "Cutscene");
    Frames(1);  // its second step asks for the load, done at the end of this frame
    EXPECT_EQ(activeName(), "Next");
}

TEST_F(LoadLevelAfterDelayTest, SkippingLoadsOnTheNextFrame) {
    mWaitTime = 1000.0f;
    mEngine.scenes().LoadSceneNow("Cutscene");
    // Ten frames are nowhere near the 1000 s wait, so the load that follows can only come from the
    // skip.
    Frames(10);
    mLoader->SkipCutscene();
    Frames(1);
    EXPECT_EQ(activeName(), "Next");
}

TEST_F(LoadLevelAfterDelayTest, TheSkipControlShowsOnlyForTapsAfterTheInitialDelay) {
    mWaitTime = 1000.0f;
    mInitialDelayBeforeSkip = 1.0f;
    mSkipVanishTime = 2.0f;
    mEngine.scenes().LoadSceneNow("Cutscene");
    // At 60 frames a second, 55 frames are about 0.92 s, still inside the 1 s delay; every fifth
    // one carries a tap.
    for (int frame = 1; frame <= 55; ++frame) {
        if (frame % 5 == 0) {
            TapAndFrame();
        } else {
            Frames(1);
        }
        ASSERT_FALSE(mSkip->activeSelf()) << "shown by a tap during the initial delay, frame " << frame;
    }
    // Now 70 frames, about 1.17 s, have passed. The end of the delay does not show the control by
    // itself; it takes a new tap.
    Frames(15);
    EXPECT_FALSE(mSkip->activeSelf());

    TapAndFrame();
    EXPECT_TRUE(mSkip->activeSelf());
    Frames(114);  // 115 frames of the 120 that make 2 s
    EXPECT_TRUE(mSkip->activeSelf());
    // This makes 125 frames since the tap, past the 120. The control goes, and the cutscene plays
    // on.
    Frames(10);
    EXPECT_FALSE(mSkip->activeSelf());
    EXPECT_EQ(activeName(), "Cutscene");
}

}  // namespace
