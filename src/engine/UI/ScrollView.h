#pragma once
// A scrolling area: the content rectangle moves behind a viewport that clips
// it. It scrolls by dragging (a press that travels past the drag threshold
// becomes a scroll and presses no button), by the mouse wheel over it, and
// by focus: when gamepad or keyboard navigation moves the focus to a control
// inside, the view scrolls just enough to show it. Released drags glide to a
// stop on unscaled time, so lists scroll in paused menus too.
//
// The content is anchored to the viewport's top-left corner; its size is its
// own (a layout group that fits its content sets it). Offsets are in canvas
// units, 0 at the top (left), growing as the content moves up (left); in a
// row from the right, 0 at its right end, growing as the content moves right.

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace engine {

class RectTransform;

class ScrollView : public Component {
public:
    // The clipping rectangle (made to clip when the view starts); defaults to
    // the view's own.
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    // A row that reads from the right (Persian) rests at its right end: the
    // content hangs from the viewport's right edge, whatever the screen's
    // width, and the horizontal offset counts from there.
    bool fromRight = false;
    float wheelStep = 120.0f;  // canvas units per wheel notch
    // How quickly a released drag's speed dies away, per second (0..1 kept).
    float decelerationRate = 0.135f;

    Vector2 offset() const { return mOffset; }
    Vector2 maxOffset() const;
    void SetOffset(Vector2 offset);
    void ScrollBy(Vector2 delta) { SetOffset(mOffset + delta); }
    // 0 at the top, 1 at the bottom; 0 when everything fits.
    float verticalPosition() const;
    void SetVerticalPosition(float position);
    // Scrolls the least amount that brings the element fully into view.
    void Reveal(const RectTransform& element);

    // Called by the EventSystem. A press on the view stops a glide.
    void OnPointerDown() { mVelocity = {}; }
    void OnBeginDrag();
    void OnDrag(Vector2 screenDelta);
    void OnEndDrag();
    void OnWheel(Vector2 notches);

    // The viewport's rectangle in canvas units.
    RectTransform* viewportRect() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyOffset();
    float CanvasScale() const;

    Vector2 mOffset{};
    Vector2 mVelocity{};  // canvas units per second while gliding
    Vector2 mDragDistance{};
    bool mDragging = false;
};

}  // namespace engine
