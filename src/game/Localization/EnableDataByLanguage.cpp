/*
 * Either event leads to one routine that picks the text's height from the controller's current
 * language.
 */
#include "game/Localization/EnableDataByLanguage.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "game/Localization/LocalizationController.h"

namespace game {

void EnableDataByLanguage::OnEnable() { ChangeLanguage(); }

void EnableDataByLanguage::OnChangeLanguage() { ChangeLanguage(); }

void EnableDataByLanguage::ChangeLanguage() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (text == nullptr || controller == nullptr) return;
    const bool persian = controller->GetCurrentLanguage() == Languages::Persian;
    // Assigned outright, not added, so repeated refreshes never make the text drift; x is left as
    // it was.
    text->anchoredPosition.y = persian ? kPersianY : kOtherY;
    text->transform().localPosition.z = 0.0f;
}

}  // namespace game
