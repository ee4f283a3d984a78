// What the village costs to draw: one frame of the busiest village (every
// building standing, 40 villagers at work, 15 monsters among them, the sky,
// the water's mirror) in the off-screen software renderer at 1280x720 and
// 2400x1080, by day and by night (the night adds the ambient multiply and
// the lights), and of a village as it mostly is (ten villagers, a wolf,
// buildings in their three looks); where the busiest frame's time goes; and
// entering the village: building the scene, then its first frame, which
// rasterizes every picture in view.
//
//   village_render_bench --benchmark_repetitions=5

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "RenderBenchLoops.h"
#include "engine/Art/ArtCache.h"
#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Platform/Window.h"
#include "engine/Render/Renderer.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderable.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "game/Effects/Backdrop.h"
#include "game/Effects/BuildingView.h"
#include "game/Effects/GlowOcclusion.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/SceneryView.h"
#include "game/Effects/TreeView.h"
#include "game/Scenes/VillageShowcase.h"
#include "game/Effects/EffectsQuality.h"
#include "game/Effects/RainFX.h"
#include "engine/Particles/ParticleSystem.h"
#include "game/Scenes/WorldScene.h"
#include "game/World/DayNightController.h"
#include "game/World/SaveLoadUtility.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

game::ShowcaseOptions Busiest() {
    game::ShowcaseOptions options;
    options.villagers = 40;
    options.monsters = 15;
    options.everythingBuilt = true;
    options.left = -11.0f;
    options.right = 10.0f;
    options.monstersAmongThem = true;
    return options;
}

// A game being played and the village loaded, as the main menu leaves it.
class Village {
public:
    Village() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        mDir = std::filesystem::temp_directory_path() / ("hearthglow-village-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        mStore = std::make_unique<engine::PreferenceStore>(mDir / "preferences.json");
        mEngine.scenes().Register("Boot", [](engine::Scene& scene) { game::SaveLoadUtility::Spawn(scene); });
        mEngine.scenes().Register("world", game::BuildWorldScene);
        mEngine.scenes().LoadSceneNow("Boot");
        game::SaveLoadUtility::GetInstance()->CreateNewSave(false, game::SaveSlots::SaveSlot1);
    }
    ~Village() {
        mEngine.scenes().LoadSceneNow("Boot");
        std::filesystem::remove_all(mDir);
    }

    void Enter(const game::ShowcaseOptions& options = Busiest()) {
        mEngine.scenes().LoadSceneNow("world");
        game::PopulateVillageShowcase(*mEngine.scenes().active(), options);
        // The level of the effects is the benchmark's to choose: on a busy
        // machine (or under a profiler) the frames of the warm-up run over
        // the budget, and the village would turn its effects down itself.
        for (game::EffectsQuality* quality : mEngine.scenes().FindObjectsOfType<game::EffectsQuality>()) {
            quality->SetEnabled(false);
        }
        mEngine.Frame(kFrame);
    }
    void RunTo(game::DayPhase phase, float seconds) {
        game::DayNightController* clock = game::DayNightController::GetInstance();
        // Until the clock enters the phase (a village opens in the Night
        // that it leaves for the Dawn at once).
        for (int guard = 0; clock != nullptr && guard < 20000 && clock->GetCurrentDayPhase() == phase; ++guard) {
            mEngine.Frame(1.0f / 30.0f);
        }
        for (int guard = 0; clock != nullptr && guard < 20000 && clock->GetCurrentDayPhase() != phase; ++guard) {
            mEngine.Frame(1.0f / 30.0f);
        }
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) mEngine.Frame(1.0f / 30.0f);
    }
    engine::Engine& engine() { return mEngine; }

private:
    std::filesystem::path mDir;
    std::unique_ptr<engine::PreferenceStore> mStore;
    engine::Engine mEngine;
};

