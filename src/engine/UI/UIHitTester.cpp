/*
 * Turns a screen point into the element, control and scroll view under it. Raycast converts the
 * point to each canvas's units and searches that canvas's tree from the front; the first element
 * found ends the search, and HitFor then climbs from it to the enabled control and scroll view
 * that own it. Nothing is stored between calls, so the answer rests on the rectangles as they
 * stand.
 */
#include "engine/UI/UIHitTester.h"

#include <optional>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIGroup.h"

namespace engine {

namespace {

// Looks at the object's own groups alone: the walk down has already stopped at an ancestor that
// skips.
bool SkipsRaycasts(const GameObject& object) {
    for (const UIGroup* group : object.GetComponents<UIGroup>()) {
        if (group->enabled() && !group->blocksRaycasts) return true;
    }
    return false;
}

// Depth first, last child first: the first element found is the top-most.
GameObject* FindTopMost(GameObject& object, Vector2 point, std::optional<UIRect> clip) {
    if (!object.activeInHierarchy() || object.pendingDestroy() || SkipsRaycasts(object)) return nullptr;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const UIRect own = rect ? rect->rect() : UIRect{};
    if (rect != nullptr && rect->clipsChildren) {
        // The clip is passed by value, so narrowing it here reaches this subtree and leaves
        // siblings alone.
        clip = clip ? RectIntersect(*clip, own) : own;
    }
    const auto& children = object.children();
    // Children are tried before the parent's own rectangle is tested, so a child that sticks out
    // of a parent that does not clip can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GameObject* found = FindTopMost(**it, point, clip)) return found;
    }
    if (rect == nullptr || !UIHitTester::IsHitTarget(object)) return nullptr;
    if (clip && !clip->Contains(point.x, point.y)) return nullptr;
    return own.Contains(point.x, point.y) ? &object : nullptr;
}

}  // namespace

bool UIHitTester::IsHitTarget(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            // A graphic that is no target does not settle the matter; a later component may still
            // make the object one.
            if (graphic->raycastTarget) return true;
        } else if (dynamic_cast<const Selectable*>(component.get()) != nullptr ||
                   dynamic_cast<const ScrollView*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

UIHit UIHitTester::HitFor(GameObject& object) {
    UIHit hit;
    hit.object = &object;
    // The nearest enabled one of each kind wins, and the two may sit on different objects: a
    // button in a list yields the button and the list around it.
    for (GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (hit.selectable == nullptr) {
            if (auto* selectable = at->GetComponent<Selectable>(); selectable && selectable->enabled()) hit.selectable = selectable;
        }
        if (hit.scrollView == nullptr) {
            if (auto* scroll = at->GetComponent<ScrollView>(); scroll && scroll->enabled()) hit.scrollView = scroll;
        }
    }
    return hit;
}

UIHit UIHitTester::Raycast(const std::vector<Canvas*>& canvasesTopFirst, Vector2 screenPoint) {
    for (Canvas* canvas : canvasesTopFirst) {
        const float scale = canvas->scaleFactor();
        const Vector2 point{screenPoint.x / scale, screenPoint.y / scale};
        if (GameObject* found = FindTopMost(canvas->gameObject(), point, std::nullopt)) return HitFor(*found);
    }
    return {};
}

UIHit UIHitTester::Raycast(Vector2 screenPoint) { return Raycast(Canvas::AllTopFirst(), screenPoint); }

}  // namespace engine
