#pragma once
// The village weather: showers of rain or snow that come and go on their own
// timer. Actors slow down while a shower lasts and other effects roughen the
// water or speed up the clouds; they all listen to the two static events and
// read GetIsRaining when they are created.
//
// For now only the announcements exist: nothing starts a shower yet, so the
// events are never raised and GetIsRaining answers false.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace game {

class RainFX : public engine::Component {
public:
    static inline engine::Event<> OnRainStart;
    static inline engine::Event<> OnRainStop;

    static bool GetIsRaining() { return isRaining; }

protected:
    static inline bool isRaining = false;  // a shower is under way (rain or snow)
};

}  // namespace game
