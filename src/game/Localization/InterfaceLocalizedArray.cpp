/*
 * Turns the label's list of keys into one text in the current language.
 */
#include "game/Localization/InterfaceLocalizedArray.h"

#include "game/Localization/LocalizationController.h"
#include "game/Localization/LocalizedJoin.h"

namespace game {

std::string InterfaceLocalizedArray::Compose(const LocalizationController& controller) const {
    // Two entries A and B with the suffix ":" give "A:\nB:".
    return LocalizedJoin::Join(myType, "\n", suffix,
                               [&controller](InterfaceElements key) { return controller.GetLocalizedInterface(key); });
}

}  // namespace game
