/*
 * Pins down when coroutine routines start, resume and end, and what frees their frames. A
 * component's StartRoutine runs a routine to its first wait at once; after that the engine resumes
 * it during later frames, between Update and LateUpdate. The tests advance frames of 1/60 s by
 * hand and watch through journals, flags and counters that the routines reach by pointer, so these
 * must outlive the routines. FrameGuard shows when a frame is destroyed, which is how a routine
 * that was stopped is told from one that is merely waiting.
 */
#include "engine/Routines/RoutineScheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Time.h"
#include "engine/EngineTestSupport.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using enginetest::EngineTest;
using enginetest::Journal;

// Lives in a coroutine frame; counts how often that frame was destroyed.
struct FrameGuard {
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

// Adds nothing to Component; it is there to own routines, since starting and stopping go through a
// component.
class Host : public engine::Component {};

// Starts a routine from its first Update, i.e. in the middle of a frame.
class StartsInUpdate : public engine::Component {
public:
    std::function<Routine()> make;
    void Update() override {
        // The exchange empties make before the routine starts, so later Updates start nothing. The
        // factory is gone after this statement, so the routine must hold what it needs in its own
        // frame, as WaitTwice does with its copied parameters.
        if (make) StartRoutine(std::exchange(make, {})());
    }
};

class RoutineTest : public EngineTest {
protected:
    Host& MakeHost(engine::GameObject* parent = nullptr) { return scene().CreateObject("Host", parent).AddComponent<Host>(); }
    // Runs frames until the flag is set; answers how many it took, or -1.
    int FramesUntil(const bool& flag, int limit) {
        // The flag is looked at only after a frame has run, so the smallest answer is 1 even if it
        // was set before the call.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (flag) return frame;
        }
        return -1;
    }
};

Routine TwoSteps(Journal* journal) {
    journal->push_back("first step");
    co_await engine::NextFrame{};
    journal->push_back("second step");
}

Routine NoWait(Journal* journal) {
    journal->push_back("whole routine");
    // Without a co_ keyword this would be a plain function and not a coroutine; the co_return
    // makes it one that never waits.
    co_return;
}

TEST_F(RoutineTest, StartingRunsTheRoutineUpToItsFirstWaitInsideTheCall) {
    Host& host = MakeHost();
    Journal journal;
    const RoutineHandle handle = host.StartRoutine(TwoSteps(&journal));
    EXPECT_EQ(journal, (Journal{"first step"}));
    EXPECT_TRUE(mEngine.routines().IsRunning(handle));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"first step", "second step"}));
    EXPECT_FALSE(mEngine.routines().IsRunning(handle));

    journal.clear();
    host.StartRoutine(NoWait(&journal));
    EXPECT_EQ(journal, (Journal{"whole routine"}));
    // A routine that never waits is over before StartRoutine returns, so nothing is left for a
    // later frame.
    EXPECT_EQ(mEngine.routines().LiveCount(), 0u);
}

enum class WaitKind { NextFrame, ZeroGameSeconds, ZeroRealSeconds, ConditionTrue, EndedRoutine };

// Notes the frame number at the start and after each of two waits, giving three entries. The first
// wait begins wherever the routine was started, the second inside a resumed step.
Routine WaitTwice(WaitKind kind, std::vector<std::int64_t>* frames) {
    frames->push_back(engine::Time::frameCount());
    for (int i = 0; i < 2; ++i) {
        switch (kind) {
            case WaitKind::NextFrame: co_await engine::NextFrame{}; break;
            case WaitKind::ZeroGameSeconds: co_await engine::WaitForSeconds{0.0f}; break;
            case WaitKind::ZeroRealSeconds: co_await engine::WaitForSecondsRealtime{0.0f}; break;
            case WaitKind::ConditionTrue: co_await engine::WaitUntil{[] { return true; }}; break;
            // A default handle names no routine, so there is nothing left to wait for.
            case WaitKind::EndedRoutine: co_await engine::WaitForRoutine{RoutineHandle{}}; break;
        }
        frames->push_back(engine::Time::frameCount());
    }
}

