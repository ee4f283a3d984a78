#pragma once
// Turns its object about the view axis at a steady speed (a windmill's
// sails); a shower adds rainAdditionalSpeed until it ends.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace game {

class Rotator : public engine::Component {
public:
    float speed = 30.0f;  // degrees per second
    float rainAdditionalSpeed = 40.0f;
    float direction = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::Subscription mStart;
    engine::Subscription mStop;
};

}  // namespace game
