/*
 * Keeps one scroll offset and moves the content rectangle to match it. Dragging, the wheel,
 * gliding and Reveal all end in SetOffset, which clamps to maxOffset() and then lets ApplyOffset
 * write the content's anchors, pivot and position. Drags also build up a velocity, which Update
 * spends once the drag has ended. LateUpdate clamps again, because the range depends on the
 * current sizes.
 */
#include "engine/UI/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"

namespace engine {

namespace {
constexpr float kStopSpeed = 1.0f;  // canvas units per second
}

void ScrollView::Start() {
    if (RectTransform* view = viewportRect()) view->clipsChildren = true;
}

RectTransform* ScrollView::viewportRect() const {
    return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

float ScrollView::CanvasScale() const {
    const RectTransform* view = viewportRect();
    const Canvas* canvas = view ? view->canvas() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// An axis that is switched off, or whose content fits, has a limit of 0. The limit is never
// negative, which std::clamp in SetOffset relies on.
Vector2 ScrollView::maxOffset() const {
    const RectTransform* view = viewportRect();
    if (view == nullptr || content == nullptr) return {};
    const UIRect area = view->rect();
    const Vector2 size = content->size();
    return {horizontal ? std::max(0.0f, size.x - area.w) : 0.0f, vertical ? std::max(0.0f, size.y - area.h) : 0.0f};
}

void ScrollView::SetOffset(Vector2 offset) {
    const Vector2 limit = maxOffset();
    mOffset = {std::clamp(offset.x, 0.0f, limit.x), std::clamp(offset.y, 0.0f, limit.y)};
    ApplyOffset();
}

float ScrollView::verticalPosition() const {
    const float limit = maxOffset().y;
    return limit > 0.0f ? mOffset.y / limit : 0.0f;
}

void ScrollView::SetVerticalPosition(float position) {
    SetOffset({mOffset.x, std::clamp(position, 0.0f, 1.0f) * maxOffset().y});
}

void ScrollView::Reveal(const RectTransform& element) {
    const RectTransform* view = viewportRect();
    if (view == nullptr || content == nullptr) return;
    const UIRect area = view->rect();
    const UIRect target = element.rect();
    Vector2 shift{};
    if (vertical) {
        // Both rectangles are in canvas units, so their difference is the distance to scroll. When
        // the far edge sticks out, the smaller shift wins: in a view 400 tall, an element at 100
        // with height 500 shifts by min(100, 200) = 100, which shows its top rather than its end.
        if (target.y < area.y) shift.y = target.y - area.y;
        else if (target.y + target.h > area.y + area.h) shift.y = std::min(target.y - area.y, target.y + target.h - (area.y + area.h));
    }
    if (horizontal) {
        if (target.x < area.x) shift.x = target.x - area.x;
        else if (target.x + target.w > area.x + area.w) shift.x = std::min(target.x - area.x, target.x + target.w - (area.x + area.w));
        // From the right, the offset grows as the content moves right, so an element hidden at the
        // left needs a positive shift.
        if (fromRight) shift.x = -shift.x;
    }
    mVelocity = {};
    ScrollBy(shift);
}

void ScrollView::OnBeginDrag() {
    mDragging = true;
    mVelocity = {};
}

void ScrollView::OnDrag(Vector2 screenDelta) {
    const float scale = CanvasScale();
    // The content follows the finger: moving it up scrolls further down.
    const float across = fromRight ? screenDelta.x : -screenDelta.x;
    const Vector2 delta{horizontal ? across / scale : 0.0f, vertical ? -screenDelta.y / scale : 0.0f};
    ScrollBy(delta);
    const float dt = Time::unscaledDeltaTime();
    // Smoothed, so one uneven frame does not fling the list.
    if (dt > 0.0f) mVelocity = (mVelocity + delta * (1.0f / dt)) * 0.5f;
}

void ScrollView::OnEndDrag() { mDragging = false; }

void ScrollView::OnWheel(Vector2 notches) {
    mVelocity = {};
    // A wheel turned towards the user (negative y) shows what lies below.
    const float across = fromRight ? -notches.x : notches.x;
    ScrollBy({horizontal ? across * wheelStep : 0.0f, vertical ? -notches.y * wheelStep : 0.0f});
}

void ScrollView::Update() {
    if (mDragging || (mVelocity.x == 0.0f && mVelocity.y == 0.0f)) return;
    const float dt = Time::unscaledDeltaTime();
    // The step comes before the end checks, so a glide that starts at offset 0 can leave that end
    // instead of being stopped there.
    ScrollBy(mVelocity * dt);
    // A power of the frame time makes the slowdown independent of the frame rate: two steps of 0.1
    // s keep as much speed as one of 0.2 s.
    const float keep = std::pow(decelerationRate, dt);
    mVelocity = mVelocity * keep;
    const Vector2 limit = maxOffset();
    if (mOffset.x <= 0.0f || mOffset.x >= limit.x) mVelocity.x = 0.0f;
    if (mOffset.y <= 0.0f || mOffset.y >= limit.y) mVelocity.y = 0.0f;
    // The decay alone would only approach zero, so a slow glide is cut off here.
    if (std::hypot(mVelocity.x, mVelocity.y) < kStopSpeed) mVelocity = {};
}

void ScrollView::LateUpdate() {
    // The content may have grown or shrunk (rows shown or hidden).
    SetOffset(mOffset);
}

void ScrollView::OnDisable() {
    // A drag flag left set would keep Update from gliding after the view is enabled again.
    mDragging = false;
    mVelocity = {};
    if (EventSystem* events = EventSystem::current()) events->Forget(*this);
}

void ScrollView::ApplyOffset() {
    if (content == nullptr) return;
    if (fromRight && horizontal) {
        // Both anchors sit on the right edge, so the content's width comes from sizeDelta.x alone.
        content->anchorMin = {1.0f, 0.0f};
        content->anchorMax = {1.0f, 0.0f};
        content->pivot = {1.0f, 0.0f};
        content->anchoredPosition = {mOffset.x, -mOffset.y};
        return;
    }
    content->anchorMin = {0.0f, 0.0f};
    // The right anchor stays as it was, so content stretched across the viewport keeps following
    // its width.
    content->anchorMax = {content->anchorMax.x, 0.0f};
    content->pivot = {0.0f, 0.0f};
    content->anchoredPosition = {-mOffset.x, -mOffset.y};
}

}  // namespace engine
