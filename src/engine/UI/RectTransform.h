#pragma once
// Where an interface element sits: a rectangle anchored to its parent's
// rectangle. The object tree is the interface tree; every element of a
// canvas carries one RectTransform (an object without one takes its parent's
// rectangle).
//
// Units are canvas units (the canvas maps them to pixels). Anchors and pivot
// are fractions of a rectangle with (0, 0) at the top-left and (1, 1) at the
// bottom-right. The anchors pick a box inside the parent's rectangle; the
// element is that box grown by sizeDelta, and its pivot point sits at
// anchoredPosition from the point of the anchor box that the pivot names:
//
//   anchors together (anchorMin == anchorMax): a fixed-size element placed
//     relative to that point of the parent, sizeDelta is its size;
//   anchors apart (0..1 on an axis): the element stretches with the parent,
//     sizeDelta is the size it adds (negative for margins).

#include <cstdint>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/UI/UIGeometry.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
    // A bound on the element's size (0: none), so a stretched panel stays a
    // readable size on a large tablet; it shrinks about the pivot.
    Vector2 maxSize{};
    // The element fills the canvas's safe area, whatever its anchors say
    // (the notch and rounded corners of phones stay clear of controls).
    bool followsSafeArea = false;
    // Children are drawn and hit only inside this rectangle (scroll viewports).
    bool clipsChildren = false;

    // The rectangle in canvas units, from the canvas's top-left corner.
    UIRect rect() const;
    // The same rectangle in screen pixels.
    UIRect screenRect() const;
    Vector2 size() const;

    // The canvas this element belongs to, or nullptr outside any canvas.
    Canvas* canvas() const;
    // The nearest ancestor's RectTransform, or nullptr below the canvas.
    RectTransform* parentRectTransform() const;

    // A fixed-size element: anchors and pivot at the same fraction of the parent.
    void Place(Vector2 anchorAndPivot, Vector2 position, Vector2 size);
    // Stretches over the parent's rectangle, less the margins.
    void Stretch(const Insets& margins = {});
    // Sets the rectangle, given in the parent's units from the parent's top-left
    // corner, keeping the pivot (what layout groups do to their children).
    void SetLayoutRect(const UIRect& inParent);

    // Maps a point in screen pixels into this element's canvas units.
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;

private:
    // What the tree says about this element, looked up again only after the
    // tree changed (asking walks the ancestors' components).
    struct TreeFacts {
        std::uint64_t generation = UINT64_MAX;
        Canvas* canvas = nullptr;
        bool isCanvas = false;
        RectTransform* parent = nullptr;
    };

    const TreeFacts& treeFacts() const;
    UIRect ComputeRect(const UIRect& parent) const;

    mutable TreeFacts mTreeFacts;
};

// The RectTransform of the object, or of the nearest ancestor that has one.
RectTransform* FindRectTransform(const GameObject& object);

}  // namespace engine
