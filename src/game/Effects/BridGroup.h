#pragma once
// The village's flock: some time after each dawn (a random wait up to half
// a day) a few of its birds take off from behind the woods and fly off to
// one side over twenty seconds, calling halfway. The positions are objects
// the scene places (under the camera, so the flock crosses what the player
// looks at); flying left mirrors the flock.

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/DayPhase.h"
#include "game/Effects/EffectRandom.h"

namespace engine {
class GameObject;
}

namespace game {

class BridGroup : public engine::Component {
public:
    std::vector<engine::GameObject*> birds;  // member 0 never flies
    engine::GameObject* startPos = nullptr;
    engine::GameObject* endPosRight = nullptr;
    engine::GameObject* endPosLeft = nullptr;
    engine::Vector2 startScale{1.0f, 1.0f};
    std::string birdSounds = "event:/Ambiance/Birds";
    float flightSeconds = 20.0f;

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnDayPhaseChange(DayPhase phase);
    // Takes off after the wait (a dawn's routine; tests and the console).
    void TakeOffAfter(float seconds);

    bool flying() const { return mFlying; }
    bool waiting() const { return mWaiting; }
    const std::vector<int>& chosen() const { return mChosen; }

private:
    engine::Routine Flight(float wait);
    void MoveTo(const engine::GameObject* marker);

    EffectRandom mRandom;
    engine::Subscription mPhase;
    std::vector<int> mChosen;
    bool mFlying = false;
    bool mWaiting = false;
};

}  // namespace game
