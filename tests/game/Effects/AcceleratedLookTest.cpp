#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Platform/Window.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Sdl/RendererChoice.h"
#include "game/Effects/VillageLookSupport.h"
#include "game/Dungeon/DungeonManager.h"
#include "game/Scenes/BossFightScene.h"
#include "game/Scenes/DungeonScene.h"
#include "game/Scenes/MainMenuScene.h"

// The scenes drawn by an accelerated renderer (SDL's OpenGL: on a machine
// without a graphics device, Mesa's llvmpipe) look as the software
// renderer draws them, within a tolerance: the accelerated path turns
// pictures in the geometry and tints them by the vertices where the
// software path copies pictures rasterized turned and tinted, so edges and
// soft gradients differ by a few levels. Run with a display and
// HEARTHGLOW_GL_LOOK=1 (tests/e2e/accelerated_look.sh starts an Xvfb for
// it); skipped otherwise. With HEARTHGLOW_LOOK_DIR the pictures of both are
// kept.

namespace game {
namespace {

using looktest::VillageLook;

// How far apart two pictures of the same frame may be: few pixels far off
// (an edge a pixel aside, a glow's step), and little on average.
// The busiest village, its forty figures' turned limbs a thin edge apart,
// measured 3.3% and 4.1 by day; a frame without the water's mirror, 19% and 16.
constexpr double kMostFarOff = 0.05;  // share of pixels differing by more than 48 in a channel
constexpr double kMostMean = 5.0;     // mean difference per channel, of 255

struct Difference {
    double farOff = 0.0, mean = 0.0;
};

Difference Compare(const engine::Image& a, const engine::Image& b) {
    Difference d;
    long far = 0;
    double sum = 0.0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Uint32 p = a.At(x, y), q = b.At(x, y);
            int most = 0;
            for (int shift : {16, 8, 0}) {
                const int delta = std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
                most = std::max(most, delta);
                sum += delta;
            }
            if (most > 48) ++far;
        }
    }
    const double pixels = static_cast<double>(a.width) * a.height;
    d.farOff = static_cast<double>(far) / pixels;
    d.mean = sum / (pixels * 3.0);
    return d;
}

class AcceleratedLook : public VillageLook {
protected:
    AcceleratedLook() {
        mEngine.scenes().Register("MainMenu", BuildMainMenuScene);
        mEngine.scenes().Register("dungeon", BuildDungeonScene);
        mEngine.scenes().Register("bossFight", BuildBossFightScene);
    }
    ~AcceleratedLook() override {
        mAccelerated.reset();
        mWindow.reset();
    }

    // The accelerated renderer in a window; false (the test skipped) where
    // none can be had.
    bool OpenAccelerated() {
        if (std::getenv("HEARTHGLOW_GL_LOOK") == nullptr) return false;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        mWindow = engine::Window::Create("accelerated look", {1280, 720});
        if (mWindow) mAccelerated = engine::Renderer::CreateForWindow(*mWindow, false);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        return mAccelerated && mAccelerated->backendName() == "opengl";
    }

    // The frame drawn by both renderers, compared and kept.
    void ExpectAlike(const std::string& name) {
        SCOPED_TRACE(name);
        // The mirror's camera draws every few frames, for the renderer that
        // drew it last: both draw their own now.
        for (engine::Camera* camera : scene().FindObjectsOfType<engine::Camera>()) {
            if (camera->targetTexture) camera->SetEnabled(true);
        }
        const auto software = Draw({1280, 720});
        ASSERT_TRUE(software->image);
        std::optional<engine::Image> accelerated = mAccelerated->RenderToImage(mEngine.scenes(), {1280, 720});
        ASSERT_TRUE(accelerated);
        // A world in less than daylight is lit through the light map.
        const engine::Color ambient = engine::RenderSettings::ambientLight();
        const bool dimmed = ambient.r < 1.0f || ambient.g < 1.0f || ambient.b < 1.0f;
        EXPECT_EQ(mAccelerated->lastFrameStats().lightMaps, dimmed ? 1 : 0);
        Keep(*software, name + "-software");
        Keep(Picture{accelerated}, name + "-opengl");
        const Difference d = Compare(*software->image, *accelerated);
        EXPECT_LE(d.farOff, kMostFarOff);
        EXPECT_LE(d.mean, kMostMean);
        std::printf("%s: %.4f of the pixels far off, mean difference %.2f, %d light map(s), %d draw calls\n", name.c_str(),
                    d.farOff, d.mean, mAccelerated->lastFrameStats().lightMaps, mAccelerated->lastFrameStats().drawCalls);
        // Both drew something: not a blank or one-coloured picture.
        EXPECT_GT(Compare(*accelerated, engine::Image{1280, 720, std::vector<std::uint32_t>(1280 * 720, 0xFF000000u)}).mean,
                  10.0);
    }