void BM_VillageFrame(benchmark::State& state) {
    const engine::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const bool night = state.range(2) != 0;
    const bool busiest = state.range(3) != 0;
    game::EffectsQuality::SetLevel(game::EffectsQuality::Level::High);
    Village village;
    village.Enter(busiest ? Busiest() : game::ShowcaseOptions{});
    village.RunTo(night ? game::DayPhase::Night : game::DayPhase::Day, night ? 3.0f : 12.0f);
    auto renderer = engine::Renderer::CreateOffscreen(size);
    // Five seconds of play first: every picture in view is rasterized, and so
    // is every turn of every limb through the loops of the clips, as after
    // the first moments in the village.
    bench::WarmUp(village.engine(), *renderer, 300, [&] { village.engine().Frame(kFrame); });
    bench::TimeDrawing(state, village.engine(), *renderer, [&] { village.engine().Frame(kFrame); });
    state.counters["villagers"] = busiest ? 40 : game::ShowcaseOptions{}.villagers;
    state.counters["monsters"] = busiest ? 15 : game::ShowcaseOptions{}.monsters;
    if (const game::DayNightController* clock = game::DayNightController::GetInstance()) {
        state.counters["phase"] = static_cast<double>(clock->GetCurrentDayPhase());
    }
    for (game::GlowOcclusion* occlusion : village.engine().scenes().FindObjectsOfType<game::GlowOcclusion>()) {
        state.counters["redrawn"] = occlusion->redrawn();
    }
    const engine::RenderStats& frame = renderer->lastFrameStats();
    state.counters["drawCalls"] = frame.drawCalls;
    state.counters["textureSwitches"] = frame.textureSwitches;
    state.counters["engineCopies"] = frame.engineCopies;
    state.counters["artMB"] = static_cast<double>(renderer->art().bytes()) / (1 << 20);
    state.counters["artPictures"] = static_cast<double>(renderer->art().size());
}
BENCHMARK(BM_VillageFrame)
    ->ArgNames({"w", "h", "night", "busiest"})
    ->Args({1280, 720, 0, 1})
    ->Args({1280, 720, 1, 1})
    ->Args({2400, 1080, 0, 1})
    ->Args({2400, 1080, 1, 1})
    ->Args({1280, 720, 0, 0})
    ->Args({1280, 720, 1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The process's resident memory now and at its peak, in MB (Linux; 0
// elsewhere): run one case per process for the peak to be that case's.
double ProcStatusMB(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0.0;
    char line[256];
    double kb = 0.0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, field, length) == 0) kb = std::atof(line + length);
    }
    std::fclose(status);
    return kb / 1024.0;
}

