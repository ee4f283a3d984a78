/*
 * Picks the title picture's sprite by language, with OnEnable and OnChangeLanguage both leading to
 * ChangeLanguage.
 */
#include "game/Localization/ChangeTitleLanguage.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIImage.h"
#include "game/Localization/LocalizationController.h"

namespace game {

void ChangeTitleLanguage::Awake() {
    // A picture assigned beforehand is kept; the search may still find none, which ChangeLanguage
    // checks.
    if (titleComponent == nullptr) titleComponent = gameObject().GetComponent<engine::UIImage>();
}

void ChangeTitleLanguage::OnEnable() { ChangeLanguage(); }

void ChangeTitleLanguage::OnChangeLanguage() { ChangeLanguage(); }

void ChangeTitleLanguage::ChangeLanguage() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (titleComponent == nullptr || controller == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no title picture or no localization controller");
        return;
    }
    const bool persian = controller->GetCurrentLanguage() == Languages::Persian;
    // Only the sprite path changes; the image's other settings stay as the scene set them.
    titleComponent->sprite = persian ? persianSprite : defaultSprite;
}

}  // namespace game
