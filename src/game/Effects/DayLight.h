#pragma once
// How dark the village is right now, from the ambient light the clock has
// laid over the world: 0 in full daylight, 1 at the depth of the night.
// Window glows, light pools, stars and eyes fade with it, so they follow
// the clock's colours whatever they are tuned to.

namespace game {

class DayLight {
public:
    static float Night();
};

}  // namespace game
