/*
 * Keeps the two frame rate toggles opposite and passes the choice to the VideoController. OnEnable
 * fills the toggles from the controller; a flip sets both toggles and then isSixtyOn, without
 * applying or storing anything itself.
 */
#include "game/UI/Menu/TargetFrameRate.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Toggle.h"
#include "game/Services/TurnOffPlayStore.h"
#include "game/UI/Menu/VideoController.h"

namespace game {
namespace {

void Click(const std::string& event, const engine::Component& at) {
    if (!event.empty()) engine::AudioSystem::Get().PlayOneShot(event, at.transform().position());
}

}  // namespace

void TargetFrameRate::OnEnable() {
    if (toggleOption != nullptr) toggleOption->SetActive(!TurnOffPlayStore::FeaturesTurnedOff());
    const VideoController* video = VideoController::GetInstance();
    // With no controller the pair shows thirty, the same as the controller's own default.
    const bool sixtyOn = video != nullptr && video->isSixtyOn;
    if (sixty != nullptr) sixty->SetIsOnWithoutNotify(sixtyOn);
    if (thirty != nullptr) thirty->SetIsOnWithoutNotify(!sixtyOn);
}

void TargetFrameRate::ToggleSixty(bool isON) {
    Click(buttonClick, *this);
    // Both toggles are set without notifying; otherwise each change could call the other handler.
    // ToggleSixty(false) turns thirty on, so one of the two stays lit.
    if (thirty != nullptr) thirty->SetIsOnWithoutNotify(!isON);
    if (sixty != nullptr) sixty->SetIsOnWithoutNotify(isON);
    if (VideoController* video = VideoController::GetInstance()) video->isSixtyOn = isON;
}

void TargetFrameRate::ToggleThirty(bool isON) {
    Click(buttonClick, *this);
    if (thirty != nullptr) thirty->SetIsOnWithoutNotify(isON);
    if (sixty != nullptr) sixty->SetIsOnWithoutNotify(!isON);
    if (VideoController* video = VideoController::GetInstance()) video->isSixtyOn = !isON;
}

}  // namespace game
