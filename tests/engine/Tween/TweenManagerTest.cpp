/*
 * Runs tweens, sequences and delayed calls through the engine's TweenManager and checks values and
 * callbacks at exact frames. Tests start a tween with a setter lambda, step the engine with Frames
 * at 60 frames a second, then look at the captured variable, the completion count and the handle.
 * The lambdas capture locals by reference, so a tween must have ended or been killed before those
 * locals go away if the engine is to keep stepping. The time scale is shared static state, which
 * one test changes and puts back.
 */
#include "engine/Tween/TweenManager.h"

#include <cmath>
#include <memory>

#include "engine/Core/Time.h"
#include "engine/EngineTestSupport.h"

namespace {

using engine::Ease;
using enginetest::EngineTest;

class TweenTest : public EngineTest {
protected:
    engine::TweenManager& tweens() { return mEngine.tweens(); }
};

TEST(EasingTest, EveryEaseMapsZeroToZeroAndOneToOne) {
    // Walks the enumerators by number up to OutBack, so an ease added after it would not be
    // covered until this bound is moved.
    for (int i = 0; i <= static_cast<int>(Ease::OutBack); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f);
        // Progress outside 0..1 is held at the ends.
        EXPECT_EQ(engine::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1.5f), 1.0f);
    }
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
    // OutQuad is 1 - (1 - t)^2, so halfway through it gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

