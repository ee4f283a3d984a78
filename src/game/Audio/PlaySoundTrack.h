#pragma once
// Sets the soundtrack value of its scene on the scene's first frame (the
// cutscenes, the dungeon). AddTo gives a scene one, with the value that
// assets/scenes/audio.json holds for it.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class Scene;
}

namespace game {

class PlaySoundTrack : public engine::Component {
public:
    float sceneValueForTransition = 0.0f;  // scene value

    static PlaySoundTrack& AddTo(engine::Scene& scene, const std::string& sceneName);
    void Start() override;
};

}  // namespace game
