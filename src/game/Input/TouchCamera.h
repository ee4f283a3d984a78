#pragma once
// What the two touch cameras share (DragCamera, SwipeToMoveCamera): they
// follow the first touch (or the left mouse button) the same way. A press
// starts a drag where it lands; while held, deltaPos is how far it moved
// sideways since the last frame; letting go ends the drag with a release
// speed of that last movement over the whole touch's duration. A touch
// that begins on the interface is not taken; what each camera does with a
// touch over the interface, and with the drag, is its own.

#include "engine/Core/Math.h"
#include "game/Input/CameraControl.h"
#include "game/Input/InputState.h"

namespace game {

class TouchCamera : public CameraControl {
public:
    engine::Vector2 startPos, endPos, lastPos;  // screen pixels
    float deltaPos = 0.0f;                      // pixels the touch moved in the last frame
    float deltaTime = 0.0f, startTime = 0.0f, endTime = 0.0f;  // seconds of game time

    // The end of a touch, with its release speed in pixels per second.
    virtual void OnRelease(float speed) = 0;

protected:
    enum class Touch { None, OverInterface, Tracked };

    // This frame's part of the first touch; answers where it lay (a touch
    // over the interface is left for the camera to judge).
    Touch TrackTouch();
    // Ends the touch under way now, as letting go would.
    void Release();
    // Each step of the touch (down, held, up), for a camera that records it.
    virtual void OnTouchPhase(InputState) {}
};

}  // namespace game
