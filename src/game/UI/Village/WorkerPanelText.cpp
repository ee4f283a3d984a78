/*
 * Holds the text, label, sound and focus helpers that the worker screens call. The name functions
 * differ only in the lookup they pass to Localized, which picks between the language tables and
 * the enum name. SetLabel is the way those texts reach a label, and each helper here accepts a
 * missing controller, label or button without failing.
 */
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
    // The lookup is a pointer to a member function of the controller, so it can be called only
    // once an instance is known to exist.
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

InterfaceElements SlotKey(ItemSlot slot) {
    switch (slot) {
        case ItemSlot::RightHand: return InterfaceElements::RightHand;
        case ItemSlot::LeftHand: return InterfaceElements::LeftHand;
        case ItemSlot::CarryItem: return InterfaceElements::CarryItem;
        case ItemSlot::Armor: return InterfaceElements::Armor;
    }
    // A value that matches no case falls back to the right hand's key.
    return InterfaceElements::RightHand;
}

std::string SlotCaption(ItemSlot slot) { return InterfaceText(SlotKey(slot)); }

void SetLabel(engine::UIText* label, std::string text) {
    if (label == nullptr) return;
    // Runs on every call, even when the text is unchanged, so a label whose wording is the same in
    // two languages still gets the right font. Only SetText is held back by the comparison.
    UseLanguageFont(*label);
    if (label->text() != text) label->SetText(std::move(text));
}

void UseLanguageFont(engine::UIText& label) {
    // Without a controller the label keeps the style it already has.
    if (const LocalizationController* texts = LocalizationController::GetInstance()) {
        label.style.font = texts->GetAppropriateFont();
        label.style.language = LocalizationController::TextLanguageOf(texts->GetCurrentLanguage());
    }
}

void PlayButtonSound() {
    if (GameUI* ui = GameUI::GetInstance()) ui->PlayMenuButtonSound();
}

void FocusHighlight::Bind(engine::Button* button, engine::GameObject* highlight) {
    // Stored before the check, so Reset can hide the highlight even when there is no button to
    // follow. A Reset that comes before Bind finds null and does nothing.
    mHighlight = highlight;
    if (button == nullptr || highlight == nullptr) return;
    // The handlers capture the highlight pointer itself and not this object, so the highlight must
    // outlive both subscriptions.
    mSelect = button->onSelect.Subscribe([highlight] { highlight->SetActive(true); });
    mDeselect = button->onDeselect.Subscribe([highlight] { highlight->SetActive(false); });
}

void FocusHighlight::Reset() const {
    if (mHighlight != nullptr) mHighlight->SetActive(false);
}

}  // namespace game::workerpanel
