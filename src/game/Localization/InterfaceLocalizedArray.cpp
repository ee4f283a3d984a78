/*
 * Creation finds the label, then Fill looks up each key through the controller and writes the
 * joined result as one text.
 */
#include "game/Localization/InterfaceLocalizedArray.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/Localization/LocalizedJoin.h"

namespace game {

void InterfaceLocalizedArray::Awake() {
    if (myText == nullptr) myText = gameObject().GetComponent<engine::UIText>();
    // With no keys yet, the label keeps its text until whoever sets the keys calls Fill.
    if (!myType.empty()) Fill();
}

void InterfaceLocalizedArray::Fill() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (myText == nullptr || controller == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no label or no localization controller for the list");
        return;
    }
    // Each entry comes back already prepared for display, so the joined text must not be fixed
    // again.
    myText->SetText(LocalizedJoin::Join(myType, "\n", suffix,
                                        [controller](InterfaceElements key) { return controller->GetLocalizedInterface(key); }));
}

}  // namespace game
