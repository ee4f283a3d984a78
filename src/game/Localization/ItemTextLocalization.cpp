/*
 * Creation finds the label and writes the item's name once through the controller; only the text
 * is set, while font and face stay as the label has them.
 */
#include "game/Localization/ItemTextLocalization.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"

namespace game {

void ItemTextLocalization::Awake() {
    if (myText == nullptr) myText = gameObject().GetComponent<engine::UIText>();
    Fill();
}

// Without a label or a controller it warns and leaves the text unchanged.
void ItemTextLocalization::Fill() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (myText == nullptr || controller == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no label or no localization controller for ", EnumName(myType));
        return;
    }
    myText->SetText(controller->GetLocalizedItemName(myType));
}

}  // namespace game
