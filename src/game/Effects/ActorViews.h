#pragma once
// Gives every actor of the scene its look as it appears: villagers spawned
// by the worker population, the player character, the night's monsters,
// the remains they leave, and the explorers' ship. Each frame in which the scene has gained
// objects it looks for Characters and remains without a look and attaches
// one (HumanoidView, BeastView, HealthBarView, SelectionMarkerView, the
// remains' picture). Templates need not know about the art.

#include <cstddef>

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ActorViews : public engine::Component {
public:
    // The look of one actor by what it is; false for an object that is no actor.
    static bool Attach(engine::GameObject& actor);
    // The picture of a remains object (tagged "Remains", its child named
    // after its picture); false when it has one already or is none.
    static bool AttachRemains(engine::GameObject& remains);
    // The sailing ship's picture, on its child named after it (Ship_sea),
    // riding the waves (ShipView).
    static bool AttachShip(engine::GameObject& ship);

    void LateUpdate() override;
    // Looks at every object now, whatever the count says.
    void Refresh();

private:
    std::size_t mSeenObjects = 0;
};

}  // namespace game
