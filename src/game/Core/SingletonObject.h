#pragma once
// Keeps its object across scene loads. When a scene that carries another
// copy is loaded again, the later copy destroys itself, so the first lives on.
// Copies are recognised by the object's name, so several different objects
// can each be kept this way.

#include "engine/Scene/Component.h"

namespace game {

class SingletonObject : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
