/*
 * Hands a scene's stored value to WorldMusic once, in Start, which cuts off a fade still running
 * there. AddTo fills in the value before returning the component.
 */
#include "game/Audio/PlaySoundTrack.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/AudioSceneValues.h"
#include "game/Audio/WorldMusic.h"

namespace game {

PlaySoundTrack& PlaySoundTrack::AddTo(engine::Scene& scene, const std::string& sceneName) {
    auto& play = scene.CreateObject("PlaySoundTrack").AddComponent<PlaySoundTrack>();
    // The -1 stands for a missing entry, so a negative number in the file is treated as missing
    // too.
    play.sceneValueForTransition = AudioSceneValues::SceneValue(sceneName, -1.0f);
    if (play.sceneValueForTransition < 0.0f) {
        engine::Log::Warning("scenes/audio.json gives no soundtrack value for the scene '", sceneName, "'; it plays 0");
        play.sceneValueForTransition = 0.0f;
    }
    return play;
}

void PlaySoundTrack::Start() {
    if (WorldMusic* music = WorldMusic::GetInstance()) music->SetTransitionValue(sceneValueForTransition);
}

}  // namespace game
