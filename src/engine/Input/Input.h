#pragma once
// What the player's devices did, as game code reads it each frame: the
// pointer (touch, or the mouse as the first touch), keys by SDL key name, the
// virtual buttons ("Submit", "Options", "Action", "Cancel", "LeftTab",
// "RightTab") and named axes. Device layers and the automation console feed
// it through the Press/Release/Set calls; "Down" and "Up" queries answer for
// the next frame to run after the change was fed, then clear.

#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/Math.h"

namespace engine {

class Input {
public:
    // Pointer (button 0: touch or left mouse button), in screen pixels.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition() { return sPointer; }
    // Mouse wheel notches turned this frame (y > 0: away from the user).
    static Vector2 mouseScrollDelta() { return sScroll; }

    static bool GetKeyDown(const std::string& key) { return sKeysDown.contains(key); }
    static bool GetKey(const std::string& key) { return sKeysHeld.contains(key); }
    static bool GetKeyUp(const std::string& key) { return sKeysUp.contains(key); }

    static bool GetButtonDown(const std::string& button) { return sButtonsDown.contains(button); }
    static bool GetButton(const std::string& button) { return sButtonsHeld.contains(button); }
    static bool GetButtonUp(const std::string& button) { return sButtonsUp.contains(button); }

    static float GetAxis(const std::string& axis);

    // What went down this frame, for handlers that react to any key or button.
    static const std::set<std::string>& keysDown() { return sKeysDown; }
    static const std::set<std::string>& buttonsDown() { return sButtonsDown; }

    // The names of the connected joysticks and game controllers, in device
    // order; the device layer refreshes it when one is plugged or unplugged.
    static const std::vector<std::string>& GetJoystickNames() { return sJoystickNames; }
    static void SetJoystickNames(std::vector<std::string> names) { sJoystickNames = std::move(names); }

    // Whether the mouse cursor is hidden (gamepad play); the platform shows
    // or hides the real one.
    static bool cursorHidden() { return sCursorHidden; }
    static void SetCursorHidden(bool hidden) { sCursorHidden = hidden; }

    // Feeding side.
    static void PointerDown(Vector2 at);
    static void PointerMove(Vector2 at);
    static void PointerUp(Vector2 at);
    static void Scroll(Vector2 notches) { sScroll = sScroll + notches; }
    static void KeyDown(const std::string& key);
    static void KeyUp(const std::string& key);
    static void ButtonDown(const std::string& button);
    static void ButtonUp(const std::string& button);
    static void SetAxis(const std::string& axis, float value) { sAxes[axis] = value; }

    // Engine side, at the end of each frame: forgets its Down and Up events.
    static void EndFrame();
    static void Reset();

private:
    static inline Vector2 sPointer{};
    static inline bool sPointerHeld = false;
    static inline bool sPointerDown = false;
    static inline bool sPointerUp = false;
    static inline Vector2 sScroll{};
    static inline std::set<std::string> sKeysDown, sKeysHeld, sKeysUp;
    static inline std::set<std::string> sButtonsDown, sButtonsHeld, sButtonsUp;
    static inline std::unordered_map<std::string, float> sAxes;
    static inline std::vector<std::string> sJoystickNames;
    static inline bool sCursorHidden = false;
};

}  // namespace engine
