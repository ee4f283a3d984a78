#pragma once
// Finds what lies under a screen point: the top-most element of the
// top-most canvas that catches pointer presses. An element catches presses
// when it is a control (a Selectable or a ScrollView) or has a Graphic that
// is a raycast target. Elements are tested in the reverse of drawing order
// (later siblings and children above their parents), inside the clipping of
// their scroll viewports; hidden subtrees and subtrees under a group that
// does not block raycasts are passed over. Interactability plays no part
// here: a greyed-out control still stops the press that lands on it.

#include <vector>

#include "engine/Core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class ScrollView;
class Selectable;

struct UIHit {
    GameObject* object = nullptr;        // the element hit
    Selectable* selectable = nullptr;    // the control a click would reach
    ScrollView* scrollView = nullptr;    // the scroll view a drag would move
};

class UIHitTester {
public:
    // Over every canvas of the loaded scenes; an empty hit when nothing is there.
    static UIHit Raycast(Vector2 screenPoint);
    static UIHit Raycast(const std::vector<Canvas*>& canvasesTopFirst, Vector2 screenPoint);
    static bool IsHitTarget(const GameObject& object);
    // The control and scroll view a press on this object reaches (itself or above).
    static UIHit HitFor(GameObject& object);
};

}  // namespace engine
