#include "game/Input/TouchCamera.h"

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "game/Input/InputManager.h"

namespace game {

TouchCamera::Touch TouchCamera::TrackTouch() {
    const bool began = engine::Input::GetMouseButtonDown(0);
    const bool held = engine::Input::GetMouseButton(0);
    const bool ended = engine::Input::GetMouseButtonUp(0);
    if (!began && !held && !ended) return Touch::None;
    const engine::Vector2 touch = engine::Input::mousePosition();
    if (InputManager::PointerOverInterface(touch.x, touch.y)) return Touch::OverInterface;
    if (began) {
        OnTouchPhase(InputState::DownThisFrom);
        startTime = static_cast<float>(engine::Time::time());
        startPos = touch;
        endPos = lastPos = engine::Input::mousePosition();
        deltaPos = 0.0f;
        currentState = PageState::Dragging;
    } else if (held && currentState == PageState::Dragging) {
        OnTouchPhase(InputState::IsHeldDown);
        endPos = touch;
        deltaPos = endPos.x - lastPos.x;
        lastPos = endPos;
    }
    if (ended && currentState == PageState::Dragging) Release();
    return Touch::Tracked;
}

void TouchCamera::Release() {
    OnTouchPhase(InputState::UpThisFrame);
    endTime = static_cast<float>(engine::Time::time());
    deltaTime = endTime - startTime;
    // A tap whose press and release arrive in one frame took no time: it has
    // no speed to glide at (dividing would leave a speed that is not a
    // number).
    OnRelease(deltaTime > 0.0f ? deltaPos / deltaTime : 0.0f);
    deltaPos = 0.0f;
}

}  // namespace game
