#pragma once
// The video settings: the display mode, fullscreen, vertical sync,
// anti-aliasing, the effects (Auto, High, Low: EffectsQuality) and the
// 30 / 60 frames-per-second choice. The screen steps
// and flips the values here; ApplySettings puts them into effect: the game
// runs at 60 frames per second when isSixtyOn, else at 30, and the window
// takes the mode, fullscreen and vsync (when there is a window). The 2D
// renderer draws without multisampling, so the anti-aliasing choice is
// kept and shown, not applied.
//
// Stored: "isSixtyOn" (1 or 0; no stored choice means 30), and the other
// values once applied ("VideoMode" as "1920X1080@60", "VSync",
// "AntiAliasing", "EffectsQuality" 0 Auto, 1 High, 2 Low; fullscreen is the
// window's own "Fullscreen"; "Renderer", "auto", "accelerated" or
// "software", is read once at start, before the window is made: see
// engine/Render/RendererSetting.h). The effects follow the choice from
// start and from every Apply. When it is
// made, it reads them and applies them (the display values only when a
// mode was stored, so a first start keeps the window as the platform
// opened it). The modes are those the display reports, or, without a
// display, those of assets/scenes/settings.json.
//
// One lives across scene loads, made at boot (Spawn).

#include <string>
#include <vector>

#include "engine/Platform/Display.h"
#include "engine/Render/RendererSetting.h"
#include "engine/Scene/Component.h"
#include "game/Effects/EffectsQuality.h"
#include "game/UI/Menu/AntiAliasingOptions.h"

namespace engine {
class Scene;
}

namespace game {

class VideoController : public engine::Component {
public:
    static constexpr const char* kSixtyPreference = "isSixtyOn";
    static constexpr const char* kModePreference = "VideoMode";
    static constexpr const char* kVSyncPreference = "VSync";
    static constexpr const char* kAntiAliasingPreference = "AntiAliasing";
    static constexpr const char* kFullscreenPreference = "Fullscreen";
    static constexpr const char* kRendererPreference = "Renderer";

    static VideoController* GetInstance() { return mInstance; }
    static VideoController& Spawn(engine::Scene& scene);

    int resolutionIndex = 0;
    AntiAliasingOptions antiAliasing = AntiAliasingOptions::NONE;
    EffectsQuality::Choice effectsQuality = EffectsQuality::Choice::Auto;
    // The renderer chosen on the screen, and the one this run's window was
    // made with (the stored choice at start): the window keeps its renderer
    // until the next start, so the screen tells when the two differ.
    engine::RendererSetting renderer = engine::RendererSetting::Automatic;
    engine::RendererSetting startedRenderer = engine::RendererSetting::Automatic;
    bool isFullScreen = false;
    bool vSync = true;
    bool isSixtyOn = false;
    std::vector<engine::DisplayMode> resolutions;
    bool modesFromDisplay = false;  // the display's modes, not the file's

    void Awake() override;
    void OnDestroy() override;

    void ApplySettings();
    // The next display mode, from the last back to the first; the next
    // anti-aliasing choice likewise.
    void StepResolution();
    void StepAntiAliasing();
    // Auto, High, Low, and round again.
    void StepEffectsQuality();
    // Auto, the graphics card, the processor, and round again.
    void StepRenderer();
    engine::DisplayMode CurrentMode() const;
    int TargetFrameRate() const { return isSixtyOn ? 60 : 30; }
    // Whether the last ApplySettings reached a window.
    bool appliedToWindow() const { return mAppliedToWindow; }

private:
    void ReadStored();
    void Apply(bool display);

    static inline VideoController* mInstance = nullptr;
    bool mAppliedToWindow = false;
    bool mEffectsApplied = false;
};

}  // namespace game
