/*
 * Held state and one-frame marks are kept apart: the feeding calls change both, the queries read
 * them, and EndFrame clears only the marks, so what is held lasts until its release or Reset.
 */
#include "engine/Input/Input.h"

namespace engine {

bool Input::GetMouseButtonDown(int button) { return button == 0 && sPointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && sPointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && sPointerUp; }

float Input::GetAxis(const std::string& axis) {
    auto found = sAxes.find(axis);
    return found == sAxes.end() ? 0.0f : found->second;
}

void Input::PointerDown(Vector2 at) {
    sPointer = at;
    sPointerHeld = true;
    sPointerDown = true;
}

void Input::PointerMove(Vector2 at) { sPointer = at; }

// A press and release within one frame leave both the Down and Up marks set, though nothing is
// held any more.
void Input::PointerUp(Vector2 at) {
    sPointer = at;
    sPointerHeld = false;
    sPointerUp = true;
}

void Input::KeyDown(const std::string& key) {
    // insert reports whether the key was new, so repeated downs of a held key mark nothing.
    if (sKeysHeld.insert(key).second) sKeysDown.insert(key);
}

void Input::KeyUp(const std::string& key) {
    if (sKeysHeld.erase(key) > 0) sKeysUp.insert(key);
}

void Input::ButtonDown(const std::string& button) {
    if (sButtonsHeld.insert(button).second) sButtonsDown.insert(button);
}

void Input::ButtonUp(const std::string& button) {
    if (sButtonsHeld.erase(button) > 0) sButtonsUp.insert(button);
}

void Input::EndFrame() {
    sPointerDown = false;
    sPointerUp = false;
    sScroll = {};
    sKeysDown.clear();
    sKeysUp.clear();
    sButtonsDown.clear();
    sButtonsUp.clear();
}

void Input::Reset() {
    // Joystick names are not cleared here.
    EndFrame();
    sPointer = {};
    sPointerHeld = false;
    sKeysHeld.clear();
    sButtonsHeld.clear();
    sAxes.clear();
    sCursorHidden = false;
}

}  // namespace engine
