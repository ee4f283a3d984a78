/*
 * Shows the VideoController's values as rows of text and turns button presses into changes of
 * them. The controller holds the state; this component keeps no copy, so UpdateUI can rebuild the
 * rows at any time. Each press runs the same path: click, change in the controller, UpdateUI.
 * Without a controller the click still sounds, the change is skipped and UpdateUI logs a warning.
 */
#include "game/UI/Menu/ScreenResolution.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/UI/Menu/MenuText.h"
#include "game/UI/Menu/VideoController.h"

namespace game {

// The option is a step, not a sample count: 1, 2 and 3 give 2, 4 and 8. Zero and any value outside
// that range read as NONE.
std::string ScreenResolution::AntiAliasingLabel(int option) {
    switch (option) {
        case 1: return "ANTI-ALIASING X 2";
        case 2: return "ANTI-ALIASING X 4";
        case 3: return "ANTI-ALIASING X 8";
        default: return "ANTI-ALIASING : NONE";
    }
}

void ScreenResolution::UpdateUI() {
    const VideoController* video = VideoController::GetInstance();
    if (video == nullptr) {
        engine::Log::Warning("video screen without a video controller");
        return;
    }
    // Each label is optional, so a screen may leave out rows. This also lets UpdateUI run while
    // the labels are still being bound.
    if (resolutionText != nullptr) resolutionText->SetText(video->CurrentMode().Label());
    if (fpsText != nullptr) fpsText->SetText(video->isSixtyOn ? "FPS: 60" : "FPS: 30");
    if (fullscreenText != nullptr) MenuText::ShowComposed(*fullscreenText, MenuText::OnOff(InterfaceElements::FULLSCREEN, video->isFullScreen));
    if (vSyncText != nullptr) MenuText::ShowComposed(*vSyncText, MenuText::OnOff(InterfaceElements::V_SYNC, video->vSync));
    if (antiAliasingText != nullptr) antiAliasingText->SetText(AntiAliasingLabel(static_cast<int>(video->antiAliasing)));
    if (effectsText != nullptr) {
        // Auto is the starting value, so a choice that is neither High nor Low is shown as Auto.
        InterfaceElements level = InterfaceElements::QUALITY_AUTO;
        if (video->effectsQuality == EffectsQuality::Choice::High) level = InterfaceElements::QUALITY_HIGH;
        if (video->effectsQuality == EffectsQuality::Choice::Low) level = InterfaceElements::QUALITY_LOW;
        MenuText::ShowComposed(*effectsText,
                               MenuText::Piece(InterfaceElements::EFFECTS_QUALITY) + " : " + MenuText::Piece(level));
    }
    if (rendererText != nullptr) MenuText::ShowComposed(*rendererText, RendererLabel(*video));
}

// Const and silent when no sound is set; the toggles call it before they look for the controller.
void ScreenResolution::Click() const {
    if (!buttonClick.empty()) engine::AudioSystem::Get().PlayOneShot(buttonClick, transform().position());
}

void ScreenResolution::ToggleResolution() {
    Click();
    // The order of the modes and the step from the last one are the controller's affair; the row
    // just reads CurrentMode afterwards.
    if (VideoController* video = VideoController::GetInstance()) video->StepResolution();
    UpdateUI();
}

void ScreenResolution::ToggleFPS() {
    Click();
    // Flips the flag and nothing else; ApplySettings is called from Apply alone in this class.
    if (VideoController* video = VideoController::GetInstance()) video->isSixtyOn = !video->isSixtyOn;
    UpdateUI();
}

void ScreenResolution::ToggleFullscreen() {
    Click();
    if (VideoController* video = VideoController::GetInstance()) video->isFullScreen = !video->isFullScreen;
    UpdateUI();
}

void ScreenResolution::ToggleVSync() {
    Click();
    if (VideoController* video = VideoController::GetInstance()) video->vSync = !video->vSync;
    UpdateUI();
}

void ScreenResolution::ToggleAntiAliasing() {
    Click();
    if (VideoController* video = VideoController::GetInstance()) video->StepAntiAliasing();
    UpdateUI();
}

void ScreenResolution::ToggleEffectsQuality() {
    Click();
    if (VideoController* video = VideoController::GetInstance()) video->StepEffectsQuality();
    UpdateUI();
}

void ScreenResolution::ToggleRenderer() {
    Click();
    if (VideoController* video = VideoController::GetInstance()) video->StepRenderer();
    UpdateUI();
}

std::string ScreenResolution::RendererLabel(const VideoController& video) {
    // Auto stands for a setting that is neither Accelerated nor Software.
    InterfaceElements choice = InterfaceElements::QUALITY_AUTO;
    if (video.renderer == engine::RendererSetting::Accelerated) choice = InterfaceElements::RENDERER_ACCELERATED;
    if (video.renderer == engine::RendererSetting::Software) choice = InterfaceElements::RENDERER_SOFTWARE;
    std::string label = MenuText::Piece(InterfaceElements::RENDERER) + " : " + MenuText::Piece(choice);
    // Compares the choice with the one the program started with. Stepping away adds the note, and
    // stepping round to the started choice removes it again.
    if (video.renderer != video.startedRenderer) label += " (" + MenuText::Piece(InterfaceElements::FROM_NEXT_START) + ")";
    return label;
}

void ScreenResolution::Apply() {
    Click();
    if (VideoController* video = VideoController::GetInstance()) video->ApplySettings();
    // Redraws after applying, so that the rows show whatever values the controller holds by then.
    UpdateUI();
}

}  // namespace game
