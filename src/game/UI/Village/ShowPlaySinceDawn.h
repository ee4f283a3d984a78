#pragma once
// The quit box's warning line: the village is stored at dawn, so quitting
// loses what was played since; the line says so and for how long ("1:05"
// of play), written whenever the box is shown.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class ShowPlaySinceDawn : public engine::Component {
public:
    engine::UIText* line = nullptr;

    // Game seconds as minutes and seconds ("0:07", "2:00"); negative counts as 0.
    static std::string MinutesAndSeconds(float seconds);
    // The warning with the time since this day's dawn in place of its "...".
    static std::string Warning();

    void OnEnable() override;
};

}  // namespace game
