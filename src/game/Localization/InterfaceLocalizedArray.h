#pragma once
// A label that lists several interface texts, one per line, each followed by
// the same suffix (a column of captions such as "Armor:" / "Weapon:"). The
// suffix follows every entry, the last one included; the line breaks come
// only between entries. Filled once (see OnceLocalizedLabel; give the keys
// to the constructor, or call Fill after setting them).

#include <string>
#include <utility>
#include <vector>

#include "game/Localization/InterfaceElements.h"
#include "game/Localization/OnceLocalizedLabel.h"

namespace game {

class InterfaceLocalizedArray : public OnceLocalizedLabel {
public:
    InterfaceLocalizedArray() = default;
    InterfaceLocalizedArray(std::vector<InterfaceElements> keys, std::string suffixText)
        : myType(std::move(keys)), suffix(std::move(suffixText)) {}

    std::vector<InterfaceElements> myType;
    std::string suffix;

private:
    bool HasKeys() const override { return !myType.empty(); }
    std::string Compose(const LocalizationController& controller) const override;
    std::string Subject() const override { return "the list"; }
};

}  // namespace game
