#pragma once
// A value between minValue and maxValue (0..1 by default) chosen by
// pressing or dragging along the control, or with left and right while it
// has the focus. The fill rectangle's right anchor and the handle's anchors
// follow the value, so the bar shows it at any size. With interactable off
// and no states shown it is a progress bar.

#include "engine/Core/Event.h"
#include "engine/UI/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // The fraction of the range one left or right press moves.
    float keyStep = 0.1f;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Event<float> onValueChanged;

    float value() const { return mValue; }
    // Clamped into the range; raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    const char* kind() const override { return "Slider"; }
    void Start() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerDrag(const PointerEventData& event) override;
    bool OnMove(MoveDirection direction) override;

private:
    void SetFromPointer(Vector2 screenPoint);
    void UpdateVisuals();
    float mValue = 0.0f;
};

}  // namespace engine
