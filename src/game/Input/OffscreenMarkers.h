#pragma once
// The markers at the screen's side edges that point to whom the player
// must not lose: the player character whenever she is out of view (an
// attack order sends her off after the monsters), and at night each
// villager fighting out of view. A marker is a round plate at the edge on
// her side, at her height, with an arrow out towards her; tapping it brings
// the view there (CameraGuide). Drawn over the world, under the interface.

#include <vector>

#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"
#include "engine/Render/ScreenDrawable.h"
#include "engine/Scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class OffscreenMarkers : public engine::Component, public engine::ScreenDrawable {
public:
    struct Marker {
        engine::Vector2 centre;  // screen pixels
        float radius = 0.0f;
        bool right = false;      // at the right edge (she is right of the view)
        bool player = false;     // else a fighting villager
        float worldX = 0.0f;     // where the view goes when it is tapped
    };
    // Someone to keep in sight: where she stands and who she is.
    struct Watched {
        engine::Vector2 at;
        bool player = false;
    };

    // Whom to keep in sight now (the player; at night the fighting villagers).
    static std::vector<Watched> WatchedNow();
    // The markers for those of them out of a camera's view on a screen.
    static std::vector<Marker> Place(const engine::Camera& camera, engine::PixelSize screen,
                                     const std::vector<Watched>& watched);
    // The marker under a screen point (of the screen's own size), if any.
    static const Marker* At(const std::vector<Marker>& markers, engine::Vector2 point);
    // The answer points into the markers: a temporary list would leave it dangling.
    static const Marker* At(std::vector<Marker>&& markers, engine::Vector2 point) = delete;
    // The markers on the screen now, as the player sees them.
    static std::vector<Marker> Current();

    int screenOrder() const override { return -9; }
    void DrawScreen(engine::Renderer& renderer) override;
};

}  // namespace game
