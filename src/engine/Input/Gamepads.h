#pragma once
// The game controllers: opened when plugged in, closed when pulled out
// (SDL's device events), with the list of joystick names kept current in
// Input. Also a virtual gamepad (SDL_JoystickAttachVirtualEx) that tests
// and the automation console plug in and press: SDL treats it as a real
// controller, so its buttons travel the same event path as a pad's.

#include <SDL.h>

#include <map>
#include <string>

namespace engine {

class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // False (with a diagnostic) when SDL's controller system cannot start.
    bool available() const { return mAvailable; }

    // Device events: opens or closes controllers; true if it was one.
    bool HandleDeviceEvent(const SDL_Event& event);
    int openCount() const { return static_cast<int>(mOpen.size()); }

    bool AttachVirtual();
    bool DetachVirtual();
    bool virtualAttached() const { return mVirtual != nullptr; }
    // Sets a button of the virtual gamepad; the event arrives at the next pump.
    bool SetVirtualButton(SDL_GameControllerButton button, bool down);
    bool SetVirtualAxis(SDL_GameControllerAxis axis, float value);

    static constexpr const char* kVirtualName = "Hearthglow Virtual Gamepad";

private:
    void RefreshNames();

    bool mAvailable = false;
    std::map<SDL_JoystickID, SDL_GameController*> mOpen;
    SDL_Joystick* mVirtual = nullptr;  // opened, so SDL keeps its state
};

}  // namespace engine
