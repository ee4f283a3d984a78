/*
 * Checks a timed run that moves a progress value, and a slider if one is given, and calls its deed
 * once at the end. The tests count frames, 30 to a run of 0.5 s. Stopping a run, starting another
 * on the same object or dropping the owner must each keep the deed from happening.
 */
#include "game/UI/Village/BarRun.h"

#include <memory>

#include "engine/EngineTestSupport.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Slider.h"

namespace {

using game::BarRun;

class BarRunTest : public enginetest::EngineTest {
protected:
    // The run is tied to this pointer's lifetime; resetting it stands for the owner's death.
    std::shared_ptr<int> mOwner = std::make_shared<int>(0);
    BarRun mRun;
};

// The crafted item and the trade rest on a run's end, with or without a bar to show it.
TEST_F(BarRunTest, ARunEndsInItsDeedOnTimeWithOrWithoutABar) {
    for (const bool withBar : {true, false}) {
        SCOPED_TRACE(withBar ? "with a bar" : "without a bar");
        engine::Slider* bar = nullptr;
        if (withBar) bar = &scene().CreateObject("Bar").AddComponent<engine::Slider>();
        int deeds = 0;
        mRun.Run(bar, 0.0f, 0.5f, mOwner, engine::Ease::Linear, [&] { ++deeds; });
        if (bar != nullptr) {
            EXPECT_TRUE(bar->gameObject().activeSelf());
        }
        // Half of the 30 frames. The 14 below lead to frame 29, still without a deed, and one more
        // completes the run.
        Frames(15);
        EXPECT_TRUE(mRun.IsRunning());
        EXPECT_NEAR(mRun.Progress(), 0.5f, 0.01f);
        if (bar != nullptr) {
            EXPECT_NEAR(bar->value(), 0.5f, 0.01f);
        }
        Frames(14);
        EXPECT_EQ(deeds, 0);
        Frames(1);
        EXPECT_EQ(deeds, 1);
        EXPECT_FALSE(mRun.IsRunning());
        EXPECT_EQ(mRun.Progress(), 0.0f);
        if (bar != nullptr) {
            EXPECT_FALSE(bar->gameObject().activeSelf());
        }
        Frames(40);
        EXPECT_EQ(deeds, 1);
    }
}

TEST_F(BarRunTest, AStoppedOrReplacedRunDoesNotDoItsDeed) {
    int first = 0;
    int second = 0;
    mRun.Run(nullptr, 0.0f, 0.5f, mOwner, engine::Ease::Linear, [&] { ++first; });
    Frames(10);
    mRun.Run(nullptr, 0.0f, 0.5f, mOwner, engine::Ease::Linear, [&] { ++second; });
    // Frame 30 since the first run began, when its deed would have been due, but only frame 20 of
    // the second.
    Frames(20);
    EXPECT_EQ(second, 0) << "the second run starts afresh";
    Frames(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    mRun.Run(nullptr, 0.0f, 0.5f, mOwner, engine::Ease::Linear, [&] { ++first; });
    Frames(10);
    mRun.Stop();
    EXPECT_FALSE(mRun.IsRunning());
    EXPECT_EQ(mRun.Progress(), 0.0f);
    Frames(60);
    EXPECT_EQ(first, 0);
}

TEST_F(BarRunTest, ARunDiesWithItsOwner) {
    int deeds = 0;
    mRun.Run(nullptr, 0.0f, 0.5f, mOwner, engine::Ease::Linear, [&] { ++deeds; });
    Frames(10);
    mOwner.reset();
    Frames(60);
    EXPECT_EQ(deeds, 0);
}

}  // namespace
