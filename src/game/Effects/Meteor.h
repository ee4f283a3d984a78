#pragma once
// A meteor on some nights: at each dawn of a day whose number is a multiple
// of six (day 6, 12, 18 ...), a routine waits one to three minutes, shows
// the meteor for a minute and hides it again.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/DayPhase.h"
#include "game/Effects/EffectRandom.h"

namespace engine {
class GameObject;
}

namespace game {

class Meteor : public engine::Component {
public:
    engine::GameObject* meteor = nullptr;  // the effect, hidden until its time
    float showSeconds = 60.0f;

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnDayPhaseChange(DayPhase phase);
    // Shows the meteor after the wait (the dawn's routine; the console's shortcut).
    void ShowAfter(float seconds);
    bool shown() const;
    bool waiting() const { return mWaiting; }

private:
    engine::Routine Show(float wait);

    EffectRandom mRandom;
    engine::Subscription mPhase;
    bool mWaiting = false;
};

}  // namespace game
