#pragma once
// Keeps its object at another object's position, after all the frame's
// other work (LateUpdate), so that it sees where the target ended up.

#include "engine/Scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class SetToPosition : public engine::Component {
public:
    engine::Transform* target = nullptr;

    void LateUpdate() override;
};

}  // namespace game
