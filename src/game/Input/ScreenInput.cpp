/*
 * Reuses the ControllerButtonInput a screen already has and builds one only when there is none, so
 * asking twice for the same screen gives the same component with its callbacks still bound.
 */
#include "game/Input/ScreenInput.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/FocusNavigator.h"
#include "engine/UI/UIGroup.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/InputStack.h"

namespace game {

ControllerButtonInput& ScreenInput::Of(engine::GameObject& screen) {
    if (auto* existing = screen.GetComponent<ControllerButtonInput>()) return *existing;
    auto* group = screen.GetComponent<engine::UIGroup>();
    if (group == nullptr) group = &screen.AddComponent<engine::UIGroup>();
    auto& input = screen.AddComponent<ControllerButtonInput>();
    input.canvas = group;
    // Searched when called, not now, so controls added later can still be found.
    input.defaultSelected = [&screen] { return engine::FocusNavigator::FindFirstUnder(screen); };
    return input;
}

void ScreenInput::GamepadTo(engine::GameObject* screen) {
    InputStack* stack = InputStack::GetInstance();
    if (stack == nullptr || screen == nullptr) return;
    stack->Add(&Of(*screen));
}

}  // namespace game
