#pragma once
// Shakes a room content's picture while its animator plays "Search" (a pile
// being dug through), then lets it settle.

#include "engine/Scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class SearchShake : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    engine::GameObject* picture = nullptr;  // the child that shakes
    float duration = 0.8f;
    float degrees = 6.0f;

    void Update() override;
};

}  // namespace game
