#include "game/World/StartGame.h"

#include "engine/Engine.h"
#include "engine/Platform/DeviceSettings.h"

namespace game {

void StartGame::Awake() {
    // The screen must not dim or lock while the village runs unattended.
    engine::DeviceSettings::KeepScreenAwake();
}

void StartGame::Start() { engine::Engine::Get().scenes().LoadScene(loadDungeon ? "dungeon" : "MainMenu"); }

}  // namespace game
