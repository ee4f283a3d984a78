#include "engine/Input/ButtonMap.h"

namespace engine {

ButtonMap ButtonMap::Default() {
    ButtonMap map;
    map.keyButtons = {
        {"Return", "Submit"},  {"Keypad Enter", "Submit"}, {"Space", "Submit"},  {"Escape", "Cancel"},
        {"Backspace", "Cancel"}, {"F", "Action"},          {"E", "Action"},      {"P", "Options"},     {"Delete", "Options"},
        {"Q", "LeftTab"},      {"PageUp", "LeftTab"},      {"Tab", "RightTab"},  {"PageDown", "RightTab"},
        // The picture keys: keyboard only, away from the play keys.
        {"F12", "Screenshot"}, {"PrintScreen", "Screenshot"}, {"F9", "FreezeTime"}, {"Pause", "FreezeTime"},
        {"F7", "PreviousLanguage"}, {"F8", "NextLanguage"},
    };
    map.padButtons = {
        {SDL_CONTROLLER_BUTTON_A, "Submit"},          {SDL_CONTROLLER_BUTTON_B, "Cancel"},
        {SDL_CONTROLLER_BUTTON_X, "Action"},          {SDL_CONTROLLER_BUTTON_Y, "Options"},
        {SDL_CONTROLLER_BUTTON_START, "Options"},     {SDL_CONTROLLER_BUTTON_BACK, "Options"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LeftTab"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RightTab"},
        // The d-pad also moves the interface's focus (the EventSystem reads these).
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
    };
    // The arrows and the d-pad move the interface's focus only: one press
    // never moves the focus and the camera at once.
    map.keyAxis = {{"A", -1.0f}, {"D", 1.0f}};
    return map;
}

std::optional<std::string> ButtonMap::ButtonForKey(const std::string& key) const {
    auto found = keyButtons.find(key);
    // An unmapped key is an ordinary case: "A", for example, is only in keyAxis in the default map
    // and gives nullopt here.
    if (found == keyButtons.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> ButtonMap::ButtonForPad(SDL_GameControllerButton button) const {
    auto found = padButtons.find(button);
    if (found == padButtons.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
