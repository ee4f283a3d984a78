/*
 * Sorts SDL events by kind and passes each to a method that updates Input, going through the
 * ButtonMap for keys and pads. Virtual buttons are counted by source in mHeldBy, so several
 * devices can hold one button. The camera axis is recomputed from the keys, d-pad buttons and
 * stick position remembered here whenever one of them changes. Events with no case of their own
 * are offered to Gamepads, whose answer becomes the result.
 */
#include "engine/Input/InputDevices.h"

#include <algorithm>
#include <cmath>

#include "engine/Input/Input.h"

namespace engine {

InputDevices::InputDevices(ButtonMap map) : mMap(std::move(map)) {}

bool InputDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other mouse buttons are consumed as input but never reach the pointer.
            if (event.button.button != SDL_BUTTON_LEFT) return true;
            Pointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                    {static_cast<float>(event.button.x) * mPointerScale.x,
                     static_cast<float>(event.button.y) * mPointerScale.y});
            return true;
        case SDL_MOUSEMOTION:
            Pointer(PointerAction::Move, {static_cast<float>(event.motion.x) * mPointerScale.x,
                                          static_cast<float>(event.motion.y) * mPointerScale.y});
            return true;
        case SDL_MOUSEWHEEL: {
            // Notches with the user's scroll direction undone: y > 0 is away from the user.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Scroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is swallowed here, so Key() sees only real presses and releases.
            if (event.key.repeat != 0) return true;
            Key(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PadButton(static_cast<SDL_GameControllerButton>(event.cbutton.button),
                      event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's range is -32768 to 32767, so full left comes out slightly below -1; PadAxis()
            // clamps it.
            PadAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis), static_cast<float>(event.caxis.value) / 32767.0f);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            mGamepads.HandleDeviceEvent(event);
            // The controller is closed first so that openCount() no longer includes it. Once none
            // is open, everything recorded as held here is let go, including buttons held by keys.
            if (mGamepads.openCount() == 0) ReleaseAll();
            return true;
        default:
            return mGamepads.HandleDeviceEvent(event);
    }
}

void InputDevices::Pointer(PointerAction action, Vector2 pixels) {
    switch (action) {
        case PointerAction::Down: Input::PointerDown(pixels); break;
        case PointerAction::Move: Input::PointerMove(pixels); break;
        case PointerAction::Up: Input::PointerUp(pixels); break;
    }
}

void InputDevices::Key(const std::string& keyName, bool down) {
    // SDL gives an empty name for a key it has no name for, and such a key is ignored.
    if (keyName.empty()) return;
    if (down) {
        Input::KeyDown(keyName);
    } else {
        Input::KeyUp(keyName);
    }
    // The "key:" prefix keeps key sources apart from "pad:" and "direct" ones in the holder sets.
    // A key may feed both a button and the axis, so both tables are checked.
    if (std::optional<std::string> button = mMap.ButtonForKey(keyName)) Hold(*button, "key:" + keyName, down);
    if (mMap.keyAxis.contains(keyName)) {
        if (down) {
            mAxisKeys.insert(keyName);
        } else {
            mAxisKeys.erase(keyName);
        }
        RefreshAxis();
    }
}

void InputDevices::PadButton(SDL_GameControllerButton button, bool down) {
    if (std::optional<std::string> mapped = mMap.ButtonForPad(button)) {
        Hold(*mapped, "pad:" + std::to_string(static_cast<int>(button)), down);
    }
    if (mMap.padAxisButtons.contains(button)) {
        if (down) {
            mAxisPadButtons.insert(button);
        } else {
            mAxisPadButtons.erase(button);
        }
        RefreshAxis();
    }
}

void InputDevices::PadAxis(SDL_GameControllerAxis axis, float value) {
    if (axis != mMap.padAxis) return;
    // The dead zone cuts without rescaling: with 0.2, a value of 0.1 becomes 0 while 0.25 stays
    // 0.25.
    mStick = std::abs(value) < mMap.stickDeadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    RefreshAxis();
}

// A button goes up only when its last source lets go. With Return and Space both holding "Submit",
// releasing Return leaves "key:Space" in the set, and ButtonUp() waits for Space. A release from a
// source that was not holding does nothing.
void InputDevices::Hold(const std::string& button, const std::string& source, bool down) {
    std::set<std::string>& holders = mHeldBy[button];
    if (down) {
        holders.insert(source);
        // This runs for each new source too; Input ignores it when the button is already held.
        Input::ButtonDown(button);
    } else if (holders.erase(source) > 0 && holders.empty()) {
        Input::ButtonUp(button);
    }
}

void InputDevices::RefreshAxis() {
    float keys = 0.0f;
    // at() cannot fail here, because Key() adds only names that it found in keyAxis.
    for (const std::string& key : mAxisKeys) keys += mMap.keyAxis.at(key);
    float pad = mStick;
    for (SDL_GameControllerButton button : mAxisPadButtons) pad += mMap.padAxisButtons.at(button);
    // A nonzero key sum wins over the pad, and the clamp limits inputs that add up: A and Left
    // together give -2, which becomes -1, and d-pad right with the stick at 0.5 gives 1.5, which
    // becomes 1.
    const float value = std::clamp(keys != 0.0f ? keys : pad, -1.0f, 1.0f);
    Input::SetAxis(mMap.cameraAxis, value);
}

void InputDevices::ReleaseAll() {
    for (auto& [button, holders] : mHeldBy) {
        // Only buttons with a holder get an Up. Clearing the set means that a late release from
        // the same source finds nothing to erase and sends no second one.
        if (!holders.empty()) Input::ButtonUp(button);
        holders.clear();
    }
    mAxisKeys.clear();
    mAxisPadButtons.clear();
    mStick = 0.0f;
    // With all the remembered sources cleared, this writes 0 to the camera axis.
    RefreshAxis();
}

}  // namespace engine
