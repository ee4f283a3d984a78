#pragma once
// A sheep of the pasture: it stands about for 10 to 20 seconds (now and then
// bleating), then ambles at half a unit a second to a spot between the
// pasture's ends, facing its way, and stands about again. Its drawing faces
// right; the horizontal scale turns it round.

#include <string>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class SheepAI : public engine::Component {
public:
    static constexpr float kMinIdleSeconds = 10.0f;
    static constexpr float kMaxIdleSeconds = 20.0f;
    static constexpr float kBleatAbove = 0.75f;  // a draw from 0 to 1 above this bleats
    static constexpr float kSpeed = 0.5f;
    static constexpr float kReach = 0.3f;

    // Scene values.
    engine::Animator* mAnimator = nullptr;
    engine::GameObject* rightEnd = nullptr;
    engine::GameObject* leftEnd = nullptr;
    std::string bleet;

    float direction = 1.0f;
    float StartXScale = 1.0f;
    bool isWalking = false;

    void OnEnable() override;

    // Where the current walk goes (meaningful while walking).
    float Target() const { return mTarget; }

private:
    engine::Routine Idle();
    engine::Routine Walk();
    void Fire(const char* trigger);

    float mTarget = 0.0f;
};

}  // namespace game
