/*
 * Ties one sound instance to the time its component is enabled: enabling creates, places and
 * starts it, Update moves it along with the object, and disabling stops and releases it. Scene
 * emitters are looked up by scene name, and a scene without an entry gets none.
 */
#include "game/Audio/AudioEmitter.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "game/Audio/AudioSceneValues.h"

namespace game {

AudioEmitter& AudioEmitter::AddTo(engine::Scene& scene, const std::string& name, const std::string& eventPath, float x, float y) {
    engine::GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition({x, y, 0.0f});
    auto& emitter = object.AddComponent<AudioEmitter>();
    emitter.eventPath = eventPath;
    emitter.OnEnable();  // made active: its first enable ran before the path was set
    return emitter;
}

void AudioEmitter::AddSceneEmitters(engine::Scene& scene, const std::string& sceneName) {
    const auto& all = AudioSceneValues::Get().emitters;
    auto found = all.find(sceneName);
    if (found == all.end()) return;
    for (const AudioSceneValues::Emitter& emitter : found->second) AddTo(scene, emitter.name, emitter.eventPath, emitter.x, emitter.y);
}

void AudioEmitter::OnEnable() {
    // An instance that is already valid is kept, so a repeated call does not start a second sound
    // over the first.
    if (eventPath.empty() || mInstance.isValid()) return;
    mInstance = engine::AudioSystem::Get().CreateInstance(eventPath);
    mInstance.Set3DPosition(transform().position());
    mInstance.Start();
}

void AudioEmitter::Update() { mInstance.Set3DPosition(transform().position()); }

void AudioEmitter::OnDisable() {
    mInstance.Stop();
    mInstance.Release();
    // The emptied handle lets the next OnEnable pass its validity test and create a fresh
    // instance.
    mInstance = {};
}

void AudioEmitter::OnDestroy() { OnDisable(); }

}  // namespace game
