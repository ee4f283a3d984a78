#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Render/GradientRenderer.h"
#include "engine/Core/Time.h"
#include "engine/Render/RenderSettings.h"
#include "game/Effects/GlowOcclusion.h"
#include "game/Effects/VillageLookSupport.h"

namespace game {
namespace {

using looktest::VillageLook;

// Screenshots for a person to look at (kept only with HEARTHGLOW_LOOK_DIR):
// the busy village at the four times of day in the three screen shapes.
TEST_F(VillageLook, TheVillageAtEachTimeOfDay) {
    Enter({});
    // Each phase where its light is most its own: the night is darkest as it
    // begins, the dawn and the dusk glow half-way through.
    const struct {
        DayPhase phase;
        float into;
    } moments[] = {{DayPhase::Dawn, 15.0f}, {DayPhase::Day, 8.0f}, {DayPhase::Dusk, 16.0f}, {DayPhase::Night, 3.0f}};
    const engine::PixelSize sizes[] = {{1280, 720}, {2400, 1080}, {2048, 1536}};
    for (const auto& [phase, into] : moments) {
        RunTo(phase, into);
        for (engine::PixelSize size : sizes) {
            const auto picture = Draw(size);
            ASSERT_TRUE(picture->image);
            Keep(*picture, "village-" + std::string(EnumName(phase)) + "-" + std::to_string(size.width) + "x" +
                               std::to_string(size.height));
        }
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The benchmark's busiest village, to look at and to check that figures
// before lit windows are put back in front of them at night.
TEST_F(VillageLook, TheBusiestVillageAtNightKeepsItsFiguresBeforeTheLights) {
    Enter({.villagers = 40, .monsters = 15, .everythingBuilt = true, .left = -11.0f, .right = 10.0f,
           .monstersAmongThem = true});
    RunTo(DayPhase::Night, 12.0f);
    ASSERT_EQ(DayNightController::GetInstance()->GetCurrentDayPhase(), DayPhase::Night)
        << "time scale " << engine::Time::timeScale() << ", cycle " << DayNightController::GetInstance()->currentCycleTime;
    const auto picture = Draw({1280, 720});
    Keep(*picture, "busiest-night");
    int redrawn = 0;
    for (GlowOcclusion* occlusion : scene().FindObjectsOfType<GlowOcclusion>()) redrawn += occlusion->redrawn();
    EXPECT_GT(redrawn, 0);
}

}  // namespace
}  // namespace game
