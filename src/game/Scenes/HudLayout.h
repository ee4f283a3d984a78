#pragma once
// The village HUD's layout and tuning as authored in scenes/hud.json: sizes
// in canvas units of the 1920 x 1080 reference screen, the interface sounds
// and the developer switch. A missing file or key keeps the value below; a
// value of the wrong type is reported and kept at its default.

#include <string>

#include "engine/Core/Math.h"


namespace game {

struct HudLayout {
    float margin = 20.0f;

    float tabWidth = 300.0f;
    float tabHeight = 104.0f;
    float tabSpacing = 12.0f;
    float tabFontSize = 36.0f;

    float panelHeight = 300.0f;
    float panelMaxWidth = 2200.0f;
    float panelGap = 8.0f;

    float entryWidth = 156.0f;
    float entryHeight = 60.0f;
    float iconSize = 44.0f;
    float barSpacing = 6.0f;
    float barPadding = 8.0f;
    float barFontSize = 32.0f;
    float nameFontSize = 24.0f;

    float messageHeight = 64.0f;
    float messageMaxWidth = 1500.0f;
    float messageFontSize = 32.0f;
    float messageGap = 10.0f;

    float pauseSize = 96.0f;
    float savingSize = 64.0f;

    float menuWidth = 760.0f;
    float menuButtonWidth = 520.0f;
    float menuTitleSize = 56.0f;
    float menuTextSize = 34.0f;

    float floatingTextSize = 50.0f;
    engine::Color damageFlash{0.78f, 0.08f, 0.12f, 1.0f};

    std::string tabClick = "event:/UI/Tab";
    std::string buttonClick = "event:/UI/Click";
    std::string menuButtonClick = "event:/UI/MenuClick";
    std::string messageLetter = "event:/UI/Letter";

    // The developer's stock button on the pause menu; also shown in a debug
    // build and when the environment sets HEARTHGLOW_DEVELOPER=1.
    bool developerButton = false;

    static HudLayout Load();  // assets/scenes/hud.json
    bool ShowsDeveloperButton() const;
};

}  // namespace game
