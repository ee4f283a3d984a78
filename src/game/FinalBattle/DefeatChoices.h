#pragma once
// The defeat screen's choices. Restarting the fight and reloading the last
// stored day both read the current save slot; a hardcore defeat has just
// deleted it, so then only the way to the main menu is offered, with a line
// that says why.

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class DefeatChoices : public engine::Component {
public:
    engine::GameObject* restartButton = nullptr;
    engine::GameObject* reloadButton = nullptr;
    engine::GameObject* noSecondChance = nullptr;  // may be absent

    void OnEnable() override;
};

}  // namespace game
