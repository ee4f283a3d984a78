/*
 * Builds a caption from its cutscene parts when the object is enabled, then sets the label's
 * reading direction, font and script face to match the language.
 */
#include "game/Localization/CutsceneTextLocalization.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"

namespace game {

void CutsceneTextLocalization::Awake() {
    if (myText == nullptr) myText = gameObject().GetComponent<engine::UIText>();
}

void CutsceneTextLocalization::OnEnable() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (myText == nullptr || controller == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no label or no localization controller for the caption");
        return;
    }
    const Languages language = controller->GetCurrentLanguage();
    const bool persian = language == Languages::Persian;
    std::string text;
    for (std::size_t i = 0; i < myType.size(); ++i) {
        // The separator goes only between parts: two parts give one blank line, one part gives
        // none, and an empty myType gives an empty caption.
        if (i > 0) text += "\n\n";
        // Persian takes the stored text straight from the table, while the other languages go
        // through the controller's GetLocalizedCutscene.
        text += persian ? controller->cutsceneLocalization.GetLocalizedName(myType[i], language)
                        : controller->GetLocalizedCutscene(myType[i]);
    }
    myText->SetText(text);
    myText->style.rightToLeft = persian;
    myText->style.font = controller->GetAppropriateFont();
    myText->style.language = LocalizationController::TextLanguageOf(language);
}

}  // namespace game
