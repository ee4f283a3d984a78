/*
 * Turns a press, a drag or a left/right key into a fraction of the track, then into a clamped
 * value, and writes that value into the anchors of the fill and handle. Every change ends in
 * SetValueWithoutNotify, which keeps the bar in step with the value.
 */
#include "engine/UI/Slider.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = mValue;
    SetValueWithoutNotify(value);
    // Compares after clamping, so pushing past an end is silent: at 1 in a 0..1 range, SetValue(5)
    // raises nothing.
    if (mValue != before) onValueChanged.Raise(mValue);
}

void Slider::SetValueWithoutNotify(float value) {
    // Ordering the bounds lets a range run backwards: with minValue 10 and maxValue 0, a value of
    // 2 is kept and stands at fraction 0.8.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    mValue = std::clamp(value, low, high);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((mValue - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, std::clamp(fraction, 0.0f, 1.0f))); }

void Slider::Start() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event.position);
}

void Slider::OnPointerDrag(const PointerEventData& event) { SetFromPointer(event.position); }

bool Slider::OnMove(MoveDirection direction) {
    if (direction != MoveDirection::Left && direction != MoveDirection::Right) return false;
    // Left and right count as used even when the slider is not interactable; only the value stays
    // as it was.
    if (!IsInteractable()) return true;
    const float step = direction == MoveDirection::Right ? keyStep : -keyStep;
    SetNormalizedValue(normalizedValue() + step);
    return true;
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    // The fill's parent is the track the value runs along; without a fill,
    // the whole control.
    const RectTransform* track = fillRect ? fillRect->parentRectTransform() : nullptr;
    if (track == nullptr) track = gameObject().GetComponent<RectTransform>();
    if (track == nullptr) return;
    const UIRect area = track->screenRect();
    if (area.w <= 0.0f) return;
    // A track starting at x 100 and 400 wide maps a press at 200 to 0.25; presses beyond its ends
    // clamp to 0 or 1.
    SetNormalizedValue((screenPoint.x - area.x) / area.w);
}

void Slider::UpdateVisuals() {
    const float fraction = normalizedValue();
    if (fillRect != nullptr) {
        fillRect->anchorMin = {0.0f, 0.0f};
        fillRect->anchorMax = {fraction, 1.0f};
        fillRect->sizeDelta = {0.0f, 0.0f};
        fillRect->anchoredPosition = {0.0f, 0.0f};
    }
    if (handleRect != nullptr) {
        handleRect->anchorMin = {fraction, 0.0f};
        handleRect->anchorMax = {fraction, 1.0f};
        handleRect->anchoredPosition = {0.0f, 0.0f};
    }
}

}  // namespace engine
