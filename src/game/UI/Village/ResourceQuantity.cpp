/*
 * Writes a name and a quantity into two text fields, swapping which field gets which when the
 * current language is Persian; without a localization controller the order stays unswapped.
 */
#include "game/UI/Village/ResourceQuantity.h"

#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"

namespace game {

void ResourceQuantity::Show(const std::string& r, const std::string& q) {
    const LocalizationController* localization = LocalizationController::GetInstance();
    const bool persian = localization != nullptr && localization->GetCurrentLanguage() == Languages::Persian;
    if (resource != nullptr) resource->SetText(persian ? q : r);
    if (quantity != nullptr) quantity->SetText(persian ? r : q);
}

}  // namespace game
