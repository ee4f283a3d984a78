#pragma once
// A label showing the name of one item. Filled once, when created (give the key to
// the constructor, or call Fill after setting it): the label takes a new
// language when its scene is next loaded.

#include "engine/Scene/Component.h"
#include "game/Core/Item.h"

namespace engine {
class UIText;
}

namespace game {

class ItemTextLocalization : public engine::Component {
public:
    ItemTextLocalization() = default;
    explicit ItemTextLocalization(Item key) : myType(key) {}

    Item myType = Item::Torch;
    engine::UIText* myText = nullptr;  // found on the object when not set

    void Awake() override;
    void Fill();
};

}  // namespace game
