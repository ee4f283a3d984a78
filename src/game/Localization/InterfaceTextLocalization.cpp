#include "game/Localization/InterfaceTextLocalization.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"

namespace game {

void InterfaceTextLocalization::Awake() {
    if (myText == nullptr) myText = gameObject().GetComponent<engine::UIText>();
}

void InterfaceTextLocalization::OnEnable() { OnChangeLanguage(); }

void InterfaceTextLocalization::OnChangeLanguage() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (myText == nullptr || controller == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no label or no localization controller for ", EnumName(myType));
        return;
    }
    // A label that wraps takes Persian in reading order, and the text system
    // orders each line it breaks: lines broken from the display order would
    // come out last line first.
    const bool wrapsFromRight = myText->style.wrap && controller->GetCurrentLanguage() == Languages::Persian;
    const std::string text = wrapsFromRight
                                 ? controller->interfaceLocalization.GetLocalizedName(myType, Languages::Persian)
                                 : controller->GetLocalizedInterface(myType);
    myText->SetText(text);
    myText->style.rightToLeft = wrapsFromRight;
    myText->style.font = controller->GetAppropriateFont();
    myText->style.language = LocalizationController::TextLanguageOf(controller->GetCurrentLanguage());
    if (displayStringLength) engine::Log::Info(gameObject().name(), ": ", EnumName(myType), " is ", text.size(), " bytes long");
}

}  // namespace game
