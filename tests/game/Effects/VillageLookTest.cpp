#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Render/GradientRenderer.h"
#include "engine/Render/RenderSettings.h"
#include "game/Effects/VillageLookSupport.h"

namespace game {
namespace {

using looktest::VillageLook;

// Screenshots for a person to look at (kept only with HEARTHGLOW_LOOK_DIR):
// the busy village at the four times of day in the three screen shapes.
TEST_F(VillageLook, TheVillageAtEachTimeOfDay) {
    Enter({});
    const DayPhase phases[] = {DayPhase::Dawn, DayPhase::Day, DayPhase::Dusk, DayPhase::Night};
    const engine::PixelSize sizes[] = {{1280, 720}, {2400, 1080}, {2048, 1536}};
    for (DayPhase phase : phases) {
        RunTo(phase, 14.0f);
        for (engine::PixelSize size : sizes) {
            const auto picture = Draw(size);
            ASSERT_NE(picture->surface, nullptr);
            Keep(*picture, "village-" + std::string(EnumName(phase)) + "-" + std::to_string(size.width) + "x" +
                               std::to_string(size.height));
        }
    }
}

}  // namespace
}  // namespace game
