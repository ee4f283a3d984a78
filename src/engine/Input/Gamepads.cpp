/*
 * Keeps a table of open controllers, keyed by SDL's instance id, in step with SDL's device events,
 * and lets a caller drive a virtual pad. Each device event handled here also rebuilds the joystick
 * name list in Input, as do attaching and detaching the virtual pad. The controller subsystem is
 * started by the constructor and stopped by the destructor, and mAvailable records whether there
 * is anything to stop.
 */
#include "engine/Input/Gamepads.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"

namespace engine {

Gamepads::Gamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("game controllers are not available: ", SDL_GetError());
        return;
    }
    mAvailable = true;
    RefreshNames();
}

// The order matters: handles are closed while the subsystem still runs, and the name list is
// emptied after DetachVirtual(), which would otherwise fill it again.
Gamepads::~Gamepads() {
    if (!mAvailable) return;
    for (auto& [id, controller] : mOpen) SDL_GameControllerClose(controller);
    mOpen.clear();
    DetachVirtual();
    Input::SetJoystickNames({});
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::RefreshNames() {
    std::vector<std::string> names;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_JoystickNameForIndex(i);
        // A joystick without a name still gets an entry, so positions in the list keep matching
        // SDL's device indices.
        names.emplace_back(name != nullptr ? name : "unnamed joystick");
    }
    Input::SetJoystickNames(std::move(names));
}

bool Gamepads::HandleDeviceEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // In an added event "which" is a device index, which can shift later, so the table is
        // keyed by the instance id, which stays the same while the device is connected.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (!mOpen.emplace(id, controller).second) {
                SDL_GameControllerClose(controller);  // already open: drop the extra reference
            } else {
                const char* name = SDL_GameControllerName(controller);
                Log::Info("gamepad connected: ", name != nullptr ? name : "unnamed");
            }
        } else {
            Log::Warning("cannot open a game controller: ", SDL_GetError());
        }
        RefreshNames();
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // In a removed event "which" is already the instance id, so it can be looked up directly.
        // A device that was never opened is not found, and only the names are refreshed.
        auto found = mOpen.find(event.cdevice.which);
        if (found != mOpen.end()) {
            SDL_GameControllerClose(found->second);
            mOpen.erase(found);
            Log::Info("gamepad disconnected");
        }
        RefreshNames();
        return true;
    }
    // Plain joysticks are not opened, but they appear in the name list.
    if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED) {
        RefreshNames();
        return true;
    }
    return false;
}

bool Gamepads::AttachVirtual() {
    if (!mAvailable) return false;
    // Attaching twice keeps the one virtual pad and reports success.
    if (virtualAttached()) return true;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = kVirtualName;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        Log::Warning("cannot attach the virtual gamepad: ", SDL_GetError());
        return false;
    }
    mVirtual = SDL_JoystickOpen(index);
    // If the new device cannot be opened it is detached again, so a failed call leaves no virtual
    // pad behind.
    if (mVirtual == nullptr) {
        Log::Warning("cannot open the virtual gamepad: ", SDL_GetError());
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    RefreshNames();
    return true;
}

bool Gamepads::DetachVirtual() {
    if (!virtualAttached()) return true;
    // The id has to be read before the close, since mVirtual is no longer valid after it.
    const SDL_JoystickID id = SDL_JoystickInstanceID(mVirtual);
    SDL_JoystickClose(mVirtual);
    mVirtual = nullptr;
    // Device indices shift as devices come and go: find the current one.
    bool detached = false;
    for (int i = 0; i < SDL_NumJoysticks() && !detached; ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) detached = SDL_JoystickDetachVirtual(i) == 0;
    }
    if (!detached) Log::Warning("cannot detach the virtual gamepad: ", SDL_GetError());
    RefreshNames();
    return detached;
}

bool Gamepads::SetVirtualButton(SDL_GameControllerButton button, bool down) {
    return mVirtual != nullptr && SDL_JoystickSetVirtualButton(mVirtual, button, down ? 1 : 0) == 0;
}

bool Gamepads::SetVirtualAxis(SDL_GameControllerAxis axis, float value) {
    // Clamping comes first because a float outside the Sint16 range has no defined conversion. The
    // cast drops the fraction: 0.5 gives 16383.5 and is sent as 16383, while -1 gives -32767.
    const auto raw = static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
    return mVirtual != nullptr && SDL_JoystickSetVirtualAxis(mVirtual, axis, raw) == 0;
}

}  // namespace engine
