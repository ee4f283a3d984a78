/*
 * Turns arrow taps, marker taps and wheel turns into one target x, then moves the camera towards
 * it a little each frame. Update reads the input first and glides second, so a new target takes
 * effect in the same frame. The target is clamped to the drag camera's limits when it is set, and
 * it is dropped on arrival or when a drag is under way.
 */
#include "game/Input/CameraGuide.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "game/Input/DragCamera.h"
#include "game/Input/OffscreenMarkers.h"
#include "game/Input/ScrollIndicator.h"

namespace game {
namespace {

// Close enough to call the glide done, in world units.
constexpr float kArrived = 0.01f;

}  // namespace

void CameraGuide::OnDestroy() {
    // A later guide's Awake may have taken the slot, and that one must stay registered.
    if (mInstance == this) mInstance = nullptr;
}

bool CameraGuide::Catches(engine::Vector2 point) {
    const CameraGuide* guide = mInstance;
    if (guide == nullptr || !guide->isActiveAndEnabled()) return false;
    if (guide->OnArrow(point, false) || guide->OnArrow(point, true)) return true;
    const std::vector<OffscreenMarkers::Marker> markers = OffscreenMarkers::Current();
    return OffscreenMarkers::At(markers, point) != nullptr;
}

bool CameraGuide::OnArrow(engine::Vector2 point, bool right) const {
    const engine::GameObject* arrow = right ? rightButton : leftButton;
    if (arrow == nullptr || !arrow->activeInHierarchy()) return false;
    const ScrollIndicator* indicator = arrow->GetComponent<ScrollIndicator>();
    // An arrow without a ScrollIndicator still gets a touch area, with this height share.
    const float share = indicator != nullptr ? indicator->heightShare : 0.42f;
    const engine::ScreenRect area = ScrollIndicator::HitArea(engine::Canvas::screenMetrics().size, right, share);
    return point.x >= area.x && point.x <= area.x + area.w && point.y >= area.y && point.y <= area.y + area.h;
}

void CameraGuide::Update() {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::IsPointerOverUIObject(pointer.x, pointer.y)) {
        // The markers outlive the lookup: the one found points into them.
        const std::vector<OffscreenMarkers::Marker> markers = OffscreenMarkers::Current();
        if (const OffscreenMarkers::Marker* marker = OffscreenMarkers::At(markers, pointer)) {
            GlideTo(marker->worldX);
        } else if (OnArrow(pointer, false)) {
            // Pages count from the pending target, so quick taps add up: in a view 20 wide a page
            // is 16, and two taps right from x = 0 ask for 32, before clamping, wherever the glide
            // has got to.
            GlideTo((mTarget ? *mTarget : X()) - PageWidth());
        } else if (OnArrow(pointer, true)) {
            GlideTo((mTarget ? *mTarget : X()) + PageWidth());
        }
    }
    // The wheel turned towards the player, or pushed right, looks further
    // along the village; a wheel over a scrolling list is the list's.
    const engine::Vector2 wheel = engine::Input::mouseScrollDelta();
    if ((wheel.x != 0.0f || wheel.y != 0.0f) && !engine::EventSystem::IsPointerOverUIObject(pointer.x, pointer.y)) {
        // A wheel.y of -1 gives +1 notch, 2.5 units to the right by default; like the pages,
        // notches add to a pending target.
        GlideTo((mTarget ? *mTarget : X()) + (wheel.x - wheel.y) * wheelStep);
    }

    if (!mTarget) return;
    if (drag != nullptr && drag->currentState == PageState::Dragging) {
        mTarget.reset();  // the finger has the view now
        return;
    }
    const float x = X();
    // Each frame covers a share of what is left: at 0.02 s and rate 7 that is 0.14 of the way. The
    // cap at 1 makes a very long frame land on the target instead of overshooting it.
    const float share = std::min(1.0f, engine::Time::deltaTime() * glideRate);
    const float next = x + (*mTarget - x) * share;
    // Shares of a shrinking distance only creep closer, so the last hundredth is jumped to end the
    // glide exactly on the target.
    if (std::abs(*mTarget - next) < kArrived) {
        SetX(*mTarget);
        mTarget.reset();
    } else {
        SetX(next);
    }
}

void CameraGuide::GlideTo(float x) { mTarget = Clamped(x); }

float CameraGuide::PageWidth() const {
    const engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (camera == nullptr) camera = engine::Camera::main();
    // With no camera the page is 0 wide, and an arrow tap leaves the target where it was.
    if (camera == nullptr) return 0.0f;
    const engine::WorldRect view = camera->MappingFor(engine::Canvas::screenMetrics().size).visibleWorld();
    return (view.right - view.left) * pageShare;
}

float CameraGuide::Clamped(float x) const {
    if (drag == nullptr) return x;
    // std::clamp needs its lower bound first, so the two limits are sorted in case they come
    // swapped.
    return std::clamp(x, std::min(drag->leftMostX, drag->rightMostX), std::max(drag->leftMostX, drag->rightMostX));
}

float CameraGuide::X() const { return transform().position().x; }

void CameraGuide::SetX(float x) {
    engine::Vector3 position = transform().position();
    position.x = x;
    transform().SetPosition(position);
}

}  // namespace game
