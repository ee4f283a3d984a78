#pragma once
// The real village scene with the showcase population, an off-screen
// renderer and the clock run to the moment a test wants, for tests that
// look at what the village draws. Pictures can be kept for a person to
// look at: with HEARTHGLOW_LOOK_DIR set, Keep writes them there as PNG.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "game/Scenes/VillageShowcase.h"
#include "game/Scenes/WorldScene.h"
#include "game/World/DayNightController.h"
#include "game/World/WorldTestSupport.h"

namespace looktest {

class VillageLook : public worldtest::WorldTest {
public:
    struct Picture {
        std::optional<engine::Image> image;
        Uint32 At(int x, int y) const { return image->At(x, y); }
        int width() const { return image->width; }
        int height() const { return image->height; }
    };
    static int Red(Uint32 p) { return static_cast<int>((p >> 16) & 0xFF); }
    static int Green(Uint32 p) { return static_cast<int>((p >> 8) & 0xFF); }
    static int Blue(Uint32 p) { return static_cast<int>(p & 0xFF); }
    static float Luma(Uint32 p) { return 0.3f * Red(p) + 0.59f * Green(p) + 0.11f * Blue(p); }

protected:
    VillageLook() { mEngine.scenes().Register("world", game::BuildWorldScene); }
    ~VillageLook() override { mRenderer.reset(); }

    // The village with the showcase in it. The interface is put away: these
    // tests look at the world behind it.
    game::Showcase Enter(const game::ShowcaseOptions& options) {
        NewGame();
        mEngine.scenes().LoadSceneNow("world");
        game::Showcase showcase = game::PopulateVillageShowcase(scene(), options);
        for (engine::Canvas* canvas : scene().FindObjectsOfType<engine::Canvas>()) canvas->gameObject().SetActive(false);
        Frames(2);
        return showcase;
    }

    // Runs the clock until it enters the phase, and then some seconds more.
    void RunTo(game::DayPhase phase, float seconds) {
        game::DayNightController* clock = game::DayNightController::GetInstance();
        ASSERT_NE(clock, nullptr);
        // Entered, not just in it: a village opens in the Night that it leaves for the Dawn at once.
        for (int guard = 0; guard < 20000 && clock->GetCurrentDayPhase() == phase; ++guard) mEngine.Frame(kStep);
        for (int guard = 0; guard < 20000 && clock->GetCurrentDayPhase() != phase; ++guard) mEngine.Frame(kStep);
        for (float t = 0.0f; t < seconds; t += kStep) mEngine.Frame(kStep);
    }

    std::unique_ptr<Picture> Draw(engine::PixelSize size) {
        if (!mRenderer) mRenderer = engine::Renderer::CreateOffscreen({64, 36});
        auto picture = std::make_unique<Picture>();
        picture->image = mRenderer->RenderToImage(mEngine.scenes(), size);
        return picture;
    }

    static void Keep(const Picture& picture, const std::string& name) {
        const char* dir = std::getenv("HEARTHGLOW_LOOK_DIR");
        if (dir == nullptr || !picture.image) return;
        std::filesystem::create_directories(dir);
        engine::Image image = *picture.image;  // SDL borrows the pixels, writable
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                                  image.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) IMG_SavePNG(surface, (std::filesystem::path(dir) / (name + ".png")).c_str());
        SDL_FreeSurface(surface);
    }

    // Frames of a thirtieth of a second: the clock's day passes quickly.
    static constexpr float kStep = 1.0f / 30.0f;
    std::unique_ptr<engine::Renderer> mRenderer;
};

}  // namespace looktest
