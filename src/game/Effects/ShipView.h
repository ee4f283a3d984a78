#pragma once
// The look of the explorers' ship on its voyage: the picture rides the
// waves (a slow bob and a roll about its keel) and faces the way the ship
// moves (the art faces left, so a ship sailing right is mirrored). It only
// reads where the ship is; the worker population moves it.

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ShipView : public engine::Component {
public:
    static constexpr float kBobHeight = 0.08f;   // world units
    static constexpr float kRollDegrees = 2.5f;
    static constexpr float kSwellSeconds = 2.6f;  // one rise and fall

    // The picture that rides the waves: a child of the ship.
    engine::GameObject* picture = nullptr;

    void Start() override;
    void LateUpdate() override;

private:
    float mLastX = 0.0f;
    float mFacing = 1.0f;
    float mTime = 0.0f;
};

}  // namespace game
