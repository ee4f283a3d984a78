#pragma once
// The boot scene's one component: keeps the screen awake and, on its first
// frame, goes on to the main menu (or straight into the dungeon when the
// boot scene is set up for working on the dungeon).

#include "engine/Scene/Component.h"

namespace game {

class StartGame : public engine::Component {
public:
    bool loadDungeon = false;  // scene value

    void Awake() override;
    void Start() override;
};

}  // namespace game
