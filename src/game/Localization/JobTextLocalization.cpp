/*
 * Takes the label's text from the controller's job names, and answers the key's member name as its
 * subject.
 */
#include "game/Localization/JobTextLocalization.h"

#include "game/Localization/LocalizationController.h"

namespace game {

std::string JobTextLocalization::Compose(const LocalizationController& controller) const {
    return controller.GetLocalizedJobName(myType);
}

std::string JobTextLocalization::Subject() const { return std::string(EnumName(myType)); }

}  // namespace game
