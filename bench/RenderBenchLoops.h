#pragma once
// The loops the render benchmarks share (village, dungeon, battle): a warm-up
// that steps the world and draws every frame, so that every picture and pose
// in view is rasterized before timing; one timed frame, where the world is
// stepped untimed and only the drawing is measured; and entering a scene,
// where nothing is cached (the SVG documents are parsed again and the
// renderer is new) and the build and the first frame are counted apart.
// A world here is a benchmark's own set-up with engine() and Enter().
//
// Under callgrind the timed frames' drawing alone can be counted, which on a
// busy machine says more than the clock: the instructions do not change
// with the load (run on one core, so that the drawing threads' work is the
// caller's):
//   taskset -c 3 valgrind --tool=callgrind --instr-atstart=no
//       --toggle-collect='engine::Renderer::RenderFrame*' build/bench/village_render_bench
//       --benchmark_filter=... --benchmark_min_time=0.01
// and RenderFrame's inclusive count over its calls is a frame's cost.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/Art/SvgLibrary.h"
#include "engine/Engine.h"
#include "engine/Render/Renderer.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace bench {

// `frames` frames of `step` (one step of the world), each drawn.
template <typename Step>
void WarmUp(engine::Engine& engine, engine::Renderer& renderer, int frames, Step step) {
    for (int i = 0; i < frames; ++i) {
        step();
        renderer.RenderFrame(engine.scenes());
    }
}

// Each iteration steps the world, then times drawing its frame.
template <typename Step>
void TimeDrawing(benchmark::State& state, engine::Engine& engine, engine::Renderer& renderer, Step step) {
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        step();
        const auto start = std::chrono::steady_clock::now();
        renderer.RenderFrame(engine.scenes());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    CALLGRIND_STOP_INSTRUMENTATION;
}

// Each iteration makes a new World and renderer (untimed), enters the world
// and draws its first frame at 1280x720; counters build_ms and first_frame_ms.
template <typename World>
void TimeEntering(benchmark::State& state) {
    double build = 0.0, firstFrame = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SvgLibrary::Get().Clear();
        World world;
        auto renderer = engine::Renderer::CreateOffscreen({1280, 720});
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        world.Enter();
        const auto built = std::chrono::steady_clock::now();
        renderer->RenderFrame(world.engine().scenes());
        const auto drawn = std::chrono::steady_clock::now();
        build += std::chrono::duration<double, std::milli>(built - start).count();
        firstFrame += std::chrono::duration<double, std::milli>(drawn - built).count();
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }
    state.counters["build_ms"] = benchmark::Counter(build, benchmark::Counter::kAvgIterations);
    state.counters["first_frame_ms"] = benchmark::Counter(firstFrame, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
