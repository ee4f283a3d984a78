#pragma once
// The player's two sound switches. Music mutes exactly "bus:/Music"; sound
// mutes exactly the other five buses (ambience, building, people, monsters,
// interface). Both are kept in the preference store as "Sound" and "Music"
// (1 on, 0 off, a missing key counts as on) and applied on the first frame;
// the settings screen flips them through SetSoundStatus and SetMusicStatus.
// One lives in the boot scene's persistent objects, so the switches hold in
// every scene.

#include "engine/Scene/Component.h"

namespace engine {
class AudioBus;
class Scene;
}  // namespace engine

namespace game {

class SoundController : public engine::Component {
public:
    static SoundController* GetInstance() { return mInstance; }
    static SoundController& Spawn(engine::Scene& scene);

    engine::AudioBus* musicBus = nullptr;
    engine::AudioBus* ambienceBus = nullptr;
    engine::AudioBus* buildcBus = nullptr;
    engine::AudioBus* humanBus = nullptr;
    engine::AudioBus* monsterBus = nullptr;
    engine::AudioBus* uiBus = nullptr;
    bool soundStatus = true;
    bool musicStatus = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetSoundStatus(bool on);
    void SetMusicStatus(bool on);
    bool isSoundOn() const { return soundStatus; }
    bool isMusicOn() const { return musicStatus; }

private:
    void LookUpBuses();
    static inline SoundController* mInstance = nullptr;
};

}  // namespace game
