#pragma once
// The tuning values of the village's look, authored in
// assets/scenes/views.json: the camera's framing, the sky's arc and stars,
// the water's mirror, the backdrop's parallax, where each building's smoke
// and light sit, and the scenery dressing the strip. Every value is checked
// where it is read; a wrong one keeps the default below with a diagnostic.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Core/Math.h"
#include "game/Core/Building.h"
#include "game/Core/EnumNames.h"

namespace game {

struct CameraFraming {
    float orthographicSize = 5.1f;  // half the height the camera shows, world units
    float y = 2.2f;                 // the camera's height: the walking line sits low on the screen
};

struct SkyTuning {
    float bottom = 0.0f;           // where the gradient's bottom colour sits
    float arcCentreY = 1.6f;       // the sun and moon turn about this height under the camera
    float arcRadiusX = 9.5f;
    float arcRadiusY = 5.0f;
    float sunAngle = 225.0f;       // degrees on the arc at the start of the clock's day
    float bodiesParallax = 0.05f;  // how much of the camera's travel the sky bodies follow back
    int stars = 70;
    float starsLow = 5.4f;         // the band the stars fill: above the tallest roofs and hills
    float starsHigh = 8.0f;
    int clouds = 6;
    float cloudsLow = 5.0f;
    float cloudsHigh = 7.0f;
    float cloudSpeed = 0.12f;      // world units per second
};

struct WaterTuning {
    float top = -2.0f;             // the water line, under the bank of the ground strip
    float mirrorHeight = 6.5f;     // the band above the walking line that the water mirrors
    float mirrorAlpha = 0.6f;
    float resolution = 0.5f;       // of the screen's pixels, for the mirror picture
    float wobble = 0.06f;          // world units the ripples shift the mirror sideways
    float stripAlpha = 0.8f;
    int refreshEvery = 3;          // frames between two pictures of the mirror (the ripples move every frame)
};

struct BackdropTuning {
    float farBase = 0.2f;          // bottom of the far hills, world y
    float midBase = -0.3f;
    float farParallax = 0.2f;
    float midParallax = 0.5f;
    float crossfade = 6.0f;        // world units over which one area's backdrop gives way to the next
    float groundSeam = 1.5f;       // world units each area's soil fades over the seam into the next
};

struct BuildingTuning {
    engine::Vector2 smoke{0.0f, 2.0f};  // the in-use indicator, from the building's pivot
    engine::Vector2 light{0.0f, 1.0f};  // the centre of its light pool at night (none when radius is 0)
    float lightScale = 0.0f;            // of world/LightPool.svg
    bool sparks = false;                // a furnace: sparks fly while it is used
};

struct SceneryPiece {
    std::string art;   // path under assets/art
    float x = 0.0f;
    float y = 0.0f;
    bool front = false;  // stands before the actors (a bush on the front lip)
};

class ViewTuning {
public:
    CameraFraming camera;
    SkyTuning sky;
    WaterTuning water;
    BackdropTuning backdrop;
    PerMember<Building, BuildingTuning> buildings{};
    std::vector<SceneryPiece> scenery;
    float ravineX = 26.4f;
    float pathBlockerX = -30.0f;
    float windmillX = -14.3f;

    static const ViewTuning& Get();  // assets/scenes/views.json, read once
    static ViewTuning Read(const nlohmann::json& document, const std::string& place);
};

}  // namespace game
