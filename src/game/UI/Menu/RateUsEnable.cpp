/*
 * Switches the Persian button by language and spaces it against the ordinary one.
 */
#include "game/UI/Menu/RateUsEnable.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "game/Localization/LocalizationController.h"

namespace game {
namespace {

void MoveTo(engine::GameObject* object, float x) {
    if (object == nullptr) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = x;
}

}  // namespace

void RateUsEnable::Refresh() {
    const LocalizationController* language = LocalizationController::GetInstance();
    const bool persian = language != nullptr && language->GetCurrentLanguage() == Languages::Persian;
    if (target != nullptr) target->SetActive(persian);
    // Reads the ordinary button's state as RateGame::Refresh left it, so a change there needs a
    // new Refresh here. With both on they go to 225 and -225, otherwise both return to 0.
    const bool both = persian && beside != nullptr && beside->activeSelf();
    MoveTo(target, both ? apart : 0.0f);
    MoveTo(beside, both ? -apart : 0.0f);
}

}  // namespace game
