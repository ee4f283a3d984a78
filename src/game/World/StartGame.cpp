#include "game/World/StartGame.h"

#include <SDL.h>

#include "engine/Engine.h"

namespace game {

void StartGame::Awake() {
    // The screen must not dim or lock while the village runs unattended.
    SDL_DisableScreenSaver();
}

void StartGame::Start() { engine::Engine::Get().scenes().LoadScene(loadDungeon ? "dungeon" : "MainMenu"); }

}  // namespace game
