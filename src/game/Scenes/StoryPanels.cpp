/*
 * Plays the panels in order: a routine shows each one and waits out its seconds, while Update
 * derives curtain, caption and camera from the time spent in the current panel. Show links the two
 * by setting the current index and resetting that time. After the last panel the index stays put,
 * so the fade-out holds at zero and the curtain remains opaque.
 */
#include "game/Scenes/StoryPanels.h"

#include <algorithm>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Easing.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"

namespace game {

void StoryPanels::Start() {
    for (const Panel& panel : panels) {
        if (panel.stage != nullptr) panel.stage->SetActive(false);
        if (panel.caption != nullptr) panel.caption->gameObject().SetActive(false);
    }
    StartRoutine(Tell());
}

void StoryPanels::Show(int index) {
    if (mCurrent >= 0) {
        const Panel& old = panels[static_cast<std::size_t>(mCurrent)];
        if (old.stage != nullptr) old.stage->SetActive(false);
        if (old.caption != nullptr) old.caption->gameObject().SetActive(false);
    }
    mCurrent = index;
    mPanelTime = 0.0f;
    const Panel& panel = panels[static_cast<std::size_t>(index)];
    if (panel.stage != nullptr) panel.stage->SetActive(true);
    if (panel.caption != nullptr) {
        // Cleared before the caption is shown, so it can't flash at the alpha left from earlier.
        panel.caption->alpha = 0.0f;
        panel.caption->gameObject().SetActive(true);
    }
    engine::RenderSettings::SetAmbientLight(panel.ambient);
    if (!panel.sound.empty()) engine::AudioSystem::Get().PlayOneShot(panel.sound, transform().position());
}

engine::Routine StoryPanels::Tell() {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        Show(static_cast<int>(i));
        co_await engine::WaitForSeconds{panels[i].seconds};
    }
}

// The curtain, the caption and the camera follow the time within the panel.
void StoryPanels::Update() {
    // No panel has been shown yet, and -1 must not index the list.
    if (mCurrent < 0) return;
    mPanelTime += engine::Time::deltaTime();
    const Panel& panel = panels[static_cast<std::size_t>(mCurrent)];
    // The floor keeps the divisions below finite when fadeSeconds is zero.
    const float fade = std::max(0.01f, fadeSeconds);
    const float in = std::clamp(mPanelTime / fade, 0.0f, 1.0f);
    const float out = std::clamp((panel.seconds - mPanelTime) / fade, 0.0f, 1.0f);
    // The smaller ramp wins. With a 6 s panel and a 0.8 s fade, the picture is full from 0.8 s to
    // 5.2 s and dark again at 6 s.
    const float shown = std::min(in, out);
    if (curtain != nullptr) curtain->color.a = 1.0f - engine::Evaluate(engine::Ease::InOutSine, shown);
    // The caption comes a moment after the picture and leaves with it.
    if (panel.caption != nullptr) {
        // With a 0.8 s fade the caption starts at 0.48 s and is full at 1.28 s.
        const float captionIn = std::clamp((mPanelTime - fade * 0.6f) / fade, 0.0f, 1.0f);
        panel.caption->alpha = std::min(captionIn, out);
    }
    if (camera != nullptr) {
        const float t = engine::Evaluate(engine::Ease::InOutSine, std::clamp(mPanelTime / panel.seconds, 0.0f, 1.0f));
        const engine::Vector3 at = engine::Lerp(panel.cameraFrom, panel.cameraTo, t);
        camera->transform().localPosition.x = at.x;
        camera->transform().localPosition.y = at.y;
        camera->orthographicSize = at.z;
    }
}

}  // namespace game
