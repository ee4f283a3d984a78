#pragma once
// Tells the opening story as a row of illustrated panels: each panel (a stage
// of the game's art) comes up out of black with its caption, the camera
// drifts slowly across it, and it goes back to black before the next one.
// The captions are CutsceneTextLocalization labels, filled when shown. After
// the last panel the screen stays dark; LoadLevelAfterDelay moves on.

#include <string>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace engine {
class Camera;
class GameObject;
class UIGroup;
class UIImage;
}  // namespace engine

namespace game {

class StoryPanels : public engine::Component {
public:
    struct Panel {
        engine::GameObject* stage = nullptr;
        engine::UIGroup* caption = nullptr;
        float seconds = 6.0f;
        engine::Color ambient{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Vector3 cameraFrom{0.0f, 0.0f, 5.0f};  // x, y, orthographic size
        engine::Vector3 cameraTo{0.0f, 0.0f, 5.0f};
        std::string sound;  // a one-shot event played as the panel comes up, or empty
    };

    std::vector<Panel> panels;
    engine::Camera* camera = nullptr;
    engine::UIImage* curtain = nullptr;  // black over the stage, under the captions
    float fadeSeconds = 0.8f;

    void Start() override;
    void Update() override;

    int currentPanel() const { return mCurrent; }

private:
    engine::Routine Tell();
    void Show(int index);

    int mCurrent = -1;
    float mPanelTime = 0.0f;
};

}  // namespace game
