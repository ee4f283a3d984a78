/*
 * Sets a label's text anchor from the current language, with Awake finding the label and both
 * triggers ending in AlignSentence.
 */
#include "game/Localization/ChangeAlignment.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"

namespace game {

void ChangeAlignment::Awake() {
    if (myText == nullptr) myText = gameObject().GetComponent<engine::UIText>();
}

void ChangeAlignment::OnEnable() { AlignSentence(); }

void ChangeAlignment::OnChangeLanguage() { AlignSentence(); }

void ChangeAlignment::AlignSentence() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    // Without a label or a controller the anchor keeps its present value.
    if (myText == nullptr || controller == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no label or no localization controller to align");
        return;
    }
    if (controller->GetCurrentLanguage() != Languages::Persian) {
        myText->style.anchor = customAllignmentForOtherLanguages;
    } else {
        // customAlignmentPersian counts only while customAlignmentReqForPersian is set; otherwise
        // its value is ignored and Persian gets UpperRight.
        myText->style.anchor = customAlignmentReqForPersian ? customAlignmentPersian : engine::TextAnchor::UpperRight;
    }
}

}  // namespace game