TEST_F(RoutineTest, AWaitIsNeverOverInTheFrameInWhichItBegan) {
    // Every wait here is satisfied at once; it must still last until the next
    // frame, both when begun in Update and when begun by a resumed step.
    const struct {
        const char* name;
        WaitKind kind;
    } cases[] = {
        {"next frame", WaitKind::NextFrame},
        {"zero game seconds", WaitKind::ZeroGameSeconds},
        {"zero real seconds", WaitKind::ZeroRealSeconds},
        {"condition already true", WaitKind::ConditionTrue},
        {"routine already ended", WaitKind::EndedRoutine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int64_t> frames;
        auto& starter = scene().CreateObject("Starter").AddComponent<StartsInUpdate>();
        starter.make = [&] { return WaitTwice(c.kind, &frames); };
        // One frame for the Update that starts the routine and one for each wait.
        Frames(3);
        // If nothing ran, front() would be undefined on the empty list; with 0 the comparison
        // below simply fails.
        const std::int64_t first = frames.empty() ? 0 : frames.front();
        // If the routine starts in frame 4 the list must be 4, 5, 6. A wait that ended in its own
        // frame would repeat a number.
        EXPECT_EQ(frames, (std::vector<std::int64_t>{first, first + 1, first + 2}));
    }
}

Routine WaitGameSeconds(float seconds, bool* done) {
    co_await engine::WaitForSeconds{seconds};
    *done = true;
}

Routine WaitRealSeconds(float seconds, bool* done) {
    co_await engine::WaitForSecondsRealtime{seconds};
    *done = true;
}

// A frame adds scale / 60 s of game time, so 0.5 s takes 30 / scale frames: 60 at half speed and
// 15 at double speed. The real-time wait takes 30 at each scale.
TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    const struct {
        float scale;
        int gameFrames;  // frames of 1/60 s until a 0.5 s game-time wait is over
    } cases[] = {{1.0f, 30}, {0.5f, 60}, {2.0f, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::Time::SetTimeScale(c.scale);
        bool gameDone = false;
        bool realDone = false;
        MakeHost().StartRoutine(WaitGameSeconds(0.5f, &gameDone));
        MakeHost().StartRoutine(WaitRealSeconds(0.5f, &realDone));
        // Runs until the slower of the two is over and checks both flags in each frame, so ending
        // too early fails as well as ending too late.
        for (int frame = 1; frame <= std::max(c.gameFrames, 30); ++frame) {
            Frames(1);
            EXPECT_EQ(gameDone, frame >= c.gameFrames) << "frame " << frame;
            EXPECT_EQ(realDone, frame >= 30) << "frame " << frame;
        }
    }
}

TEST_F(RoutineTest, AtTimeScaleZeroGameTimeWaitsFreezeWhileRealTimeWaitsPass) {
    engine::Time::SetTimeScale(0.0f);
    bool gameDone = false;
    bool realDone = false;
    MakeHost().StartRoutine(WaitGameSeconds(0.5f, &gameDone));
    MakeHost().StartRoutine(WaitRealSeconds(0.5f, &realDone));
    EXPECT_EQ(FramesUntil(realDone, 600), 30);
    Frames(600);
    EXPECT_FALSE(gameDone);
    engine::Time::SetTimeScale(1.0f);
    // The full 30 frames are still needed, which shows that the 630 frames at scale zero counted
    // for nothing.
    EXPECT_EQ(FramesUntil(gameDone, 600), 30);
}

Routine Guarded(int* destroyed, bool* resumed) {
    // Living in the coroutine frame, the guard is destroyed both when the routine ends by itself
    // and when its frame is destroyed at a wait. The resumed flag tells the two apart.
    FrameGuard guard{destroyed};
    co_await engine::WaitForSeconds{0.5f};
    *resumed = true;
}

// Stopping and deactivating free the frame inside the call. Destroying an object takes effect only
// at the end of the frame, so until then the routine still counts as running.
TEST_F(RoutineTest, StoppingAtAWaitDestroysTheFrameAndNeverResumes) {
    const struct {
        const char* name;
        std::function<void(Host&, RoutineHandle)> stop;
        bool atEndOfFrame;  // destruction is deferred
    } cases[] = {
        {"StopRoutine", [](Host& host, RoutineHandle handle) { host.StopRoutine(handle); }, false},
        {"StopAllRoutines", [](Host& host, RoutineHandle) { host.StopAllRoutines(); }, false},
        {"deactivating the host's object", [](Host& host, RoutineHandle) { host.gameObject().SetActive(false); }, false},
        {"deactivating a parent", [](Host& host, RoutineHandle) { host.gameObject().parent()->SetActive(false); }, false},
        {"destroying the host's object", [](Host& host, RoutineHandle) { host.gameObject().Destroy(); }, true},
        {"destroying a parent", [](Host& host, RoutineHandle) { host.gameObject().parent()->Destroy(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& parent = scene().CreateObject("Parent");
        Host& host = MakeHost(&parent);
        int destroyed = 0;
        bool resumed = false;
        const RoutineHandle handle = host.StartRoutine(Guarded(&destroyed, &resumed));
        // Five frames into a wait of 30, so the stop hits a routine that is well inside its wait.
        Frames(5);
        c.stop(host, handle);
        EXPECT_EQ(destroyed, c.atEndOfFrame ? 0 : 1);
        EXPECT_EQ(mEngine.routines().IsRunning(handle), c.atEndOfFrame);
        Frames(1);
        EXPECT_EQ(destroyed, 1);
        // Reactivating must not revive the routine. The objects of the destroying cases may be
        // gone by now, so they are not touched.
        if (!c.atEndOfFrame) {
            parent.SetActive(true);
            host.gameObject().SetActive(true);
        }
        // Longer than the 25 frames the wait had left, so a routine that had survived would have
        // resumed by now.
        Frames(60);
        EXPECT_FALSE(resumed);
        EXPECT_EQ(mEngine.routines().LiveCount(), 0u);
    }
}

// The ended counter grows only when the wait runs out, the destroyed counter also when the routine
// is stopped.
Routine GuardedFor(float seconds, int* destroyed, int* ended) {
    FrameGuard guard{destroyed};
    co_await engine::WaitForSeconds{seconds};
    ++*ended;
}

TEST_F(RoutineTest, StopAllStopsExactlyTheHostsRoutinesStillRunning) {
    Host& host = MakeHost();
    Host& other = MakeHost();
    int destroyed = 0;
    int ended = 0;
    // They end out of start order; the second and fourth go first.
    for (float seconds : {0.3f, 0.1f, 0.5f, 0.2f, 0.4f}) host.StartRoutine(GuardedFor(seconds, &destroyed, &ended));
    int otherDestroyed = 0;
    int otherEnded = 0;
    other.StartRoutine(GuardedFor(0.5f, &otherDestroyed, &otherEnded));
    Frames(15);  // 0.25 s
    // The waits last about 18, 6, 30, 12 and 24 frames, so after 15 the ones of 0.1 s and 0.2 s
    // are over. Stopping the remaining three brings the destroyed count to 5.
    EXPECT_EQ(ended, 2);
    host.StopAllRoutines();
    EXPECT_EQ(destroyed, 5);
    EXPECT_EQ(mEngine.routines().LiveCount(), 1u);
    // The host starts afresh; the other host's routine was left alone.
    host.StartRoutine(GuardedFor(0.1f, &destroyed, &ended));
    // Enough for the new 0.1 s routine and for the 15 frames the other host's routine still needs.
    Frames(30);
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(otherEnded, 1);
    EXPECT_EQ(destroyed, 6);
}

// The handle comes through a shared pointer because it is known only once StartRoutine has
// returned; in the first step it is still empty. The pointer and the stop function are taken by
// value so that the coroutine frame keeps its own copies across the wait.
Routine StopsItself(Host* host, std::shared_ptr<RoutineHandle> self, std::function<void(Host&, RoutineHandle)> stop,
                    bool inFirstStep, int* destroyed, Journal* journal) {
    FrameGuard guard{destroyed};
    if (!inFirstStep) co_await engine::NextFrame{};
    // The frame to be freed is the one now executing, so it has to stay alive until the step
    // reaches its next wait. The guard and the journal entry below depend on that.
    stop(*host, *self);
    journal->push_back("rest of the step");
    co_await engine::NextFrame{};
    journal->push_back("resumed after the stop");
}

TEST_F(RoutineTest, AStopFromTheRoutinesOwnStepLetsTheStepFinishAndNeverResumes) {
    const struct {
        const char* name;
        std::function<void(Host&, RoutineHandle)> stop;
        bool inFirstStep;
        bool destroysObject;
    } cases[] = {
        {"StopRoutine with its own handle", [](Host& host, RoutineHandle self) { host.StopRoutine(self); }, false, false},
        {"StopAllRoutines", [](Host& host, RoutineHandle) { host.StopAllRoutines(); }, false, false},
        {"StopAllRoutines in the first step", [](Host& host, RoutineHandle) { host.StopAllRoutines(); }, true, false},
        {"deactivating its object", [](Host& host, RoutineHandle) { host.gameObject().SetActive(false); }, false, false},
        {"deactivating its object in the first step", [](Host& host, RoutineHandle) { host.gameObject().SetActive(false); },
         true, false},
        {"destroying its object", [](Host& host, RoutineHandle) { host.gameObject().Destroy(); }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host& host = MakeHost();
        // Taken before the stop, so that the object can be switched back on later without going
        // through the host.
        engine::GameObject& object = host.gameObject();
        auto self = std::make_shared<RoutineHandle>();
        int destroyed = 0;
        Journal journal;
        *self = host.StartRoutine(StopsItself(&host, self, c.stop, c.inFirstStep, &destroyed, &journal));
        // In the first-step cases everything up to the stop has already happened inside
        // StartRoutine, so no frame is needed.
        if (!c.inFirstStep) {
            EXPECT_TRUE(journal.empty());
            Frames(1);
        }
        EXPECT_EQ(journal, (Journal{"rest of the step"}));
        EXPECT_FALSE(mEngine.routines().IsRunning(*self));
        // Leaves time for a frame whose destruction was put off until after the step.
        Frames(1);
        EXPECT_EQ(destroyed, 1);
        // Bring a deactivated host back: the stopped routine must stay stopped.
        if (!c.destroysObject) object.SetActive(true);
        Frames(10);
        EXPECT_EQ(journal, (Journal{"rest of the step"}));
        // Still 1: the frame was freed once, and neither reactivation nor later frames touched it
        // again.
        EXPECT_EQ(destroyed, 1);
    }
}

Routine StopsOther(Host* host, std::shared_ptr<RoutineHandle> victim, Journal* journal) {
    // Runs inside the StartRoutine call made by A, so A is stopped while its own step is further
    // up the call stack.
    host->StopRoutine(*victim);
    journal->push_back("B stopped A");
    co_await engine::NextFrame{};
    journal->push_back("B resumed");
}

Routine StartsItsOwnStopper(Host* host, std::shared_ptr<RoutineHandle> self, int* destroyed, Journal* journal) {
    FrameGuard guard{destroyed};
    co_await engine::NextFrame{};
    // B's first step finishes before this call returns, which is why its entry comes ahead of the
    // end of A's step.
    host->StartRoutine(StopsOther(host, self, journal));
    journal->push_back("A's step ends");
    co_await engine::NextFrame{};
    journal->push_back("A resumed");
}

TEST_F(RoutineTest, ARoutineStartedByAnotherCanStopTheOneThatStartedIt) {
    Host& host = MakeHost();
    auto handleA = std::make_shared<RoutineHandle>();
    int destroyed = 0;
    Journal journal;
    *handleA = host.StartRoutine(StartsItsOwnStopper(&host, handleA, &destroyed, &journal));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"B stopped A", "A's step ends"}));
    // A's frame was freed in the same frame, once its step had reached the next wait.
    EXPECT_EQ(destroyed, 1);
    Frames(5);
    EXPECT_EQ(journal, (Journal{"B stopped A", "A's step ends", "B resumed"}));
    EXPECT_EQ(mEngine.routines().LiveCount(), 0u);
}

// The name is taken by value because the routine uses it long after the caller's string literal
// has been turned into a temporary string.
Routine WaitForFlag(const bool* flag, bool waitAFrameFirst, std::string name, Journal* journal) {
    if (waitAFrameFirst) co_await engine::NextFrame{};
    co_await engine::WaitUntil{[flag] { return *flag; }};
    journal->push_back(name);
}

// The order follows the start of the current wait, not the start of the routine. B waits on the
// flag from the outset, A only from its resumed step in frame 1, and C from after that frame,
// hence B, A, C.
TEST_F(RoutineTest, RoutinesResumeInTheOrderInWhichTheyBeganWaiting) {
    bool flag = false;
    Journal journal;
    Host& host = MakeHost();
    host.StartRoutine(WaitForFlag(&flag, /*waitAFrameFirst=*/true, "A", &journal));  // waits on the flag from frame 1
    host.StartRoutine(WaitForFlag(&flag, false, "B", &journal));
    Frames(1);
    MakeHost().StartRoutine(WaitForFlag(&flag, false, "C", &journal));
    Frames(3);
    EXPECT_TRUE(journal.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(journal, (Journal{"B", "A", "C"}));
}

// Never ends by itself; it lives until it is stopped or its host or engine goes away.
Routine EveryFrame(Journal* journal) {
    while (true) {
        co_await engine::NextFrame{};
        journal->push_back("routine");
    }
}

TEST_F(RoutineTest, RoutinesResumeAfterUpdateAndBeforeLateUpdate) {
    engine::GameObject& object = scene().CreateObject("Object");
    object.AddComponent<enginetest::Recorder>(mJournal, "X");
    object.AddComponent<Host>().StartRoutine(EveryFrame(&mJournal));
    Frames(1);
    // Drops what the first frame recorded, so that start-up entries do not mix with those of an
    // ordinary frame.
    mJournal.clear();
    Frames(1);
    EXPECT_EQ(mJournal, (Journal{"X.Update", "routine", "X.LateUpdate"}));
}

Routine WaitUntilCounted(int* checks, bool* done) {
    // Holds on the third check. A check made inside StartRoutine would bring the end forward to
    // the second frame, and several checks in one frame would do so too.
    co_await engine::WaitUntil{[checks] { return ++*checks >= 3; }};
    *done = true;
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameAndResumesOnTheFirstFrameItHolds) {
    int checks = 0;
    bool done = false;
    MakeHost().StartRoutine(WaitUntilCounted(&checks, &done));
    EXPECT_EQ(FramesUntil(done, 10), 3);
    EXPECT_EQ(checks, 3);
}

Routine CountFrames(int* frames) {
    while (true) {
        co_await engine::NextFrame{};
        ++*frames;
    }
}

Routine WaitUntilThatMeddles(Host* host, const RoutineHandle* victim, int* startedFrames) {
    // The condition starts routines and stops one queued behind this one.
    co_await engine::WaitUntil{[host, victim, startedFrames] {
        // Each start runs at once up to its first wait, so 32 new waits are added while the
        // scheduler is still in the middle of checking this one.
        for (int i = 0; i < 32; ++i) host->StartRoutine(CountFrames(startedFrames));
        host->StopRoutine(*victim);
        return true;
    }};
}

TEST_F(RoutineTest, AWaitUntilConditionMayStartAndStopRoutines) {
    Host& host = MakeHost();
    // Passed by address, because the handle is assigned only after the meddling routine has
    // started; the condition first reads it in the next frame.
    RoutineHandle victim;
    int startedFrames = 0;
    int destroyed = 0;
    bool victimResumed = false;
    host.StartRoutine(WaitUntilThatMeddles(&host, &victim, &startedFrames));
    victim = host.StartRoutine(Guarded(&destroyed, &victimResumed));
    Frames(1);
    EXPECT_EQ(destroyed, 1);
    Frames(60);
    EXPECT_FALSE(victimResumed);
    // The frame that started them does not count, since a wait outlasts the frame it began in. A
    // condition checked a second time would have started more routines and raised the sum.
    EXPECT_EQ(startedFrames, 32 * 60);
    // These routines are endless and write to a local counter, so they are stopped before it goes
    // out of scope.
    host.StopAllRoutines();
}

Routine WaitsForRoutine(RoutineHandle other, std::int64_t* resumedOn) {
    co_await engine::WaitForRoutine{other};
    *resumedOn = engine::Time::frameCount();
}

// The waiter may resume in the frame in which the other routine ends or in the one after, and both
// are accepted. It must resume after a stop as well, although the stopped routine never reached
// its end.
TEST_F(RoutineTest, WaitForRoutineResumesOnceTheOtherRoutineHasEnded) {
    const struct {
        const char* name;
        bool stopIt;  // stopped from outside on frame 10 instead of ending by itself on frame 30
    } cases[] = {{"ends by itself", false}, {"is stopped", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host& host = MakeHost();
        bool otherDone = false;
        std::int64_t resumedOn = 0;
        const RoutineHandle other = host.StartRoutine(WaitGameSeconds(0.5f, &otherDone));
        host.StartRoutine(WaitsForRoutine(other, &resumedOn));
        const std::int64_t start = engine::Time::frameCount();
        // Frame 29 is the last one before the 0.5 s wait runs out.
        Frames(c.stopIt ? 10 : 29);
        EXPECT_EQ(resumedOn, 0);
        if (c.stopIt) host.StopRoutine(other);
        // A routine stopped by hand is over in the current frame; one left alone ends in the next,
        // its 30th.
        const std::int64_t endedOn = engine::Time::frameCount() + (c.stopIt ? 0 : 1);
        Frames(3);
        EXPECT_EQ(otherDone, !c.stopIt);
        EXPECT_GE(resumedOn, endedOn);
        EXPECT_LE(resumedOn, endedOn + 1);
        EXPECT_GT(resumedOn, start);
    }
}

// The token is owned by the coroutine frame, so a weak pointer to it expires when the frame is
// freed. A FrameGuard could not show this, as it is constructed only once the body runs.
Routine HoldsToken(std::shared_ptr<int> token, bool* ran) {
    *ran = true;
    co_await engine::NextFrame{};
    ++*token;
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndTheFrameFreed) {
    Host& host = MakeHost();
    host.gameObject().SetActive(false);
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = token;
    bool ran = false;
    // The token is moved in, leaving the test no owner of its own that would keep the weak pointer
    // alive.
    const RoutineHandle handle = host.StartRoutine(HoldsToken(std::move(token), &ran));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(watch.expired()) << "the coroutine frame (holding the token) was not freed";
    EXPECT_TRUE(Logged("could not start"));
}

// Builds its own engine instead of using the fixture, because the engine must be destroyed while
// the test can still check the result.
TEST(RoutineShutdown, ShuttingTheEngineDownDestroysTheFramesOfWaitingRoutines) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    int destroyed = 0;
    bool resumed = false;
    {
        engine::Engine engine;
        engine.scenes().Register("Test", [](engine::Scene&) {});
        engine.scenes().LoadSceneNow("Test");
        Host& host = engine.scenes().active()->CreateObject("Host").AddComponent<Host>();
        host.StartRoutine(Guarded(&destroyed, &resumed));
        host.StartRoutine(Guarded(&destroyed, &resumed));
        // Two frames of 1/60 s would not end the 0.5 s waits, let alone this one, so both routines
        // are still waiting when the scope closes.
        engine.Frame(enginetest::kFrame);
    }
    // Both frames were destroyed at their waits; running the routines to their end would have set
    // the resumed flag.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(resumed);
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

}  // namespace
