#pragma once
// The main menu's flock: every ten seconds or so (8..12) a few birds fly
// across the sky from one side of the menu to the other over thirty
// seconds, calling halfway, then the sky is empty again for a while.

#include <string>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Effects/EffectRandom.h"

namespace engine {
class GameObject;
}

namespace game {

class MainMenuBirds : public engine::Component {
public:
    std::vector<engine::GameObject*> birds;  // member 0 never flies
    engine::GameObject* startPos = nullptr;
    engine::GameObject* endPosRight = nullptr;
    engine::Vector2 startScale{1.0f, 1.0f};
    std::string birdSounds = "event:/Ambiance/Birds";
    float flyDuration = 30.0f;
    float waitTime = 10.0f;

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }

    void Start() override;

    bool flying() const { return mFlying; }
    const std::vector<int>& chosen() const { return mChosen; }

private:
    engine::Routine Loop();
    void MoveTo(const engine::GameObject* marker);

    EffectRandom mRandom;
    std::vector<int> mChosen;
    bool mFlying = false;
};

}  // namespace game
