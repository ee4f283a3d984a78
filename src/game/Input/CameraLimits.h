#pragma once
// How far the camera may travel along the strip, refreshed by the
// controllers while at rest and whenever an area is unlocked.
//
// AreaLocations is the plain rule: from the place of the leftmost unlocked
// area to that of the rightmost (GameAreas' area locations). The village
// uses LandEnds: its areas are several screens wide, so the camera may go
// as far as the unlocked land reaches, less half the view, so that the
// view's edge stops at the land's end.

#include <functional>
#include <vector>

#include "game/Core/EnumNames.h"
#include "game/Core/GameArea.h"

namespace engine {
class Camera;
}

namespace game {

struct CameraRange {
    float left = 0.0f;
    float right = 0.0f;
};

class CameraLimits {
public:
    using Provider = std::function<CameraRange()>;

    static CameraRange AreaLocations();

    struct Land {
        float left = 0.0f;
        float right = 0.0f;
    };
    // halfView answers half the width the main camera shows, in world units.
    static Provider LandEnds(PerMember<GameArea, Land> land, std::function<float()> halfView);
    // Half the visible width of the camera on the output drawn last.
    static float HalfView(const engine::Camera* camera);
};

}  // namespace game
