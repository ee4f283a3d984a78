#pragma once
// Tints the interface graphics under its object by the time of day: dark
// (an ink colour) while the sky is light, at Dawn and Day; light (a warm
// pale grey) while it is dark, at Dusk and Night. It is meant for what sits
// on the sky itself, without a plate of its own. When enabled it takes the
// current phase's colour in a tenth of a second; at each Dawn and Dusk it turns over half a second. The graphics
// are collected again at every change, so lines added later follow too.
//
// A sky whose top stays dark through the dawn (the village's) sets darkFrom
// to Day: the graphics then turn dark when the day has come, not before.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/DayPhase.h"

namespace engine {
class Graphic;
}

namespace game {

class UIColorChangeBasedOnTimeOfDay : public engine::Component {
public:
    std::vector<engine::Graphic*> graphics;
    engine::Color dark{35.0f / 255.0f, 31.0f / 255.0f, 32.0f / 255.0f, 1.0f};
    engine::Color light{185.0f / 255.0f, 181.0f / 255.0f, 177.0f / 255.0f, 1.0f};
    DayPhase darkFrom = DayPhase::Dawn;  // Dawn or Day

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    void OnDayPhaseChange(DayPhase phase);

private:
    void Collect();
    void TintTo(const engine::Color& color, float seconds);

    engine::Subscription mPhase;
};

}  // namespace game
