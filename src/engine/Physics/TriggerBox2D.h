#pragma once
// A box-shaped 2D trigger area on an object. While it is active the
// TriggerSystem tells the components of its object, and of every object whose
// box it overlaps, when an overlap begins and ends. Disabling it (or its
// object) ends its current overlaps with exit notifications.
//
// Layers keep a crowd cheap: two boxes are tested against each other only
// when one of them meets the other's layer (a bit of its `meets` is set in
// the other's `layer`). By default every box meets every box. A box whose
// object listens to nothing can meet nothing itself; the boxes that do
// listen still meet it, so its components hear of those overlaps too.

#include <cstdint>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace engine {

struct Rect {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    bool Overlaps(const Rect& other) const {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
    bool Contains(Vector2 point) const {
        return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
    }
};

class TriggerBox2D : public Component {
public:
    TriggerBox2D() = default;
    TriggerBox2D(Vector2 size, Vector2 offset) : size(size), offset(offset) {}

    Vector2 size{1.0f, 1.0f};    // in the object's local units
    Vector2 offset{0.0f, 0.0f};  // centre relative to the object
    std::uint32_t layer = 1;     // the bits this box is
    std::uint32_t meets = ~0u;   // the layers it is tested against

    bool Meets(const TriggerBox2D& other) const { return (meets & other.layer) != 0 || (other.meets & layer) != 0; }

    // The box in world units (the object's position and world scale applied).
    Rect WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
