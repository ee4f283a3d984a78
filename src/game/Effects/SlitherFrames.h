#pragma once
// Two pictures shown by turns on a sprite (the snake's slither).

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SlitherFrames : public engine::Component {
public:
    engine::SpriteRenderer* sprite = nullptr;
    std::string first, second;
    float interval = 0.12f;  // seconds of game time per picture

    void Update() override;

private:
    float mTime = 0.0f;
};

}  // namespace game
