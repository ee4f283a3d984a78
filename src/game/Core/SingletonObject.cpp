#include "game/Core/SingletonObject.h"

#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"

namespace game {

void SingletonObject::Awake() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.DontDestroyOnLoad(gameObject());
    // Copies of one persistent object share its name; a different persistent
    // object (the music, the save manager) must never count as a copy, or
    // the second one made would destroy itself.
    int copies = 0;
    for (SingletonObject* other : scenes.FindObjectsOfType<SingletonObject>(/*includeInactive=*/true)) {
        if (other->gameObject().name() == gameObject().name()) ++copies;
    }
    if (copies > 1) gameObject().Destroy();
}

}  // namespace game
