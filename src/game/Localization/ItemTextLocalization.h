#pragma once
// A label showing the name of one item, filled once (see OnceLocalizedLabel;
// give the key to the constructor, or call Fill after setting it).

#include "game/Core/Item.h"
#include "game/Localization/OnceLocalizedLabel.h"

namespace game {

class ItemTextLocalization : public OnceLocalizedLabel {
public:
    ItemTextLocalization() = default;
    explicit ItemTextLocalization(Item key) : myType(key) {}

    Item myType = Item::Torch;

private:
    std::string Compose(const LocalizationController& controller) const override;
    std::string Subject() const override;
};

}  // namespace game
