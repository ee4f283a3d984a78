#pragma once
// The weather's two announcements and whether a shower is under way. The
// weather (RainFX) raises them and keeps the flag; actors and effects listen
// to the events and read the flag when they are created. They sit below the
// actors so that a body can follow the weather without including the effects:
// RainFX derives from this, so RainFX::OnRainStart and RainFX::GetIsRaining
// name these same members.

#include "engine/Core/Event.h"

namespace game {

class RainAnnouncements {
public:
    static inline engine::Event<> OnRainStart;
    static inline engine::Event<> OnRainStop;

    static bool GetIsRaining() { return isRaining; }

protected:
    static inline bool isRaining = false;  // a shower is under way (rain or snow)
};

}  // namespace game
