#include "game/UI/Village/WorkerPanelText.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/GameUI.h"

namespace game::workerpanel {
namespace {

// The localized text, or the member's name without language tables.
template <typename E, typename Lookup>
std::string Localized(E member, Lookup lookup) {
    const LocalizationController* texts = LocalizationController::GetInstance();
    return texts != nullptr ? (texts->*lookup)(member) : std::string(EnumName(member));
}

}  // namespace

std::string JobName(Job job) { return Localized(job, &LocalizationController::GetLocalizedJobName); }
std::string TraitName(Traits trait) { return Localized(trait, &LocalizationController::GetLocalizedTraitName); }
std::string HungerName(Hunger hunger) { return Localized(hunger, &LocalizationController::GetLocalizedHungerName); }
std::string EnergyName(Energy energy) { return Localized(energy, &LocalizationController::GetLocalizedEnergyName); }
std::string ItemName(Item item) { return Localized(item, &LocalizationController::GetLocalizedItemName); }
std::string ResourceName(Resource resource) {
    return Localized(resource, &LocalizationController::GetLocalizedResourceName);
}
std::string InterfaceText(InterfaceElements key) {
    return Localized(key, &LocalizationController::GetLocalizedInterface);
}

std::string SlotCaption(ItemSlot slot) {
    switch (slot) {
        case ItemSlot::RightHand: return InterfaceText(InterfaceElements::RightHand);
        case ItemSlot::LeftHand: return InterfaceText(InterfaceElements::LeftHand);
        case ItemSlot::CarryItem: return InterfaceText(InterfaceElements::CarryItem);
        case ItemSlot::Armor: return InterfaceText(InterfaceElements::Armor);
    }
    return std::string(EnumName(slot));
}

void SetLabel(engine::UIText* label, std::string text) {
    if (label == nullptr) return;
    if (const LocalizationController* texts = LocalizationController::GetInstance()) {
        label->style.font = texts->GetAppropriateFont();
    }
    if (label->text() != text) label->SetText(std::move(text));
}

void PlayButtonSound() {
    if (GameUI* ui = GameUI::GetInstance()) ui->PlayMenuButtonSound();
}

void FocusHighlight::Bind(engine::Button* button, engine::GameObject* highlight) {
    mHighlight = highlight;
    if (button == nullptr || highlight == nullptr) return;
    mSelect = button->onSelect.Subscribe([highlight] { highlight->SetActive(true); });
    mDeselect = button->onDeselect.Subscribe([highlight] { highlight->SetActive(false); });
}

void FocusHighlight::Reset() const {
    if (mHighlight != nullptr) mHighlight->SetActive(false);
}

}  // namespace game::workerpanel
