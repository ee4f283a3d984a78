/*
 * Takes the label's text from the controller's item names, and answers the key's member name as
 * its subject.
 */
#include "game/Localization/ItemTextLocalization.h"

#include "game/Localization/LocalizationController.h"

namespace game {

std::string ItemTextLocalization::Compose(const LocalizationController& controller) const {
    return controller.GetLocalizedItemName(myType);
}

std::string ItemTextLocalization::Subject() const { return std::string(EnumName(myType)); }

}  // namespace game
