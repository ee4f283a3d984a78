#pragma once
// Every scene of the game by name, each with the function that builds it.
// The boot scene is where the program starts.

namespace engine {
class SceneManager;
}

namespace game {

inline constexpr const char* kBootScene = "Boot";

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace game
