/*
 * Routes button edges to a single receiver, currentSelected, and keeps the interface focus on it.
 * Add replaces the receiver, tries to focus its default control and starts a block timed by
 * ListenAgainLater. Update repairs the focus first, even during the block, and then forwards
 * buttons unless ignoreInput is set. A failed attempt to focus leaves mDefaultPending set, and
 * KeepFocus tries again on the next frame.
 */
#include "game/Input/InputStack.h"

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Selectable.h"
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
    // A second stack removes its whole object, along with any detector on it. It never becomes
    // mInstance, so its OnDestroy leaves the first stack registered.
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
    engine::Log::Debug("input: buttons go to ", newSelection ? newSelection->gameObject().name() : std::string("no screen"));
    // Deviation kept on purpose: keyboard players navigate too, so the focus
    // goes to the new screen whether or not a gamepad is in use.
    mDefaultPending = newSelection != nullptr && !newSelection->SelectDefault();
    ignoreInput = true;
    // The earlier wait must be stopped, or it would end the new block too soon. With screens added
    // at 0 and 0.3 seconds, input returns at 0.8, not at 0.5.
    StopRoutine(mBlock);
    mBlock = StartRoutine(ListenAgainLater());
}

engine::Routine InputStack::ListenAgainLater() {
    co_await engine::WaitForSecondsRealtime{kIgnoreSeconds};
    ignoreInput = false;
}

void InputStack::OnGamePadConnected() {
    if (currentSelected != nullptr) mDefaultPending = !currentSelected->SelectDefault();
}

void InputStack::Forget(const ControllerButtonInput& screen) {
    // A screen that closes after another has taken over must not clear the new receiver. For the
    // current one, dropping the pointer keeps later frames from calling into a screen that is
    // gone.
    if (currentSelected != &screen) return;
    currentSelected = nullptr;
    mDefaultPending = false;
}

std::string InputStack::CurrentName() const { return currentSelected ? currentSelected->gameObject().name() : std::string{}; }

void InputStack::Forward(const char* letter, void (ControllerButtonInput::*operation)()) {
    ++mForwarded;
    // Logged before the call, because the operation may open another screen and so change
    // currentSelected. The count above rises even when there is no receiver.
    engine::Log::Debug("input: gamepad ", letter, currentSelected ? " to " + currentSelected->gameObject().name() : " (no screen)");
    if (currentSelected != nullptr) (currentSelected->*operation)();
}

void InputStack::KeepFocus() {
    // A screen whose controls appear after it opened gets its default then.
    if (mDefaultPending) {
        // With no receiver the flag simply clears. Otherwise it stays set until SelectDefault
        // succeeds, and the focus checks below are skipped meanwhile.
        mDefaultPending = currentSelected != nullptr && !currentSelected->SelectDefault();
        return;
    }
    // Only while the player moves the focus with keys or a pad: a tap needs none.
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr || !events->focusVisible() || currentSelected == nullptr || !currentSelected->Answers()) return;
    const engine::Selectable* focused = events->selected();
    // Covers both a focus that was lost and one left on a control that is now inactive. A focus on
    // any active control is kept, even if it is not the default.
    if (focused == nullptr || !focused->gameObject().activeInHierarchy()) mDefaultPending = !currentSelected->SelectDefault();
}

void InputStack::Update() {
    KeepFocus();
    if (ignoreInput) return;
    struct Route {
        const char* button;
        bool pressed;  // the edge: pressed or released
        const char* letter;
        void (ControllerButtonInput::*operation)();
    };
    // The order matters, since an earlier route can block the later ones. "Options" has two rows
    // because its press and its release call different operations; a quick tap seen within one
    // frame would run OnYDown before OnY.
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
