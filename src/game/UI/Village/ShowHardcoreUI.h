#pragma once
// The game-over screen's choice between retrying and its absence: a hardcore
// game has no last dawn to go back to (its slot is gone), so the retry button
// gives way to a line that says so.

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ShowHardcoreUI : public engine::Component {
public:
    engine::GameObject* reloadButton = nullptr;
    engine::GameObject* noReload = nullptr;  // may be absent

    void OnEnable() override;
};

}  // namespace game
