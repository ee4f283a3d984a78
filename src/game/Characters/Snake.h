#pragma once
// The snake a searched pile may hide in the dungeon: it shoots along the
// ground to its right, bites every villager and the player character whose
// body it touches (it keeps going after a bite), and is gone after a few
// seconds. It needs a trigger box on its object to touch anyone.

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

namespace game {

class Snake : public engine::Component {
public:
    int damage = 10;
    float speed = 4.5f;     // units per second
    float lifeTime = 5.0f;  // seconds of game time

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::TriggerBox2D& other) override;

    int bites() const { return mBites; }

private:
    engine::Routine Expire();
    int mBites = 0;
};

}  // namespace game
