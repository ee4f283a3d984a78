/*
 * Holds the video choices between the settings screen, the preference store and the engine. Awake
 * takes the mode list, reads the stored choices and applies them; after that the Step methods
 * change only the fields, and ApplySettings puts them into effect and stores them. Both ways end
 * in Apply, whose display flag decides whether the window and the display preferences are touched.
 * One instance is kept through mInstance, and later copies destroy themselves.
 */
#include "game/UI/Menu/VideoController.h"

#include <algorithm>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/UI/Menu/SettingsConfig.h"

namespace game {

VideoController& VideoController::Spawn(engine::Scene& scene) {
    if (mInstance != nullptr) return *mInstance;
    return scene.CreateObject("VideoController").AddComponent<VideoController>();
}

void VideoController::Awake() {
    // A second copy leaves before it reads or applies anything, so it can't disturb the settings
    // of the first.
    if (mInstance != nullptr && mInstance != this) {
        gameObject().Destroy();
        return;
    }
    mInstance = this;
    if (engine::Engine::Exists()) engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject());
    resolutions = engine::Display::Modes();
    modesFromDisplay = !resolutions.empty();
    if (resolutions.empty()) resolutions = SettingsConfig::Get().resolutions;
    // Reading comes before applying, since Apply writes isSixtyOn back: the other way round, the
    // default would overwrite the stored choice.
    ReadStored();
    Apply(/*display=*/engine::PreferenceStore::Get().HasKey(kModePreference));
}

void VideoController::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the instance still in use.
    if (mInstance == this) mInstance = nullptr;
}

void VideoController::ReadStored() {
    const engine::PreferenceStore& store = engine::PreferenceStore::Get();
    isSixtyOn = store.HasKey(kSixtyPreference) && store.GetInt(kSixtyPreference, 0) != 0;
    vSync = store.GetInt(kVSyncPreference, 1) != 0;
    isFullScreen = store.GetInt(kFullscreenPreference, 0) != 0;
    const int aa = store.GetInt(kAntiAliasingPreference, 0);
    // The range is checked before the cast, so a stored number outside the enum becomes NONE.
    antiAliasing = (aa >= 0 && aa < static_cast<int>(EnumCount<AntiAliasingOptions>)) ? static_cast<AntiAliasingOptions>(aa)
                                                                                      : AntiAliasingOptions::NONE;
    const int effects = store.GetInt(EffectsQuality::kChoicePreference, 0);
    if (const std::optional<EffectsQuality::Choice> choice = EffectsQuality::ChoiceOf(effects)) {
        effectsQuality = *choice;
    } else {
        engine::Log::Warning("video: the stored effects choice ", effects, " is none of Auto, High, Low; Auto it is");
        effectsQuality = EffectsQuality::Choice::Auto;
    }
    // An unknown stored text is told once, at start, by the runtime.
    renderer = engine::ParseRendererSetting(store.GetString(kRendererPreference, "auto")).value_or(engine::RendererSetting::Automatic);
    startedRenderer = renderer;
    resolutionIndex = 0;
    const std::string stored = store.GetString(kModePreference, "");
    // Modes are matched by label, not by index, because the list can differ between starts. With
    // no match the first mode stays chosen; if a label occurs twice, the last one wins.
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        if (resolutions[i].Label() == stored) resolutionIndex = static_cast<int>(i);
    }
}

engine::DisplayMode VideoController::CurrentMode() const {
    if (resolutions.empty()) return {};
    // The index is a public field, so it is clamped here: with three modes, 7 gives the last and
    // -1 the first. An empty list has returned already, as clamp needs a valid range.
    return resolutions[static_cast<std::size_t>(std::clamp(resolutionIndex, 0, static_cast<int>(resolutions.size()) - 1))];
}

void VideoController::StepResolution() {
    if (resolutions.empty()) return;
    // With three modes, index 2 goes to (2 + 1) % 3 = 0. The early return above also avoids a
    // remainder by zero.
    resolutionIndex = (resolutionIndex + 1) % static_cast<int>(resolutions.size());
}

void VideoController::StepAntiAliasing() {
    const int next = (static_cast<int>(antiAliasing) + 1) % static_cast<int>(EnumCount<AntiAliasingOptions>);
    antiAliasing = static_cast<AntiAliasingOptions>(next);
}

void VideoController::StepEffectsQuality() {
    // The 3 is the number of effects choices and must grow with them: Low, 2, goes back to Auto,
    // 0.
    const int next = (static_cast<int>(effectsQuality) + 1) % 3;
    effectsQuality = static_cast<EffectsQuality::Choice>(next);
}

void VideoController::StepRenderer() {
    // Spelled out case by case, so the round does not depend on the enum's numeric values; a new
    // setting needs its own case.
    switch (renderer) {
        case engine::RendererSetting::Automatic: renderer = engine::RendererSetting::Accelerated; break;
        case engine::RendererSetting::Accelerated: renderer = engine::RendererSetting::Software; break;
        case engine::RendererSetting::Software: renderer = engine::RendererSetting::Automatic; break;
    }
}

void VideoController::ApplySettings() { Apply(/*display=*/true); }

void VideoController::Apply(bool display) {
    engine::Time::SetTargetFrameRate(TargetFrameRate());
    // A choice the effects already follow is not made again: Auto would
    // start its watch afresh.
    if (EffectsQuality::choice() != effectsQuality || !mEffectsApplied) EffectsQuality::SetChoice(effectsQuality);
    mEffectsApplied = true;
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.SetInt(kSixtyPreference, isSixtyOn ? 1 : 0);
    if (display) {
        const engine::DisplayMode mode = CurrentMode();
        mAppliedToWindow = engine::Display::Apply(mode, isFullScreen, vSync);
        // This key is the one Awake looks for, so once it is written, later starts apply the
        // display values too. It is stored whether or not a window took the mode.
        store.SetString(kModePreference, mode.Label());
        store.SetInt(kVSyncPreference, vSync ? 1 : 0);
        store.SetInt(kAntiAliasingPreference, static_cast<int>(antiAliasing));
        store.SetInt(kFullscreenPreference, isFullScreen ? 1 : 0);
        store.SetInt(EffectsQuality::kChoicePreference, static_cast<int>(effectsQuality));
        // Only stored here; startedRenderer keeps its value, which is how the two come to differ.
        store.SetString(kRendererPreference, std::string(engine::RendererSettingName(renderer)));
    }
    store.Save();
    engine::Log::Info("video: ", TargetFrameRate(), " frames per second", display ? ", " + CurrentMode().Label() : "");
}

}  // namespace game
