#pragma once
// The HUD's small clock: a sun by day and a moon by night, and how long is
// left until the danger changes, "Dusk in 0:23" from dawn to dusk (the
// monsters come at dusk) and "Dawn in 1:02" through dusk and night.
// Rewritten only when the shown second changes; Persian reads it from the
// right like the other HUD lines.

#include <string>

#include "engine/Scene/Component.h"
#include "game/Core/DayPhase.h"

namespace engine {
class UIImage;
class UIText;
}

namespace game {

class ShowDayClock : public engine::Component {
public:
    engine::UIText* line = nullptr;
    engine::UIImage* icon = nullptr;  // the sun or the moon
    std::string sunIcon = "world/Sun.svg";
    std::string moonIcon = "world/Moon.svg";

    // What the clock says at a moment of the day: counting down to dusk (in
    // dawn and day) or to dawn (in dusk and night), and the seconds left.
    struct Reading {
        bool toDusk = true;
        float seconds = 0.0f;
    };
    static Reading Read(DayPhase phase, float cycleTime, float quarterDay, float cycleLength);
    // The line for a reading, in the player's language.
    static std::string Line(const Reading& reading);

    void Update() override;

private:
    int mShownSecond = -1;
    bool mShownToDusk = false;
};

}  // namespace game
