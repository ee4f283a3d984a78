/*
 * Turns mouse, wheel, key and gamepad input into calls on controls and scroll views, for the one
 * instance held in sCurrent. Update rebuilds the layouts first, so hit tests see current
 * positions, then handles pointer, wheel and navigation in that order. A press picks a control and
 * a scroll view that may be dragged; movement decides between them, and the release ends a drag or
 * may click. Callbacks can remove controls, which is why Forget drops held pointers and some are
 * tested again after a call.
 */
#include "engine/UI/EventSystem.h"

#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/FocusNavigator.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIInspector.h"

namespace engine {

namespace {

constexpr float kMillimetresPerInch = 25.4f;

struct NavigationInput {
    const char* name;
    MoveDirection direction;
};
constexpr NavigationInput kNavigation[] = {
    {"Up", MoveDirection::Up},
    {"Down", MoveDirection::Down},
    {"Left", MoveDirection::Left},
    {"Right", MoveDirection::Right},
};

}  // namespace

bool EventSystem::IsPointerOverUIObject(float x, float y) { return UIHitTester::Raycast({x, y}).object != nullptr; }

void EventSystem::OnEnable() {
    if (sCurrent == nullptr) {
        sCurrent = this;
    } else if (sCurrent != this) {
        Log::Warning("a second EventSystem on '", gameObject().name(), "' stays idle: one is already running");
    }
}

void EventSystem::OnDisable() {
    if (sCurrent != this) return;
    if (mSelected != nullptr) mSelected->OnDeselected();
    mSelected = nullptr;
    mPressed = nullptr;
    mFocusBeforePress = nullptr;
    mDragCandidate = nullptr;
    sCurrent = nullptr;
}

void EventSystem::SetSelected(Selectable* selectable) { ChangeSelection(selectable, true); }

// mSelected changes before either callback runs, so a callback sees the new focus, and a change it
// makes itself wins: the remaining steps for selectable are skipped.
void EventSystem::ChangeSelection(Selectable* selectable, bool reveal) {
    if (selectable == mSelected) return;
    Selectable* previous = mSelected;
    mSelected = selectable;
    if (previous != nullptr) previous->OnDeselected();
    // A lost-focus callback may have moved the focus on already.
    if (mSelected != selectable) return;
    if (selectable != nullptr) {
        selectable->OnSelected();
        if (reveal && mSelected == selectable) RevealInScrollViews(*selectable);
    }
}

// mSelected is cleared before OnDeselected, so the callback already finds nothing focused and can
// select another control.
void EventSystem::Forget(Selectable& selectable) {
    if (mPressed == &selectable) mPressed = nullptr;
    if (mHovered == &selectable) mHovered = nullptr;
    if (mFocusBeforePress == &selectable) mFocusBeforePress = nullptr;
    if (mSelected == &selectable) {
        mSelected = nullptr;
        selectable.OnDeselected();
    }
}

// If a drag was running, clearing mDragging sends the later release down the path without a drag,
// where mPressed is already null and nothing is clicked.
void EventSystem::Forget(const ScrollView& scrollView) {
    if (mDragCandidate == &scrollView) {
        mDragCandidate = nullptr;
        mDragging = false;
    }
}

void EventSystem::Update() {
    // An idle one takes over when the running one goes away.
    if (sCurrent == nullptr) sCurrent = this;
    if (sCurrent != this) return;
    Canvas::RebuildAllLayouts();
    ProcessPointer();
    ProcessWheel();
    ProcessNavigation();
}

float EventSystem::DragThreshold() const {
    const float dpi = Canvas::screenMetrics().dpi;
    return std::max(kDragThresholdPixels, dpi * kDragThresholdMillimetres / kMillimetresPerInch);
}

void EventSystem::ProcessPointer() {
    const Vector2 at = Input::mousePosition();
    // A tap fed between two frames arrives as a press and a release at once.
    if (Input::GetMouseButtonDown(0)) PointerPressed(at);
    // A press sets mLastPosition, so one without movement skips this. Handling movement before the
    // release lets a last move still turn the press into a drag.
    if (mPointerDown && (at.x != mLastPosition.x || at.y != mLastPosition.y)) PointerHeld(at);
    if (Input::GetMouseButtonUp(0) && mPointerDown) PointerReleased(at);
    UpdateHover(at);
}

void EventSystem::UpdateHover(Vector2 at) {
    if (mPointerDown || Input::cursorHidden()) {
        mHovered = nullptr;
        mHoverProbe = {-1.0f, -1.0f};  // probed afresh once the button is let go
        return;
    }
    // Probed again only when the mouse moved or the interface changed under it.
    const std::uint64_t generation = GameObject::hierarchyGeneration();
    if (at.x == mHoverProbe.x && at.y == mHoverProbe.y && generation == mHoverGeneration) return;
    mHoverProbe = at;
    mHoverGeneration = generation;
    const UIHit hit = UIHitTester::Raycast(at);
    mHovered = hit.selectable != nullptr && hit.selectable->IsInteractable() ? hit.selectable : nullptr;
}

void EventSystem::PointerPressed(Vector2 at) {
    mFocusVisible = false;
    mPointerDown = true;
    mDragging = false;
    mPressPosition = mLastPosition = at;
    const UIHit hit = UIHitTester::Raycast(at);
    // A list in a screen that is not interactable does not scroll either.
    mDragCandidate = hit.scrollView && UIGroup::AllowsInteraction(hit.scrollView->gameObject()) ? hit.scrollView : nullptr;
    if (mDragCandidate != nullptr) mDragCandidate->OnPointerDown();
    mPressed = nullptr;
    if (hit.selectable == nullptr || !hit.selectable->IsInteractable()) return;
    mPressed = hit.selectable;
    // Taken before the press moves the focus, for PointerHeld to restore if this becomes a scroll.
    mFocusBeforePress = mSelected;
    // The callback may lead to Forget, which clears mPressed; hence the test before focusing.
    mPressed->OnPointerDown({at, {}});
    // A tap focuses without scrolling: the list must not jump under a finger
    // that may be about to drag it.
    if (mPressed != nullptr) ChangeSelection(mPressed, false);
}

void EventSystem::PointerHeld(Vector2 at) {
    const Vector2 delta = at - mLastPosition;
    mLastPosition = at;
    // A slider uses the movement itself, so a press on one never becomes a list drag. Distance is
    // measured from the press, so small moves add up: with a threshold of 10, moves of 3 pixels in
    // one direction start the drag at the fourth, at 12.
    const bool slider = dynamic_cast<Slider*>(mPressed) != nullptr;
    if (!mDragging && !slider && mDragCandidate != nullptr &&
        std::hypot(at.x - mPressPosition.x, at.y - mPressPosition.y) > DragThreshold()) {
        mDragging = true;
        if (mPressed != nullptr) {
            mPressed->OnPointerCancel();
            // Scrolling past a row does not choose it: the focus goes back.
            ChangeSelection(mFocusBeforePress, false);
        }
        mPressed = nullptr;
        mDragCandidate->OnBeginDrag();
    }
    // mDragCandidate is tested again because OnBeginDrag may have had it forgotten. Only the
    // latest movement is passed on, not the distance covered before the threshold.
    if (mDragging && mDragCandidate != nullptr) {
        mDragCandidate->OnDrag(delta);
    } else if (mPressed != nullptr) {
        mPressed->OnPointerDrag({at, delta});
    }
}

// The press state is cleared before the callbacks run. The hit test comes after OnPointerUp, so a
// click needs the same control to be under the pointer and interactable even after what that
// callback changed.
void EventSystem::PointerReleased(Vector2 at) {
    mPointerDown = false;
    if (mDragging) {
        mDragging = false;
        if (mDragCandidate != nullptr) mDragCandidate->OnEndDrag();
        mDragCandidate = nullptr;
        return;
    }
    mDragCandidate = nullptr;
    Selectable* pressed = mPressed;
    mPressed = nullptr;
    if (pressed == nullptr) return;
    pressed->OnPointerUp({at, {}});
    const UIHit hit = UIHitTester::Raycast(at);
    if (hit.selectable == pressed && pressed->IsInteractable()) Click(*pressed, at);
}

// Called before the control's own callback, which may change the tree and with it the path.
void EventSystem::NoteClick(const Selectable& selectable) {
    ++sClickCount;
    sLastClickedPath = UIInspector::PathOf(selectable.gameObject());
}

void EventSystem::Click(Selectable& selectable, Vector2 at) {
    NoteClick(selectable);
    selectable.OnPointerClick({at, {}});
}

void EventSystem::ProcessWheel() {
    const Vector2 notches = Input::mouseScrollDelta();
    if (notches.x == 0.0f && notches.y == 0.0f) return;
    const UIHit hit = UIHitTester::Raycast(Input::mousePosition());
    if (hit.scrollView != nullptr && UIGroup::AllowsInteraction(hit.scrollView->gameObject())) {
        hit.scrollView->OnWheel(notches);
    }
}

// Several directions in one frame are handled in table order, each starting from the focus the one
// before left.
void EventSystem::ProcessNavigation() {
    for (const NavigationInput& input : kNavigation) {
        if (!Input::GetKeyDown(input.name) && !Input::GetButtonDown(input.name)) continue;
        mFocusVisible = true;
        // A control that returns true from OnMove has used the direction itself, so no neighbour
        // is looked for.
        if (mSelected != nullptr && mSelected->OnMove(input.direction)) continue;
        const std::vector<Selectable*> candidates = FocusNavigator::Candidates();
        Selectable* next = mSelected ? FocusNavigator::FindNext(*mSelected, input.direction, candidates)
                                     : FocusNavigator::FindFirst(candidates);
        if (next != nullptr) SetSelected(next);
    }
    if (!Input::GetButtonDown("Submit")) return;
    mFocusVisible = true;
    if (mSelected == nullptr) {
        // A gamepad player's first press finds the menu before it acts.
        SetSelected(FocusNavigator::FindFirst(FocusNavigator::Candidates()));
        return;
    }
    if (mSelected->IsInteractable()) {
        NoteClick(*mSelected);
        mSelected->OnSubmit();
    }
}

// Goes from the nearest parent up to the root, so with nested scroll views the inner one reveals
// first and each outer one follows. Without a RectTransform there is nothing to reveal.
void EventSystem::RevealInScrollViews(const Selectable& selectable) {
    const RectTransform* rect = FindRectTransform(selectable.gameObject());
    if (rect == nullptr) return;
    for (GameObject* at = selectable.gameObject().parent(); at != nullptr; at = at->parent()) {
        if (auto* scroll = at->GetComponent<ScrollView>()) scroll->Reveal(*rect);
    }
}

}  // namespace engine
