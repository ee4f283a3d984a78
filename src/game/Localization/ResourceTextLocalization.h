#pragma once
// A label listing resource names, one per line (a column of a trade or cost
// table). Filled once, when created (give the keys to the constructor, or
// call Fill after setting them): the label takes a new language when its
// scene is next loaded.

#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "game/Core/Resource.h"

namespace engine {
class UIText;
}

namespace game {

class ResourceTextLocalization : public engine::Component {
public:
    ResourceTextLocalization() = default;
    explicit ResourceTextLocalization(std::vector<Resource> keys) : myType(std::move(keys)) {}

    std::vector<Resource> myType;
    engine::UIText* myText = nullptr;  // found on the object when not set

    void Awake() override;
    void Fill();
};

}  // namespace game
