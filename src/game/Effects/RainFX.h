#pragma once
// The village weather: showers of rain or snow that come and go on their own
// timer. Actors slow down while a shower lasts and other effects roughen the
// water or speed up the clouds; they all listen to the two static events and
// read GetIsRaining when they are created.
//
// For now only the announcements exist: nothing starts a shower yet, so the
// events are never raised and GetIsRaining answers false.

#include "engine/Scene/Component.h"
#include "game/Core/RainAnnouncements.h"

namespace game {

// OnRainStart, OnRainStop, GetIsRaining and isRaining come from
// RainAnnouncements.
class RainFX : public engine::Component, public RainAnnouncements {};

}  // namespace game
