#pragma once
// A label that lists several interface texts, one per line, each followed by
// the same suffix (a column of captions such as "Armor:" / "Weapon:"). The
// suffix follows every entry, the last one included; the line breaks come
// only between entries. Filled once, when created (give the keys to the
// constructor, or call Fill after setting them): the label takes a new
// language when its scene is next loaded.

#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "game/Localization/InterfaceElements.h"

namespace engine {
class UIText;
}

namespace game {

class InterfaceLocalizedArray : public engine::Component {
public:
    InterfaceLocalizedArray() = default;
    InterfaceLocalizedArray(std::vector<InterfaceElements> keys, std::string suffixText)
        : myType(std::move(keys)), suffix(std::move(suffixText)) {}

    std::vector<InterfaceElements> myType;
    engine::UIText* myText = nullptr;  // found on the object when not set
    std::string suffix;

    void Awake() override;
    // Writes the joined texts into the label (what creation does; for
    // labels whose keys are set after the component was added).
    void Fill();
};

}  // namespace game
