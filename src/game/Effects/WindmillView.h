#pragma once
// The meadow's windmill behind the farm: its tower, and its sails turning
// about the hub with the Rotator on the sails' own object (faster in a
// shower). The sails look the same every quarter turn, so only a quarter
// turn of pictures is ever made.

#include "engine/Scene/Component.h"
#include "game/Effects/PartListRenderer.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Rotator;

class WindmillView : public engine::Component, public PartSource {
public:
    // Stands a windmill at x on the walking line.
    static WindmillView& Attach(engine::Scene& scene, float x, float groundY);

    PartListRenderer* lit = nullptr;
    engine::GameObject* sails = nullptr;  // carries the Rotator

protected:
    void FillParts(float elapsed) override;
};

}  // namespace game
