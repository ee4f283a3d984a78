/*
 * Registers each component from Awake to OnDestroy rather than while enabled, so a disabled one
 * stays in the list; OnEnable also reads the current mode afresh.
 */
#include "game/Input/ToggleControllerUI.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"
#include "game/Input/DetectGamepad.h"

namespace game {

void ToggleControllerUI::Awake() { sAll.push_back(this); }

void ToggleControllerUI::OnDestroy() { std::erase(sAll, this); }

void ToggleControllerUI::OnEnable() { Toggle(DetectGamepad::GamepadMode()); }

void ToggleControllerUI::Toggle(bool hasController) {
    if (ControllerShow != nullptr) ControllerShow->SetActive(hasController);
    if (NoControllerShow != nullptr) NoControllerShow->SetActive(!hasController);
}

}  // namespace game
