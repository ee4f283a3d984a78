// Frame cost of the engine core under the loads the game puts on it: many
// routines waiting on timers, many tweens, many moving triggers, and nothing
// at all. Each iteration is one Engine::Frame at 60 frames a second.
//
// Budgets: each loaded frame under 1 ms, the empty frame under 5 us.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Engine.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An engine with one empty scene loaded, quiet, with a fixed seed.
class BenchEngine {
public:
    BenchEngine() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        engine::Random::Seed(7);
        mEngine.scenes().Register("Bench", [](engine::Scene&) {});
        mEngine.scenes().LoadSceneNow("Bench");
    }
    engine::Engine& engine() { return mEngine; }
    engine::Scene& scene() { return *mEngine.scenes().active(); }

private:
    engine::Engine mEngine;
};

void BM_EmptyFrame(benchmark::State& state) {
    BenchEngine bench;
    for (auto _ : state) bench.engine().Frame(kFrame);
}
BENCHMARK(BM_EmptyFrame);

class Host : public engine::Component {};

// Waits on game-time timers of varied length, for ever.
engine::Routine Ticker(float minSeconds, float maxSeconds, long* resumes) {
    while (true) {
        co_await engine::WaitForSeconds{engine::Random::Range(minSeconds, maxSeconds)};
        ++*resumes;
    }
}

void BM_RoutinesWaitingOnTimers(benchmark::State& state) {
    const int routines = static_cast<int>(state.range(0));
    constexpr int kPerHost = 100;
    BenchEngine bench;
    long resumes = 0;
    for (int i = 0; i < routines; i += kPerHost) {
        Host& host = bench.scene().CreateObject("Host").AddComponent<Host>();
        for (int j = 0; j < kPerHost && i + j < routines; ++j) host.StartRoutine(Ticker(0.1f, 2.0f, &resumes));
    }
    // Settle so that timers end on every frame, not in one burst.
    for (int i = 0; i < 120; ++i) bench.engine().Frame(kFrame);
    resumes = 0;
    for (auto _ : state) bench.engine().Frame(kFrame);
    state.counters["resumes/frame"] = benchmark::Counter(static_cast<double>(resumes) / static_cast<double>(state.iterations()));
    state.counters["live"] = static_cast<double>(bench.engine().routines().LiveCount());
}
BENCHMARK(BM_RoutinesWaitingOnTimers)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Waits once, then hands over to a fresh routine on the same host and ends.
engine::Routine Relay(Host* host, long* handovers) {
    co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 2.0f)};
    ++*handovers;
    host->StartRoutine(Relay(host, handovers));
}

// All on one host: ending a routine must not cost in proportion to how many
// its host runs (nor stopping them all, when the host goes).
void BM_RoutinesEndingOnOneHost(benchmark::State& state) {
    const int routines = static_cast<int>(state.range(0));
    BenchEngine bench;
    long handovers = 0;
    Host& host = bench.scene().CreateObject("Host").AddComponent<Host>();
    for (int i = 0; i < routines; ++i) host.StartRoutine(Relay(&host, &handovers));
    for (int i = 0; i < 120; ++i) bench.engine().Frame(kFrame);
    handovers = 0;
    for (auto _ : state) bench.engine().Frame(kFrame);
    state.counters["ended/frame"] = static_cast<double>(handovers) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoutinesEndingOnOneHost)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ActiveTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchEngine bench;
    std::vector<float> values(static_cast<std::size_t>(count));
    const engine::Ease eases[] = {engine::Ease::Linear, engine::Ease::OutQuad, engine::Ease::InOutSine,
                                  engine::Ease::OutExpo, engine::Ease::InOutQuart};
    for (int i = 0; i < count; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        bench.engine()
            .tweens()
            .Float(0.0f, 1.0f, engine::Random::Range(0.5f, 3.0f), [value](float v) { *value = v; })
            .SetEase(eases[i % 5])
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) bench.engine().Frame(kFrame);
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens"] = static_cast<double>(bench.engine().tweens().ActiveCount());
}
BENCHMARK(BM_ActiveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Swings its object back and forth along x, and counts its trigger events.
class Swinger : public engine::Component {
public:
    Swinger(float home, float amplitude, float speed, float phase, long* events)
        : mHome(home), mAmplitude(amplitude), mSpeed(speed), mPhase(phase), mEvents(events) {}
    void Update() override {
        const auto t = static_cast<float>(engine::Time::time());
        transform().localPosition.x = mHome + mAmplitude * std::sin(mSpeed * t + mPhase);
    }
    void OnTriggerEnter2D(engine::TriggerBox2D&) override { ++*mEvents; }
    void OnTriggerExit2D(engine::TriggerBox2D&) override { ++*mEvents; }

private:
    float mHome, mAmplitude, mSpeed, mPhase;
    long* mEvents;
};

void BM_MovingTriggers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchEngine bench;
    long events = 0;
    // A 400 x 3 strip: each 1.5-unit box overlaps a few others at a time,
    // and the swinging makes pairs begin and end every frame.
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = bench.scene().CreateObject("Box");
        const float home = engine::Random::Range(0.0f, 400.0f);
        object.transform().localPosition = {home, engine::Random::Range(0.0f, 3.0f), 0.0f};
        object.AddComponent<engine::TriggerBox2D>(engine::Vector2{1.5f, 1.5f}, engine::Vector2{0.0f, 0.0f});
        object.AddComponent<Swinger>(home, engine::Random::Range(1.0f, 4.0f), engine::Random::Range(0.5f, 3.0f),
                                     engine::Random::Range(0.0f, 6.28f), &events);
    }
    for (int i = 0; i < 60; ++i) bench.engine().Frame(kFrame);
    events = 0;
    double pairs = 0.0;
    for (auto _ : state) {
        bench.engine().Frame(kFrame);
        pairs += static_cast<double>(bench.engine().triggers().OverlapCount());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["pairs"] = pairs / frames;
    // Each enter or exit reaches both objects: two events per pair change.
    state.counters["changes/frame"] = static_cast<double>(events) / 2.0 / frames;
}
BENCHMARK(BM_MovingTriggers)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