    std::unique_ptr<engine::Window> mWindow;
    std::unique_ptr<engine::Renderer> mAccelerated;
};

TEST_F(AcceleratedLook, TheBusiestVillageByDayAndNight) {
    if (!OpenAccelerated()) GTEST_SKIP() << "no display with OpenGL (set HEARTHGLOW_GL_LOOK=1 under X)";
    Enter({.villagers = 40, .monsters = 15, .everythingBuilt = true, .left = -11.0f, .right = 10.0f,
           .monstersAmongThem = true});
    for (const auto& [phase, into, name] : {std::tuple{DayPhase::Day, 8.0f, "village-day"},
                                            std::tuple{DayPhase::Dusk, 16.0f, "village-dusk"},
                                            std::tuple{DayPhase::Night, 3.0f, "village-night"}}) {
        RunTo(phase, into);
        ExpectAlike(name);
    }
}

TEST_F(AcceleratedLook, TheMainMenu) {
    if (!OpenAccelerated()) GTEST_SKIP() << "no display with OpenGL (set HEARTHGLOW_GL_LOOK=1 under X)";
    NewGame();
    mEngine.scenes().LoadSceneNow("MainMenu");
    Frames(30);
    ExpectAlike("menu");
}

TEST_F(AcceleratedLook, TheDungeon) {
    if (!OpenAccelerated()) GTEST_SKIP() << "no display with OpenGL (set HEARTHGLOW_GL_LOOK=1 under X)";
    SaveData& slot = NewGame();
    for (const auto& [name, job] : {std::pair{"Aru", Job::Warrior}, {"Bex", Job::Warrior}, {"Dov", Job::Warrior},
                                    {"Cai", Job::Alchemist}}) {
        WorkerData worker;
        worker.mName = name;
        worker.mJob = job;
        slot.workerSaveData.push_back(worker);
        (job == Job::Warrior ? slot.dungeonWarriorData : slot.dungeonAlchemistData).push_back(worker);
    }
    mEngine.scenes().LoadSceneNow("dungeon");
    DungeonManager::GetInstance()->authoredSequence = {RoomType::HardEnemy, RoomType::Boss, RoomType::StoneScript};
    Frames(90);
    ExpectAlike("dungeon");
}

TEST_F(AcceleratedLook, TheFinalBattle) {
    if (!OpenAccelerated()) GTEST_SKIP() << "no display with OpenGL (set HEARTHGLOW_GL_LOOK=1 under X)";
    SaveData& slot = NewGame();
    slot.titanSwordUpgradeLevel = 3;
    slot.titanArmorUpgradeLevel = 3;
    mEngine.scenes().LoadSceneNow("bossFight");
    Frames(90);
    ExpectAlike("battle");
}

// On a device with graphics hardware whose OpenGL turns out to be Mesa's
// llvmpipe (this machine's, once told it has a device), the window's first
// renderer is set aside and the software one drawn with.
TEST_F(AcceleratedLook, AWindowWhoseOpenGlRunsOnTheProcessorFallsBackToSoftware) {
    if (!OpenAccelerated()) GTEST_SKIP() << "no display with OpenGL (set HEARTHGLOW_GL_LOOK=1 under X)";
    mAccelerated.reset();
    mWindow.reset();
    auto window = engine::Window::Create("renderer choice", {320, 200});
    ASSERT_TRUE(window);
    engine::RendererChoice::Facts facts;
    facts.graphicsDevice = true;
    const engine::RendererChoice::Made made = engine::RendererChoice::Make(window->sdl(), false, facts);
    ASSERT_NE(made.renderer, nullptr);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(made.renderer, &info), 0);
    EXPECT_STREQ(info.name, "software");
    EXPECT_NE(made.reason.find("OpenGL runs on the processor: llvmpipe"), std::string::npos) << made.reason;
    std::printf("fallback: %s (%s)\n", info.name, made.reason.c_str());
    // It draws: a cleared window reads back in its colour.
    SDL_SetRenderDrawColor(made.renderer, 10, 200, 30, 255);
    ASSERT_EQ(SDL_RenderClear(made.renderer), 0);
    Uint32 pixel = 0;
    const SDL_Rect one{5, 5, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(made.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
    EXPECT_EQ(pixel & 0xFFFFFFu, 0x0AC81Eu);
    SDL_DestroyRenderer(made.renderer);
}

}  // namespace
}  // namespace game
