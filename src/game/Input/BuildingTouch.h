#pragma once
// Taps on the village's buildings: a press and release in one place (not a
// drag of the camera, not on the interface) looks up the touch areas under
// the finger and tells the building that stands there (BuildingClick's
// OnClick). A building site's touch area is off until the building stands,
// so a tap on a site reaches nothing. It lives on the village camera.

#include <optional>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace game {

class BuildingClick;

class BuildingTouch : public engine::Component {
public:
    // How far the finger may wander between press and release, as a share
    // of the screen's height, and still make a tap.
    float tapSlop = 0.02f;

    void Update() override;

    // The standing building whose touch area holds that screen point, or
    // nullptr.
    static BuildingClick* BuildingAt(engine::Vector2 screenPoint);

private:
    std::optional<engine::Vector2> mPressedAt;
    bool mWandered = false;
};

}  // namespace game
