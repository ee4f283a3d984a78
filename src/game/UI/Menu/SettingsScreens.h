#pragma once
// Builds the settings screens into a canvas: the options screen (the ways
// to the video, controls, language and about screens, the sound and music
// switches, the rate-the-game button, Back) and the three screens behind
// it. The object names are the console's paths:
//
//   Options/Panel/{Video, Controls, Language, About, Sound, Music, RateGame, Back}
//   Video/Panel/{Resolution, Fullscreen, VSync, AntiAliasing, Frames/{Thirty, Sixty}, Apply, Back}
//   Controls/Panel/{Controls/<action rows>, Gamepad, Back}
//   About/Panel/{Website, Facebook, Twitter, CreditPage1, CreditPage2, Back}
//
// Each screen takes the gamepad's buttons (B goes back) and starts its focus
// on its first control. The host (the main menu, or the village's pause
// menu) says what opening and closing each screen does; a host without a
// language list leaves the Language button out.

#include <functional>

#include "engine/Core/Event.h"

namespace engine {
class GameObject;
class UIGroup;
}  // namespace engine

namespace game {

class RateUsEnable;
class ScreenResolution;
class SoundAndMusicOnOff;
class ToggleGamepadOnOff;

class SettingsScreens {
public:
    struct Host {
        std::function<void()> closeOptions;
        std::function<void(bool)> showVideo;
        std::function<void(bool)> showControls;
        std::function<void(bool)> showAbout;
        std::function<void(bool)> showLanguage;  // empty: no language button
        std::function<void(engine::Subscription)> keep;  // keeps a button's binding
    };
    struct Built {
        engine::GameObject* options = nullptr;
        engine::UIGroup* optionsGroup = nullptr;
        engine::GameObject* video = nullptr;
        engine::GameObject* controls = nullptr;
        engine::GameObject* about = nullptr;
        SoundAndMusicOnOff* sound = nullptr;
        ToggleGamepadOnOff* gamepad = nullptr;
        ScreenResolution* resolution = nullptr;
        RateUsEnable* rateUs = nullptr;
        // Rewrites the composed labels and shows the language's own
        // buttons (after a change of language).
        void Relabel() const;
    };

    static Built Build(engine::GameObject& canvas, const Host& host);
};

}  // namespace game
