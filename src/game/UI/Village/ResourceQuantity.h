#pragma once
// A resource name beside a quantity, as the dungeon's loot list shows them.
// In Persian the pair reads right to left, so the two texts trade places.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class ResourceQuantity : public engine::Component {
public:
    engine::UIText* resource = nullptr;
    engine::UIText* quantity = nullptr;

    void Show(const std::string& r, const std::string& q);
};

}  // namespace game
