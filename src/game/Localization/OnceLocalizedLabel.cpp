/*
 * Awake finds the label and hands over to Fill, which takes the text from the derived class's
 * Compose and writes it once both label and controller are present.
 */
#include "game/Localization/OnceLocalizedLabel.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"

namespace game {

void OnceLocalizedLabel::Awake() {
    if (myText == nullptr) myText = gameObject().GetComponent<engine::UIText>();
    if (HasKeys()) Fill();
}

// Does not look for the label itself, so before Awake it needs myText to be set.
void OnceLocalizedLabel::Fill() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (myText == nullptr || controller == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no label or no localization controller for ", Subject());
        return;
    }
    myText->SetText(Compose(*controller));
}

}  // namespace game