// The busiest village in a real window, drawn and shown, on SDL's software
// renderer (gl:0, the engine's own copies and drawing threads) or on its
// OpenGL renderer (gl:1; Mesa's llvmpipe on a machine without a graphics
// device): the frame's time side by side, the draw calls, texture
// switches and light maps, the art held, and the process's resident
// memory (peakMB is the whole run's: one case per process, e.g.
// --benchmark_filter='InWindow/w:1280/h:720/night:1/gl:1/'). Needs a
// display (an Xvfb); skipped without one.
void BM_VillageFrameInWindow(benchmark::State& state) {
    const engine::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const bool night = state.range(2) != 0;
    const char* driver = state.range(3) != 0 ? "opengl" : "software";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display for a window");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    // As the game's platform: a software window's surface is a plain
    // picture, not a texture of an OpenGL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Village village;
    village.Enter();
    village.RunTo(night ? game::DayPhase::Night : game::DayPhase::Day, night ? 3.0f : 12.0f);
    std::unique_ptr<engine::Window> window = engine::Window::Create("village bench", size);
    std::unique_ptr<engine::Renderer> renderer = window ? engine::Renderer::CreateForWindow(*window, false) : nullptr;
    if (!renderer || renderer->backendName() != driver) {
        state.SkipWithError("no renderer of that kind for the window");
        return;
    }
    for (int i = 0; i < 300; ++i) {
        village.engine().Frame(kFrame);
        renderer->RenderFrame(village.engine().scenes());
        renderer->Present();
    }
    for (auto _ : state) {
        village.engine().Frame(kFrame);
        const auto start = std::chrono::steady_clock::now();
        renderer->RenderFrame(village.engine().scenes());
        renderer->Present();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const engine::RenderStats& frame = renderer->lastFrameStats();
    state.counters["drawCalls"] = frame.drawCalls;
    state.counters["textureSwitches"] = frame.textureSwitches;
    state.counters["lightMaps"] = frame.lightMaps;
    state.counters["atlasPages"] = static_cast<double>(renderer->art().pages());
    state.counters["atlasFilled"] = renderer->art().pagesFilled();
    state.counters["artMB"] = static_cast<double>(renderer->art().bytes()) / (1 << 20);
    state.counters["artPictures"] = static_cast<double>(renderer->art().size());
    state.counters["residentMB"] = ProcStatusMB("VmRSS:");
    state.counters["peakMB"] = ProcStatusMB("VmHWM:");
    renderer.reset();
    window.reset();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}
BENCHMARK(BM_VillageFrameInWindow)
    ->ArgNames({"w", "h", "night", "gl"})
    ->Args({1280, 720, 0, 0})
    ->Args({1280, 720, 1, 0})
    ->Args({1280, 720, 0, 1})
    ->Args({1280, 720, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The busiest village's first dusk, from the end of a day already drawn
// for five seconds through the dusk and the night's first 20 seconds (the
// lit windows, light pools, moon and stars come in): the worst frame's
// drawing (the manual time), the mean, the frames slower than a 60 Hz
// frame, and the pictures made meanwhile (each a rasterization, turn or
// tint in the middle of play: the hitches). gl:0 is the off-screen software renderer, gl:1 an
// OpenGL window (needs a display).
void BM_VillageFirstDusk(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::Window> window;
        if (gl) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                state.SkipWithError("no display for a window");
                return;
            }
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            window = engine::Window::Create("first dusk bench", {1280, 720});
        }
        Village village;
        village.Enter();
        village.RunTo(game::DayPhase::Day, 1.0f);
        std::unique_ptr<engine::Renderer> renderer =
            gl ? (window ? engine::Renderer::CreateForWindow(*window, false) : nullptr) : engine::Renderer::CreateOffscreen({1280, 720});
        if (!renderer || (gl && renderer->backendName() != "opengl")) {
            state.SkipWithError("no renderer of that kind");
            return;
        }
        constexpr float kStep = 1.0f / 30.0f;
        bench::WarmUp(village.engine(), *renderer, 150, [&] { village.engine().Frame(kStep); });
        game::DayNightController* clock = game::DayNightController::GetInstance();
        while (clock != nullptr && clock->GetCurrentDayPhase() == game::DayPhase::Day) {
            village.engine().Frame(kStep);
            renderer->RenderFrame(village.engine().scenes());
        }
        const std::size_t madeBefore = renderer->art().made();
        double worst = 0.0, total = 0.0;
        int frames = 0, slow = 0;
        int nightFrames = 0;
        while (clock != nullptr && nightFrames < 30 * 20 && frames < 30 * 600) {
            if (clock->GetCurrentDayPhase() == game::DayPhase::Night) ++nightFrames;
            village.engine().Frame(kStep);
            const auto start = std::chrono::steady_clock::now();
            renderer->RenderFrame(village.engine().scenes());
            if (gl) renderer->Present();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            total += ms;
            slow += ms > 1000.0 / 60.0 ? 1 : 0;
            ++frames;
        }
        state.SetIterationTime(worst / 1000.0);
        state.counters["meanMs"] = frames > 0 ? total / frames : 0.0;
        state.counters["frames"] = frames;
        state.counters["slowFrames"] = slow;
        state.counters["picturesMade"] = static_cast<double>(renderer->art().made() - madeBefore);
        renderer.reset();
        window.reset();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VillageFirstDusk)->ArgName("gl")->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The busiest village at night in a full shower of rain (or of snow), at
// the high level of the effects and at the low one: both rain layers (or
// the snow) at the particle counts of a shower's peak, the fog risen, the
// water rough. The shower is brought to its strength in ten steps instead
// of a hundred (each step standing for ten times the particles), so that
// the night is not over before the shower is full.
void BM_VillageShowerFrame(benchmark::State& state) {
    const engine::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const bool snow = state.range(2) != 0;
    game::EffectsQuality::SetLevel(state.range(3) != 0 ? game::EffectsQuality::Level::Low : game::EffectsQuality::Level::High);
    Village village;
    village.Enter();
    village.RunTo(game::DayPhase::Night, 1.0f);
    game::RainFX* rain = game::RainFX::GetInstance();
    if (rain == nullptr) {
        state.SkipWithError("the village has no weather");
        return;
    }
    constexpr float kStepsToFull = 10.0f;
    const float scale = rain->maxEmissionRateFront / kStepsToFull;
    rain->minEmissionRateFront = rain->maxEmissionRateFront = kStepsToFull;
    rain->particlesPerFrontRate *= scale;
    rain->particlesPerSnowRate *= scale;
    rain->particlesPerBackRate *= rain->emissionRateBack / kStepsToFull;
    rain->emissionRateBack = kStepsToFull;
    rain->minRainDuration = rain->maxRainDuration = 1000.0f;
    rain->fogSeconds = 5.0f;
    rain->StartShowerNow(snow);
    auto renderer = engine::Renderer::CreateOffscreen(size);
    // Into the hold (and snow long enough to fill the view), every picture
    // rasterized.
    bench::WarmUp(village.engine(), *renderer, 60 * (snow ? 20 : 13), [&] { village.engine().Frame(kFrame); });
    bench::TimeDrawing(state, village.engine(), *renderer, [&] { village.engine().Frame(kFrame); });
    const game::DayNightController* clock = game::DayNightController::GetInstance();
    state.counters["night"] = clock != nullptr && clock->GetCurrentDayPhase() == game::DayPhase::Night ? 1 : 0;
    state.counters["raining"] = game::RainFX::GetIsRaining() ? 1 : 0;
    int particles = 0;
    for (engine::ParticleSystem* layer : {rain->rainFront, rain->rainBack, rain->snow}) {
        if (layer != nullptr) particles += layer->particleCount();
    }
    state.counters["weatherParticles"] = particles;
    state.counters["fog"] = rain->FogThickness();
    state.counters["low"] = game::EffectsQuality::low() ? 1 : 0;
    game::EffectsQuality::SetLevel(game::EffectsQuality::Level::High);
}
BENCHMARK(BM_VillageShowerFrame)
    ->ArgNames({"w", "h", "snow", "low"})
    ->Args({1280, 720, 0, 0})
    ->Args({1280, 720, 1, 0})
    ->Args({1280, 720, 0, 1})
    ->Args({1280, 720, 1, 1})
    ->Args({2400, 1080, 0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Where the time of a frame goes (1280x720, by day): the same frame with
// one kind of thing taken out.
enum class Without : int { Nothing, Figures, Buildings, Backdrop, Mirror, Interface, Trees };

void BM_VillageFrameWithout(benchmark::State& state) {
    const auto without = static_cast<Without>(state.range(0));
    Village village;
    village.Enter();
    village.RunTo(game::DayPhase::Day, 12.0f);
    engine::Scene& scene = *village.engine().scenes().active();
    for (engine::Renderable* renderable : scene.FindObjectsOfType<engine::Renderable>(true)) {
        const engine::GameObject& object = renderable->gameObject();
        const auto* list = dynamic_cast<game::PartListRenderer*>(renderable);
        const bool off = (without == Without::Figures && list != nullptr && object.GetComponent<game::BuildingView>() == nullptr &&
                          object.GetComponent<game::TreeView>() == nullptr && object.GetComponent<game::SceneryView>() == nullptr &&
                          object.name() != "SkyView") ||
                         (without == Without::Buildings && object.GetComponent<game::BuildingView>() != nullptr) ||
                         (without == Without::Trees && object.GetComponent<game::TreeView>() != nullptr) ||
                         (without == Without::Backdrop && dynamic_cast<game::Backdrop*>(renderable) != nullptr);
        if (off) renderable->SetEnabled(false);
    }
    if (without == Without::Mirror) {
        for (engine::Camera* camera : scene.FindObjectsOfType<engine::Camera>()) {
            if (camera->targetTexture) camera->SetEnabled(false);
        }
    }
    if (without == Without::Interface) {
        for (engine::Canvas* canvas : scene.FindObjectsOfType<engine::Canvas>()) canvas->gameObject().SetActive(false);
    }
    auto renderer = engine::Renderer::CreateOffscreen({1280, 720});
    bench::WarmUp(village.engine(), *renderer, 300, [&] { village.engine().Frame(kFrame); });
    bench::TimeDrawing(state, village.engine(), *renderer, [&] { village.engine().Frame(kFrame); });
}
BENCHMARK(BM_VillageFrameWithout)
    ->ArgName("without")
    ->DenseRange(0, 6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Entering the village: the scene and its population are built, then the
// first frame at 1280x720 rasterizes what it shows (nothing is cached: the
// SVG documents are parsed again and the renderer is new).
void BM_EnterVillage(benchmark::State& state) {
    bench::TimeEntering<Village>(state);
}
BENCHMARK(BM_EnterVillage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
