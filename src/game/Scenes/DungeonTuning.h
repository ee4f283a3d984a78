#pragma once
// The dungeon scene's values as authored in scenes/dungeon.json: the camera,
// the torch-lit ambient light, the backdrop, the three decoration sets, the
// pictures of the room contents and the snake, the audio events and the
// interface's sizes. A missing file or key keeps the value below; a value of
// the wrong type is reported and kept at its default.

#include <string>
#include <vector>

#include "engine/Core/Math.h"

namespace game {

struct DungeonTuning {
    float orthographicSize = 4.6f;
    float cameraY = 2.0f;
    engine::Color background{0.07f, 0.05f, 0.08f, 1.0f};
    engine::Color light{0.80f, 0.68f, 0.66f, 1.0f};
    float playerStart = 6.5f;  // the player character walks in from here

    // Backdrop: a wall tile laid edge to edge from `left` to `right`, the
    // floor strip in front of it, both 16 units wide.
    std::string wall = "areas/Cave_far.svg";
    std::string floor = "areas/Cave_ground.svg";
    float backdropLeft = -130.0f;
    float backdropRight = 24.0f;

    std::vector<std::string> backgroundProps{"dungeon/Torch.svg"};
    std::vector<std::string> groundProps1{"scenery/Rock_1.svg"};
    std::vector<std::string> groundProps2{"scenery/Rock_2.svg"};
    // Where each set stands in a room, relative to its centre.
    float backgroundPropX = 1.5f, backgroundPropY = 0.6f;
    float groundProps1X = -2.6f, groundProps2X = 2.7f;

    std::string sack = "scenery/Rock_1.svg";
    std::string pile = "scenery/Rock_2.svg";
    std::string stoneScript = "scenery/Rock_3.svg";
    std::string snake = "animals/Snake.svg";
    std::string snake2 = "animals/Snake_2.svg";

    std::string searchSound = "event:/Human/Search";
    std::string snakeSound = "event:/Monster/Snake";
    std::string wolfAnnouncement = "event:/Monster/WolfAnnouncement";
    std::string chupacabraAnnouncement = "event:/Monster/ChupacabraAnnouncement";
    std::string spiderAnnouncement = "event:/Monster/SpiderAnnouncement";
    std::string buttonClick = "event:/UI/Click";

    // Interface, in canvas units of the 1920 x 1080 reference.
    float margin = 24.0f;
    float buttonWidth = 330.0f;
    float buttonHeight = 120.0f;
    float buttonSpacing = 18.0f;
    float buttonFontSize = 36.0f;
    float pointSize = 44.0f;
    float pointSpacing = 34.0f;
    float messageWidth = 1400.0f;
    float messageHeight = 64.0f;
    float messageFontSize = 32.0f;
    float pauseSize = 96.0f;
    float menuWidth = 760.0f;
    float menuButtonWidth = 520.0f;
    float lootRowHeight = 60.0f;
    float floatingTextSize = 50.0f;

    static const DungeonTuning& Get();  // scenes/dungeon.json, read once
};

}  // namespace game
