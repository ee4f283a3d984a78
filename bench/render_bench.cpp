// The platform layer's costs: one frame of a busy scene in the off-screen
// renderer (300 sprites, 2,000 particles, 40 text labels), and drawing every
// SVG of the art folder at the size a 1080p screen shows it. Cold start of
// the game binary is measured outside, with /usr/bin/time (docs/platform.md).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Art/SvgLibrary.h"
#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/ScreenDrawable.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"

namespace {

constexpr int kSprites = 300;
constexpr int kParticles = 2000;
constexpr int kLabels = 40;

class Labels : public engine::Component, public engine::ScreenDrawable {
public:
    int screenOrder() const override { return 0; }
    void DrawScreen(engine::Renderer& renderer) override {
        engine::TextStyle style;
        style.fontSize = 22.0f;
        for (int i = 0; i < kLabels; ++i) {
            const float x = static_cast<float>(i % 4) * 320.0f, y = static_cast<float>(i / 4) * 70.0f;
            renderer.DrawText("Wood <color=#8B1E1EFF>12</color>/40 · Дрова · 木材 " + std::to_string(i), style,
                              {x + 10.0f, y + 10.0f, 300.0f, 60.0f});
        }
    }
};

void BuildBusyScene(engine::Scene& scene) {
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    const char* art[] = {"demo/props/campfire.svg", "demo/environment/pine.svg", "demo/characters/villager/body.svg",
                         "demo/environment/moon.svg"};
    for (int i = 0; i < kSprites; ++i) {
        engine::GameObject& object = scene.CreateObject("Sprite");
        object.transform().localPosition = {-8.5f + static_cast<float>(i % 30) * 0.6f, -4.5f + static_cast<float>(i / 30), 0.0f};
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art[i % 4];
        sprite.size = {0.8f, 0.8f};
        sprite.flipX = i % 3 == 0;
        sprite.sortingOrder = i % 7;
    }
    auto& rain = scene.CreateObject("Rain").AddComponent<engine::ParticleSystem>();
    rain.transform().localPosition = {0.0f, 5.0f, 0.0f};
    rain.emitterSize = {18.0f, 0.5f};
    rain.maxParticles = kParticles;
    rain.emissionRate = 0.0f;
    rain.lifetime = {1000.0f, 1000.0f};
    rain.speed = {0.0f, 0.0f};
    rain.shape = engine::ParticleSystem::Shape::Streak;
    rain.Emit(kParticles);
    scene.CreateObject("Labels").AddComponent<Labels>();
}

void BM_BusySceneFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::Engine engine;
    engine.scenes().Register("Busy", BuildBusyScene);
    engine.scenes().LoadSceneNow("Busy");
    auto renderer = engine::Renderer::CreateOffscreen({1280, 720});
    engine.Frame(1.0f / 60.0f);
    renderer->RenderFrame(engine.scenes());  // rasterizes the art and the glyphs once
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
        renderer->RenderFrame(engine.scenes());
    }
    state.counters["sprites"] = kSprites;
    state.counters["particles"] = kParticles;
    state.counters["labels"] = kLabels;
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMillisecond);

// At 1080p a camera of size 5 shows 108 pixels per world unit; art is
// drawn at 100 SVG units per world unit.
void BM_RasterizeArtFolderAt1080p(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const std::vector<std::string> files = engine::SvgLibrary::ListArt();
    constexpr float kScale = 1080.0f / 10.0f / 100.0f;
    double pixels = 0.0;
    for (auto _ : state) {
        engine::SvgLibrary::Get().Clear();  // parsing is part of the cost
        pixels = 0.0;
        for (const std::string& file : files) {
            const engine::Vector2 natural = engine::SvgLibrary::Get().NaturalSize(file);
            const int width = std::max(1, static_cast<int>(natural.x * kScale));
            const int height = std::max(1, static_cast<int>(natural.y * kScale));
            benchmark::DoNotOptimize(engine::SvgLibrary::Get().Rasterize(file, width, height));
            pixels += static_cast<double>(width) * height;
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["megapixels"] = pixels / 1e6;
}
BENCHMARK(BM_RasterizeArtFolderAt1080p)->Unit(benchmark::kMillisecond);

}  // namespace
