/*
 * Compares controls by the centres of their screen rectangles, in pixels with y growing downwards.
 * Candidates gathers the eligible controls, and its list is what FindNext and FindFirst choose
 * from; FindFirstUnder does its own gathering below one object. Nothing is kept between calls and
 * the focus itself is not moved here: callers get a pointer, or nullptr when no control qualifies.
 */
#include "engine/UI/FocusNavigator.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIGroup.h"

namespace engine {

namespace {

constexpr float kSideWeight = 2.0f;
// A candidate must lie at least this far ahead (pixels), so controls in
// the same row are not "below" each other by rounding.
constexpr float kMinAhead = 1.0f;

Vector2 DirectionVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1.0f, 0.0f};
        case MoveDirection::Up: return {0.0f, -1.0f};
        case MoveDirection::Right: return {1.0f, 0.0f};
        case MoveDirection::Down: return {0.0f, 1.0f};
    }
    return {};
}

}  // namespace

Vector2 FocusNavigator::ScreenCenter(const Selectable& selectable) {
    const RectTransform* rect = FindRectTransform(selectable.gameObject());
    return rect ? RectCenter(rect->screenRect()) : Vector2{};
}

std::vector<Selectable*> FocusNavigator::Candidates() {
    std::vector<Selectable*> found;
    if (!Engine::Exists()) return found;
    for (Selectable* selectable : Engine::Get().scenes().FindObjectsOfType<Selectable>()) {
        if (!selectable->navigable || !selectable->IsInteractable()) continue;
        if (UIGroup::EffectiveAlpha(selectable->gameObject()) <= 0.0f) continue;
        const RectTransform* rect = FindRectTransform(selectable->gameObject());
        // FindFirst dereferences the RectTransform of each candidate unchecked, so a control
        // without one must not get into the list.
        if (rect == nullptr || rect->canvas() == nullptr) continue;
        found.push_back(selectable);
    }
    return found;
}

Selectable* FocusNavigator::FindNext(const Selectable& from, MoveDirection direction,
                                     const std::vector<Selectable*>& candidates) {
    const Vector2 origin = ScreenCenter(from);
    const Vector2 ahead = DirectionVector(direction);
    Selectable* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (Selectable* candidate : candidates) {
        if (candidate == &from) continue;
        const Vector2 offset = ScreenCenter(*candidate) - origin;
        const float along = offset.x * ahead.x + offset.y * ahead.y;
        if (along < kMinAhead) continue;
        // The cross product with the unit direction gives the sideways distance. Going right from
        // (100, 100), a control at (200, 100) costs 100, while one at (150, 140) costs 50 + 2 * 40
        // = 130, so the farther one in the same row wins. On equal costs the earlier candidate
        // stays.
        const float side = std::fabs(offset.x * ahead.y - offset.y * ahead.x);
        const float cost = along + kSideWeight * side;
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate;
        }
    }
    return best;
}

Selectable* FocusNavigator::FindFirst(const std::vector<Selectable*>& candidates) {
    for (const Canvas* canvas : Canvas::AllTopFirst()) {
        Selectable* best = nullptr;
        Vector2 bestAt{};
        for (Selectable* candidate : candidates) {
            if (FindRectTransform(candidate->gameObject())->canvas() != canvas) continue;
            const Vector2 at = ScreenCenter(*candidate);
            // Centres within kMinAhead vertically count as one row, where the smaller x wins:
            // (100, 51.2) replaces (300, 50.6) although it lies slightly lower.
            if (best == nullptr || at.y < bestAt.y - kMinAhead ||
                (std::fabs(at.y - bestAt.y) <= kMinAhead && at.x < bestAt.x)) {
                best = candidate;
                bestAt = at;
            }
        }
        if (best != nullptr) return best;
    }
    return nullptr;
}

Selectable* FocusNavigator::FindFirstUnder(const GameObject& root) {
    if (!root.activeInHierarchy()) return nullptr;
    Selectable* best = nullptr;
    Vector2 bestAt{};
    for (Selectable* candidate : root.GetComponentsInChildren<Selectable>()) {
        // Opacity is not tested here, unlike in Candidates, so a control at zero alpha can still
        // be returned.
        if (!candidate->navigable || !candidate->IsInteractable()) continue;
        const RectTransform* rect = FindRectTransform(candidate->gameObject());
        if (rect == nullptr || rect->canvas() == nullptr) continue;
        const Vector2 at = ScreenCenter(*candidate);
        if (best == nullptr || at.y < bestAt.y - kMinAhead || (std::fabs(at.y - bestAt.y) <= kMinAhead && at.x < bestAt.x)) {
            best = candidate;
            bestAt = at;
        }
    }
    return best;
}

}  // namespace engine
