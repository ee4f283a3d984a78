/*
 * Keeps its game object alive across scene loads, and destroys it when another SingletonObject
 * already exists, active or not.
 */
#include "game/World/SingletonObject.h"

#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"

namespace game {

void SingletonObject::Awake() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.DontDestroyOnLoad(gameObject());
    if (scenes.FindObjectsOfType<SingletonObject>(/*includeInactive=*/true).size() > 1) gameObject().Destroy();
}

}  // namespace game