TEST_F(TweenTest, ATweenReachesItsEndValueOnTheFrameItsDurationIsOver) {
    // At 60 frames a second: duration and delay in frames.
    const struct {
        float duration;
        float delay;
        int endFrame;
    } cases[] = {{0.5f, 0.0f, 30}, {2.0f, 0.0f, 120}, {2.0f, 0.5f, 150}, {120.0f, 0.0f, 7200}, {60.0f, 60.0f, 7200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s after " << c.delay << " s");
        // Starts outside the tween's range of 0 to 10, so even a setter call with the start value
        // during the delay would be noticed.
        float value = -1.0f;
        int completions = 0;
        int completedOn = 0;
        tweens()
            .Float(0.0f, 10.0f, c.duration, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetDelay(c.delay)
            .OnComplete([&] { ++completions; });
        const int delayFrames = static_cast<int>(std::lround(c.delay * 60.0f));
        for (int frame = 1; frame <= c.endFrame + 5; ++frame) {
            Frames(1);
            // The frame on which the delay runs out is left out of this check, since the setter
            // may already be called then.
            if (frame < delayFrames) {
                ASSERT_EQ(value, -1.0f) << "moved during its delay, frame " << frame;
            }
            // The middle of the moving part, not of the whole run: with a delay of 30 frames and
            // an end at 150 this is frame 90, 60 frames into the 120 that move.
            if (frame == (delayFrames + c.endFrame) / 2) {
                EXPECT_NEAR(value, 5.0f, 0.01f) << "halfway";
            }
            if (frame < c.endFrame) {
                ASSERT_LT(value, 10.0f) << "frame " << frame;
            }
            if (completions == 1 && completedOn == 0) completedOn = frame;
        }
        EXPECT_EQ(value, 10.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(completedOn, c.endFrame);
    }
}

TEST_F(TweenTest, KillStopsATweenWithOrWithoutCompletingIt) {
    const struct {
        const char* name;
        bool complete;
        float finalValue;
        int completions;
    } cases[] = {{"kill", false, 5.0f, 0}, {"kill and complete", true, 10.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int completions = 0;
        const engine::TweenHandle handle = tweens()
                                               .Float(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
                                               .SetEase(Ease::Linear)
                                               .OnComplete([&] { ++completions; })
                                               .handle();
        Frames(30);
        tweens().Kill(handle, c.complete);
        // Killing a handle that is already dead must do nothing; a second completion here would
        // raise the count to 2.
        tweens().Kill(handle, c.complete);
        EXPECT_FALSE(tweens().IsAlive(handle));
        // Long enough for the tween to have finished had it survived the kill, so a leftover would
        // change the value or the count.
        Frames(60);
        EXPECT_NEAR(value, c.finalValue, 1e-4f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(tweens().ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, ARealTimeTweenRunsAtTimeScaleZeroWhileAGameTimeTweenFreezes) {
    engine::Time::SetTimeScale(0.0f);
    float game = 0.0f;
    float real = 0.0f;
    tweens().Float(0.0f, 1.0f, 1.0f, [&](float v) { game = v; });
    tweens().Float(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetRealtime();
    Frames(60);
    EXPECT_EQ(real, 1.0f);
    EXPECT_EQ(game, 0.0f);
    Frames(600);
    EXPECT_EQ(game, 0.0f);
    // The frozen tween is still held by the manager, while the finished real-time one has been
    // removed.
    EXPECT_EQ(tweens().ActiveCount(), 1u);
    // Besides letting the game tween resume from where it stopped, this puts the shared time scale
    // back to normal.
    engine::Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrPlayBackAndCompleteOnce) {
    const struct {
        const char* name;
        engine::LoopType type;
        // The value after 30, 60, 90, 120 frames of a 1 s linear 0 -> 1 tween looping twice.
        float values[4];
    } cases[] = {
        {"restart", engine::LoopType::Restart, {0.5f, 1.0f, 0.5f, 1.0f}},
        {"yoyo", engine::LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = -1.0f;
        int completions = 0;
        const engine::TweenHandle handle = tweens()
                                               .Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                                               .SetEase(Ease::Linear)
                                               .SetLoops(2, c.type)
                                               .OnComplete([&] { ++completions; })
                                               .handle();
        for (float expected : c.values) {
            Frames(30);
            EXPECT_NEAR(value, expected, 1e-4f);
        }
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tweens().IsAlive(handle));
    }

    // Endless loops run until killed.
    int loops = 0;
    const engine::TweenHandle endless =
        tweens().Float(0.0f, 1.0f, 0.25f, [&](float v) { loops += v == 1.0f ? 1 : 0; }).SetEase(Ease::Linear).SetLoops(-1).handle();
    Frames(600);
    // Ten seconds of 0.25 s loops make 40. Only an exact 1.0 is counted, so every loop has to land
    // on its end value before the next begins.
    EXPECT_EQ(loops, 40);
    EXPECT_TRUE(tweens().IsAlive(endless));
    tweens().Kill(endless);
    EXPECT_FALSE(tweens().IsAlive(endless));
}

TEST_F(TweenTest, ASequencePlaysItsStepsOnOneTimeline) {
    // A (1 s) with B (0.5 s) alongside, a 0.5 s pause, a callback, then C (1 s).
    float a = -1.0f;
    float b = -1.0f;
    float c = -1.0f;
    int callbacks = 0;
    int completions = 0;
    engine::Sequence sequence;
    // Append and AppendInterval extend the timeline, while Join starts together with the step
    // before it. A runs from 0 to 1 s, B from 0 to 0.5 s, the callback falls at 1.5 s and C runs
    // from 1.5 to 2.5 s.
    sequence.Append(1.0f, [&](float t) { a = t; }, Ease::Linear)
        .Join(0.5f, [&](float t) { b = t; }, Ease::Linear)
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++callbacks; })
        .Append(1.0f, [&](float t) { c = t; }, Ease::Linear);
    EXPECT_FLOAT_EQ(sequence.duration(), 2.5f);
    tweens().Play(std::move(sequence)).OnComplete([&] { ++completions; });

    Frames(30);  // 0.5 s
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 1.0f, 1e-4f);
    EXPECT_EQ(c, -1.0f) << "C moved before its place on the timeline";
    // 91 frames in all, one past the callback, so C has moved by a single frame: 1/60 of its one
    // second.
    Frames(61);  // just past 1.5 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(c, 1.0f / 60.0f, 1e-4f);
    Frames(29);  // 2 s
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Frames(30);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsEveryLoop) {
    std::vector<float> firstHalf;
    int callbacks = 0;
    engine::Sequence sequence;
    sequence.Append(0.5f, [&](float t) { firstHalf.push_back(t); }, Ease::Linear)
        .AppendCallback([&] { ++callbacks; })
        .AppendInterval(0.5f);
    tweens().Play(std::move(sequence)).SetLoops(3);
    // Starts above any progress value, so the minimum is taken from recorded values only.
    float lowestInSecondLoop = 2.0f;
    Frames(60);
    // The first loop lasts 60 frames. Clearing here leaves only values from the second loop, whose
    // low start proves that the step was replayed from the beginning and not left at 1.
    firstHalf.clear();
    Frames(30);
    for (float t : firstHalf) lowestInSecondLoop = std::min(lowestInSecondLoop, t);
    EXPECT_FALSE(firstHalf.empty()) << "the second loop did not replay the first step";
    EXPECT_LT(lowestInSecondLoop, 0.1f);
    Frames(90);
    EXPECT_EQ(callbacks, 3);
}

// Needs no behaviour: its lifetime token is all the tween is tied to.
class Target : public engine::Component {};

TEST_F(TweenTest, ATweenDiesWithItsOwner) {
    engine::GameObject& object = scene().CreateObject("Target");
    auto& target = object.AddComponent<Target>();
    float value = 0.0f;
    int completions = 0;
    const engine::TweenHandle handle = tweens()
                                           .Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                                           .SetOwner(target.LifetimeToken())
                                           .OnComplete([&] { ++completions; })
                                           .handle();
    Frames(10);
    const float atDestruction = value;
    object.Destroy();
    Frames(121);
    EXPECT_FALSE(tweens().IsAlive(handle));
    // Allows a little movement after Destroy, because the tween need not stop within the very same
    // frame. The 121 frames above are far more than the 50 it still needed, so an orphaned tween
    // would have reached 1 and completed.
    EXPECT_LE(value - atDestruction, 0.1f);
    EXPECT_LT(value, 1.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, DelayedCallsMayStartFurtherTweens) {
    std::vector<std::int64_t> calledOn;
    tweens().DelayedCall(0.5f, [&] {
        calledOn.push_back(engine::Time::frameCount());
        tweens().DelayedCall(0.5f, [&] { calledOn.push_back(engine::Time::frameCount()); });
    });
    Frames(90);
    // The inner call is added while the outer one's callback is running. Its half second counts
    // from frame 30, so it lands on frame 60 with no frame lost in between.
    EXPECT_EQ(calledOn, (std::vector<std::int64_t>{30, 60}));
}

}  // namespace
