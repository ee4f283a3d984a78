/*
 * Keeps two on/off switches in step with the mixer buses and the preference store. Start finds the
 * buses and applies the stored choices through the same setters that later changes use, so each
 * setter mutes, remembers and saves in one go. One instance survives scene changes, and a second
 * one destroys itself in Awake.
 */
#include "game/Audio/SoundController.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferenceStore.h"

namespace game {
namespace {

// Only a stored 0 means off; a missing key or another number means on.
bool StoredOn(const char* key) {
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    return !(store.HasKey(key) && store.GetInt(key) == 0);
}

// A bus that was not found is skipped, so the remaining ones are still switched.
void Mute(engine::AudioBus* bus, bool mute) {
    if (bus != nullptr) bus->SetMute(mute);
}

}  // namespace

SoundController& SoundController::Spawn(engine::Scene& scene) {
    if (mInstance != nullptr) return *mInstance;
    return scene.CreateObject("SoundController").AddComponent<SoundController>();
}

void SoundController::Awake() {
    if (mInstance != nullptr && mInstance != this) {
        gameObject().Destroy();
        return;
    }
    mInstance = this;
    // Without a running Engine there is no scene list to register with, and the object stays an
    // ordinary one of its scene.
    if (engine::Engine::Exists()) engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject());
}

void SoundController::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void SoundController::LookUpBuses() {
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    musicBus = audio.GetBus("bus:/Music");
    ambienceBus = audio.GetBus("bus:/Ambiance");
    buildcBus = audio.GetBus("bus:/Build");
    humanBus = audio.GetBus("bus:/Human");
    monsterBus = audio.GetBus("bus:/Monster");
    uiBus = audio.GetBus("bus:/UI");
}

void SoundController::Start() {
    LookUpBuses();
    // The setter writes the choice back, so a key that was missing is stored as 1 after the first
    // start.
    SetSoundStatus(StoredOn("Sound"));
    SetMusicStatus(StoredOn("Music"));
}

void SoundController::SetSoundStatus(bool on) {
    if (uiBus == nullptr) LookUpBuses();  // called before the first frame
    for (engine::AudioBus* bus : {ambienceBus, buildcBus, humanBus, monsterBus, uiBus}) Mute(bus, !on);
    soundStatus = on;
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.SetInt("Sound", on ? 1 : 0);
    store.Save();
}

void SoundController::SetMusicStatus(bool on) {
    // The music bus is tested by itself because this setter touches no other; a call ahead of
    // Start finds it here.
    if (musicBus == nullptr) LookUpBuses();
    Mute(musicBus, !on);
    musicStatus = on;
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.SetInt("Music", on ? 1 : 0);
    store.Save();
}

}  // namespace game
