#include "game/Input/InputStack.h"

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/DetectGamepad.h"

namespace game {

InputStack& InputStack::Spawn(engine::Scene& scene) {
    if (mInstance != nullptr) return *mInstance;
    engine::GameObject& object = scene.CreateObject("InputStack");
    auto& stack = object.AddComponent<InputStack>();
    object.AddComponent<DetectGamepad>();
    return stack;
}

void InputStack::Awake() {
    if (mInstance != nullptr && mInstance != this) {
        gameObject().Destroy();
        return;
    }
    mInstance = this;
    if (engine::Engine::Exists()) engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject());
}

void InputStack::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void InputStack::Add(ControllerButtonInput* newSelection) {
    currentSelected = newSelection;
    // Deviation kept on purpose: keyboard players navigate too, so the focus
    // goes to the new screen whether or not a gamepad is in use.
    if (newSelection != nullptr) newSelection->SelectDefault();
    ignoreInput = true;
    StopRoutine(mBlock);
    mBlock = StartRoutine(ListenAgainLater());
}

engine::Routine InputStack::ListenAgainLater() {
    co_await engine::WaitForSecondsRealtime{kIgnoreSeconds};
    ignoreInput = false;
}

void InputStack::OnGamePadConnected() {
    if (currentSelected != nullptr) currentSelected->SelectDefault();
}

void InputStack::Forget(const ControllerButtonInput& screen) {
    if (currentSelected == &screen) currentSelected = nullptr;
}

std::string InputStack::CurrentName() const { return currentSelected ? currentSelected->gameObject().name() : std::string{}; }

void InputStack::Forward(const char* letter, void (ControllerButtonInput::*operation)()) {
    ++mForwarded;
    engine::Log::Debug("input: gamepad ", letter, currentSelected ? " to " + currentSelected->gameObject().name() : " (no screen)");
    if (currentSelected != nullptr) (currentSelected->*operation)();
}

void InputStack::Update() {
    if (ignoreInput) return;
    struct Route {
        const char* button;
        bool pressed;  // the edge: pressed or released
        const char* letter;
        void (ControllerButtonInput::*operation)();
    };
    static constexpr Route kRoutes[] = {
        {"Submit", false, "A", &ControllerButtonInput::OnA},
        {"Options", true, "Y (down)", &ControllerButtonInput::OnYDown},
        {"Options", false, "Y", &ControllerButtonInput::OnY},
        {"Action", false, "X", &ControllerButtonInput::OnX},
        {"Cancel", false, "B", &ControllerButtonInput::OnB},
        {"LeftTab", false, "LB", &ControllerButtonInput::OnLB},
        {"RightTab", false, "RB", &ControllerButtonInput::OnRB},
    };
    for (const Route& route : kRoutes) {
        // A screen that opened on an earlier button of this frame blocks the rest.
        if (ignoreInput) return;
        const bool fired = route.pressed ? engine::Input::GetButtonDown(route.button) : engine::Input::GetButtonUp(route.button);
        if (fired) Forward(route.letter, route.operation);
    }
}

}  // namespace game
