#pragma once
// Moves a picture or figure of a stage across it while its stage is shown:
// from its place to another over some seconds of game time, after a delay,
// eased in and out; a walking figure bobs as it steps. The move starts again
// each time the object is shown, so a story panel plays from its beginning
// whenever it comes up.

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace game {

class StageMotion : public engine::Component {
public:
    engine::Vector2 from;
    engine::Vector2 to;
    float seconds = 1.0f;
    float delay = 0.0f;
    float bobHeight = 0.0f;  // world units a walker rises at each step
    float stepsPerSecond = 2.2f;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    float mElapsed = 0.0f;
};

}  // namespace game
