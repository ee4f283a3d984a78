#pragma once
// The video screen's rows: the display mode ("1920X1080@60"), fullscreen
// and vertical sync as on/off labels, the anti-aliasing choice (these four
// words are the same in every language), the effects ("Effects : Auto",
// High or Low, in the language), the renderer ("Graphics : Auto", the
// graphics card or the processor, "from the next start" while it differs
// from the window's) and the frame rate ("FPS: 60").
// Each toggle plays the click, changes one value of the VideoController and
// refreshes the rows; Apply puts them into effect.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class VideoController;

class ScreenResolution : public engine::Component {
public:
    engine::UIText* resolutionText = nullptr;
    engine::UIText* fullscreenText = nullptr;
    engine::UIText* fpsText = nullptr;
    engine::UIText* vSyncText = nullptr;
    engine::UIText* antiAliasingText = nullptr;
    engine::UIText* effectsText = nullptr;
    engine::UIText* rendererText = nullptr;
    std::string buttonClick;

    void OnEnable() override { UpdateUI(); }

    void UpdateUI();
    void ToggleResolution();
    void ToggleFPS();
    void ToggleFullscreen();
    void ToggleVSync();
    void ToggleAntiAliasing();
    void ToggleEffectsQuality();
    void ToggleRenderer();
    void Apply();

    // "ANTI-ALIASING : NONE", "ANTI-ALIASING X 2" ...
    static std::string AntiAliasingLabel(int option);
    // "Graphics : Processor (from the next start)", in the language.
    static std::string RendererLabel(const VideoController& video);

private:
    void Click() const;
};

}  // namespace game
