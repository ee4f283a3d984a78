#pragma once
// A looping sound at its object's place while the object is shown: the
// Hearthglow's crackle, the river, the dungeon's cave. The mixer fades it
// with its distance from the camera (for a spatial event), so walking the
// village past the fire brings its crackle up and away again.

#include <string>

#include "engine/Audio/EventInstance.h"
#include "engine/Scene/Component.h"

namespace engine {
class Scene;
}

namespace game {

class AudioEmitter : public engine::Component {
public:
    std::string eventPath;  // scene value

    static AudioEmitter& AddTo(engine::Scene& scene, const std::string& name, const std::string& eventPath, float x, float y);
    // The emitters assets/scenes/audio.json places in the scene of that name.
    static void AddSceneEmitters(engine::Scene& scene, const std::string& sceneName);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::EventInstance mInstance;
};

}  // namespace game
