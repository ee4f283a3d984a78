#pragma once
// Which keys and game-controller buttons stand for the virtual buttons
// ("Submit", "Options", "Action", "Cancel", "LeftTab", "RightTab") and
// which move the camera axis ("MoveCamera", -1 left .. +1 right). Keys are
// SDL key names ("Return", "Escape", "Left"); controller buttons are SDL's
// game-controller buttons, so every pad SDL has a mapping for works alike.
//
//   Submit    Return, Keypad Enter, Space   | A (south)
//   Cancel    Escape, Backspace             | B (east)
//   Action    F, E                          | X (west)
//   Options   P, Delete                     | Y (north), Start, Back
//   LeftTab   Q, PageUp                     | left shoulder
//   RightTab  Tab, PageDown                 | right shoulder
//   MoveCamera  A = -1, D = +1                | left stick x
//   Screenshot F12, Print Screen; FreezeTime F9, Pause;
//   PreviousLanguage F7; NextLanguage F8      | (keyboard only)
//   Up, Down, Left, Right (interface focus)   | d-pad (the arrow keys arrive as keys)
//
// The arrows and the d-pad are the focus's alone, so that one press never
// moves the focus in a menu and the camera behind it at the same time.

#include <SDL.h>

#include <map>
#include <optional>
#include <string>

namespace engine {

struct ButtonMap {
    std::map<std::string, std::string> keyButtons;                   // key name -> button
    std::map<SDL_GameControllerButton, std::string> padButtons;      // pad button -> button
    std::map<std::string, float> keyAxis;                            // key name -> axis value
    std::map<SDL_GameControllerButton, float> padAxisButtons;        // d-pad -> axis value
    SDL_GameControllerAxis padAxis = SDL_CONTROLLER_AXIS_LEFTX;
    std::string cameraAxis = "MoveCamera";
    float stickDeadZone = 0.2f;

    static ButtonMap Default();
    std::optional<std::string> ButtonForKey(const std::string& key) const;
    std::optional<std::string> ButtonForPad(SDL_GameControllerButton button) const;
};

// The virtual buttons, in their usual order (the picture keys' buttons are
// the keyboard's alone and not among them).
inline constexpr const char* kVirtualButtons[] = {"Submit", "Options", "Action", "Cancel", "LeftTab", "RightTab"};

}  // namespace engine
