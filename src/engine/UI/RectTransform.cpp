/*
 * Resolves an element's rectangle by climbing the object tree: rect() asks the parent element for
 * its rectangle, that one asks its own parent, and the chain ends at a canvas or at the reference
 * screen. ComputeRect then applies anchors, size, bound and pivot at each level on the way back.
 * Only the tree lookups are cached; rectangles are worked out anew on every call, so a changed
 * anchor or size counts at once.
 */
#include "engine/UI/RectTransform.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"

namespace engine {

RectTransform* FindRectTransform(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (auto* rect = at->GetComponent<RectTransform>()) return rect;
    }
    return nullptr;
}

// The returned reference points at the cache itself, so a later call after a tree change
// overwrites what the caller holds.
const RectTransform::TreeFacts& RectTransform::treeFacts() const {
    const std::uint64_t now = gameObject().treeGeneration();
    if (mTreeFacts.generation == now) return mTreeFacts;
    TreeFacts facts;
    facts.generation = now;
    // The search starts at the element itself, so an object that carries a Canvas belongs to that
    // one. Such an object gets no parent below, which ends the recursion in rect().
    for (const GameObject* at = &gameObject(); at != nullptr && facts.canvas == nullptr; at = at->parent()) {
        facts.canvas = at->GetComponent<Canvas>();
    }
    facts.isCanvas = facts.canvas != nullptr && &facts.canvas->gameObject() == &gameObject();
    const GameObject* parent = gameObject().parent();
    if (!facts.isCanvas && parent != nullptr) facts.parent = FindRectTransform(*parent);
    mTreeFacts = facts;
    return mTreeFacts;
}

Canvas* RectTransform::canvas() const { return treeFacts().canvas; }

RectTransform* RectTransform::parentRectTransform() const { return treeFacts().parent; }

UIRect RectTransform::rect() const {
    const TreeFacts& facts = treeFacts();
    Canvas* owner = facts.canvas;
    if (facts.isCanvas) return owner->canvasRect();
    if (followsSafeArea && owner != nullptr) return owner->safeRect();
    if (facts.parent != nullptr) return ComputeRect(facts.parent->rect());
    // Outside a canvas the reference screen stands in for the parent.
    const Vector2 reference = Canvas::kDefaultReference;
    return ComputeRect({0.0f, 0.0f, reference.x, reference.y});
}

// Example on one axis: a parent 1000 wide, anchors 0 and 1, sizeDelta -40 and pivot 0.5 give a
// width of 960. With maxSize 600 the width becomes 600 and x is 500 - 300 = 200, still centred.
UIRect RectTransform::ComputeRect(const UIRect& parent) const {
    const float left = parent.x + anchorMin.x * parent.w;
    const float right = parent.x + anchorMax.x * parent.w;
    const float top = parent.y + anchorMin.y * parent.h;
    const float bottom = parent.y + anchorMax.y * parent.h;
    float width = right - left + sizeDelta.x;
    float height = bottom - top + sizeDelta.y;
    if (maxSize.x > 0.0f) width = std::min(width, maxSize.x);
    if (maxSize.y > 0.0f) height = std::min(height, maxSize.y);
    const float pivotX = Lerp(left, right, pivot.x) + anchoredPosition.x;
    const float pivotY = Lerp(top, bottom, pivot.y) + anchoredPosition.y;
    return {pivotX - pivot.x * width, pivotY - pivot.y * height, std::max(0.0f, width), std::max(0.0f, height)};
}

UIRect RectTransform::screenRect() const {
    Canvas* owner = canvas();
    const float scale = owner ? owner->scaleFactor() : 1.0f;
    return RectScale(rect(), scale);
}

Vector2 RectTransform::size() const {
    const UIRect own = rect();
    return {own.w, own.h};
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(const Insets& margins) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {-margins.horizontal(), -margins.vertical()};
    // Shifts the pivot so that both margins come out right. With margins 10 left and 30 right,
    // pivot 0.5 and a parent 200 wide, the width is 160, the shift 10 - 20 = -10, and x is 90 - 80
    // = 10.
    anchoredPosition = {margins.left - pivot.x * margins.horizontal(), margins.top - pivot.y * margins.vertical()};
}

void RectTransform::SetLayoutRect(const UIRect& inParent) {
    anchorMin = anchorMax = {0.0f, 0.0f};
    // ComputeRect subtracts the same pivot share again, so x lands on inParent.x whatever the
    // pivot, unless maxSize cuts the size.
    anchoredPosition = {inParent.x + pivot.x * inParent.w, inParent.y + pivot.y * inParent.h};
    sizeDelta = {inParent.w, inParent.h};
}

Vector2 RectTransform::ScreenToCanvas(Vector2 screenPoint) const {
    Canvas* owner = canvas();
    const float scale = owner ? owner->scaleFactor() : 1.0f;
    return {screenPoint.x / scale, screenPoint.y / scale};
}

}  // namespace engine
