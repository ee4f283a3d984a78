#pragma once
// The player's devices, turned into what Input reports: SDL events for the
// mouse (which is also the first touch: SDL turns the first finger into
// mouse events), the keyboard and game controllers, through the ButtonMap
// to the virtual buttons and the camera axis. The automation console enters
// through the same calls (Pointer, Key, PadButton...), so a scripted key
// reaches exactly what a pressed one reaches.
//
// A virtual button stays held while any key or pad button mapped to it is
// held; the camera axis follows the keys when one is held, else the pad.

#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "engine/Core/Math.h"
#include "engine/Input/ButtonMap.h"
#include "engine/Input/Gamepads.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

class InputDevices {
public:
    explicit InputDevices(ButtonMap map = ButtonMap::Default());

    // One SDL event; answers whether it was an input event.
    bool Handle(const SDL_Event& event);
    // Window points to output pixels (high-DPI displays).
    void SetPointerScale(float x, float y) { mPointerScale = {x, y}; }

    void Pointer(PointerAction action, Vector2 pixels);
    void Key(const std::string& keyName, bool down);
    // A virtual button pressed by name, as a mapped device would press it.
    void Button(const std::string& button, bool down) { Hold(button, "direct", down); }
    void PadButton(SDL_GameControllerButton button, bool down);
    void PadAxis(SDL_GameControllerAxis axis, float value);
    // Releases everything held (focus lost, a device pulled out).
    void ReleaseAll();

    Gamepads& gamepads() { return mGamepads; }
    const ButtonMap& map() const { return mMap; }

private:
    void Hold(const std::string& button, const std::string& source, bool down);
    void RefreshAxis();

    ButtonMap mMap;
    Gamepads mGamepads;
    Vector2 mPointerScale{1.0f, 1.0f};
    std::map<std::string, std::set<std::string>> mHeldBy;  // button -> sources holding it
    std::set<std::string> mAxisKeys;
    std::set<SDL_GameControllerButton> mAxisPadButtons;
    float mStick = 0.0f;
};

}  // namespace engine
