#pragma once
// What the two flocks share: choosing which birds fly this time, and their
// call. A flock of n members flies with 1 to n - 3 of them, never the first
// (the first member is the flock's anchor in the scene). The call is one
// instance of the call event at the flock's place, with its parameters "1"
// to "5" telling how many birds call: parameter k is 1 for a flock of k
// birds, the others 0. It plays to its end on its own.

#include <string>
#include <vector>

#include "engine/Core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class EffectRandom;

class Flock {
public:
    // Draws the members that fly; shows them and hides every other member.
    static std::vector<int> Choose(const std::vector<engine::GameObject*>& birds, EffectRandom& random);
    static void Call(const std::string& event, engine::Vector3 at, int birds);
};

}  // namespace game
