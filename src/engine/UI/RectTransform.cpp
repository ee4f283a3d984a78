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

Canvas* RectTransform::canvas() const {
    for (const GameObject* at = &gameObject(); at != nullptr; at = at->parent()) {
        if (auto* found = at->GetComponent<Canvas>()) return found;
    }
    return nullptr;
}

RectTransform* RectTransform::parentRectTransform() const {
    if (gameObject().GetComponent<Canvas>() != nullptr) return nullptr;
    GameObject* parent = gameObject().parent();
    return parent ? FindRectTransform(*parent) : nullptr;
}

UIRect RectTransform::rect() const {
    Canvas* owner = canvas();
    if (gameObject().GetComponent<Canvas>() != nullptr) return owner->canvasRect();
    if (followsSafeArea && owner != nullptr) return owner->safeRect();
    const RectTransform* parent = parentRectTransform();
    if (parent != nullptr) return ComputeRect(parent->rect());
    // Outside a canvas the reference screen stands in for the parent.
    const Vector2 reference = Canvas::kDefaultReference;
    return ComputeRect({0.0f, 0.0f, reference.x, reference.y});
}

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
    anchoredPosition = {margins.left - pivot.x * margins.horizontal(), margins.top - pivot.y * margins.vertical()};
}

void RectTransform::SetLayoutRect(const UIRect& inParent) {
    anchorMin = anchorMax = {0.0f, 0.0f};
    anchoredPosition = {inParent.x + pivot.x * inParent.w, inParent.y + pivot.y * inParent.h};
    sizeDelta = {inParent.w, inParent.h};
}

Vector2 RectTransform::ScreenToCanvas(Vector2 screenPoint) const {
    Canvas* owner = canvas();
    const float scale = owner ? owner->scaleFactor() : 1.0f;
    return {screenPoint.x / scale, screenPoint.y / scale};
}

}  // namespace engine
