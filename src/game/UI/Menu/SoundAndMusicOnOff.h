#pragma once
// The sound and music toggles of the options screen: each flips its switch
// of the SoundController (which mutes its buses and stores "Sound" or
// "Music") and shows its on/off label ("SOUND : ON"). Opening the screen
// only shows the switches; a flip plays buttonClick and writes the store.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class Toggle;
class UIText;
}  // namespace engine

namespace game {

class SoundAndMusicOnOff : public engine::Component {
public:
    engine::Toggle* sound = nullptr;
    engine::Toggle* music = nullptr;
    engine::UIText* soundText = nullptr;
    engine::UIText* musicText = nullptr;
    std::string buttonClick;

    void OnEnable() override { UpdateUI(); }
    void UpdateUI();
    void ToggleSound();
    void ToggleMusic();
    void SetSoundStatus(bool isOn);
    void SetMusicStatus(bool isOn);
};

}  // namespace game
