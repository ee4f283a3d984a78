#pragma once
// A word on the message line shortly before dusk, when the monsters come:
// on the first days "Night is coming — stay by the fire", and on any day
// when the food in store will not feed the villagers tonight. Each is said
// at most once a day; nothing of the night's rules changes.

#include "engine/Scene/Component.h"

namespace game {

class NightWarning : public engine::Component {
public:
    float leadSeconds = 15.0f;  // before dusk
    int warnUntilDay = 3;       // the first days a newcomer needs telling

    // The food the villagers will eat tonight: each one not away exploring
    // eats its hunger after dusk, one more than now.
    static int FoodNeededTonight();

    void Update() override;

private:
    int mWarnedDay = -1;
};

}  // namespace game
