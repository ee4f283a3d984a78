/*
 * Ties the scroll indicators to area unlocks while the component is enabled, and gives derived
 * controllers their access to the camera's x.
 */
#include "game/Input/CameraControl.h"

#include "engine/Scene/GameObject.h"
#include "game/World/GameAreas.h"

namespace game {

void CameraControl::OnEnable() { mUnlock = GameAreas::OnAreaUnlock.Subscribe([this] { ShowValidButtons(); }); }

// The subscribed lambda holds this, so the subscription must not outlive the enabled time.
void CameraControl::OnDisable() { mUnlock.Reset(); }

void CameraControl::HideIndicators() {
    if (leftButton != nullptr) leftButton->SetActive(false);
    if (rightButton != nullptr) rightButton->SetActive(false);
}

float CameraControl::X() const { return transform().position().x; }

void CameraControl::SetX(float x) {
    engine::Vector3 position = transform().position();
    position.x = x;
    transform().SetPosition(position);
}

void CameraControl::ShowTowards(float left, float right) {
    const float x = X();
    // Strict comparisons hide an arrow at its limit: with limits 0 and 30, x = 0 shows the right
    // one alone.
    if (leftButton != nullptr) leftButton->SetActive(x > left);
    if (rightButton != nullptr) rightButton->SetActive(x < right);
}

}  // namespace game
