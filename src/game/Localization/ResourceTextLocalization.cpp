/*
 * Composes the label's text by joining the names of the resources in myType with line breaks, each
 * name taken from the controller passed in.
 */
#include "game/Localization/ResourceTextLocalization.h"

#include "game/Localization/LocalizationController.h"
#include "game/Localization/LocalizedJoin.h"

namespace game {

std::string ResourceTextLocalization::Compose(const LocalizationController& controller) const {
    return LocalizedJoin::Join(myType, "\n", "",
                               [&controller](Resource key) { return controller.GetLocalizedResourceName(key); });
}

}  // namespace game
