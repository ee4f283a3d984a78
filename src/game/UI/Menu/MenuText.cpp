/*
 * Fetches the menu's texts by key and dresses labels for the current language. Interface gives a
 * finished text; Piece gives a stored one, which OnOff and Day join into lines that ShowComposed
 * can put on a label. Nothing is cached: each call asks the controller for the language again.
 */
#include "game/UI/Menu/MenuText.h"

#include "engine/Core/Log.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"

namespace game {
namespace {

constexpr std::string_view kPlaceholder = "...";

const LocalizationController* Controller() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    // Lives as long as the program, so a missing controller is logged once and not for every
    // label. The functions that call GetInstance directly stay silent.
    static bool reported = false;
    if (controller == nullptr && !reported) engine::Log::Warning("no localization controller: the menu shows its keys");
    reported = reported || controller == nullptr;
    return controller;
}

}  // namespace

std::string MenuText::Interface(InterfaceElements key) {
    const LocalizationController* controller = Controller();
    return controller ? controller->GetLocalizedInterface(key) : std::string(EnumName(key));
}

std::string MenuText::Piece(InterfaceElements key) {
    const LocalizationController* controller = Controller();
    return controller ? controller->interfaceLocalization.GetLocalizedName(key, controller->GetCurrentLanguage())
                      : std::string(EnumName(key));
}

std::string MenuText::OnOff(InterfaceElements setting, bool on) {
    return Piece(setting) + " : " + Piece(on ? InterfaceElements::ON : InterfaceElements::OFF);
}

std::string MenuText::Day(int gameDays) {
    std::string text = Piece(InterfaceElements::DAY);
    const std::string number = std::to_string(gameDays + 1);
    // With 4 days counted, "Day ..." becomes "Day 5"; a text without the dots gets the number at
    // its end. Only the first run of dots is replaced.
    const std::size_t at = text.find(kPlaceholder);
    if (at == std::string::npos) return text + " " + number;
    return text.replace(at, kPlaceholder.size(), number);
}

std::string MenuText::LeftToRight(std::string text) {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (text.empty() || controller == nullptr || controller->GetCurrentLanguage() != Languages::Persian) return text;
    return "\u2066" + text + "\u2069";  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
}

void MenuText::ShowComposed(engine::UIText& label, std::string text) {
    const LocalizationController* controller = LocalizationController::GetInstance();
    // Set both ways, so a label once shown in Persian turns back after a change of language.
    label.style.rightToLeft = controller != nullptr && controller->GetCurrentLanguage() == Languages::Persian;
    label.SetText(std::move(text));
    ApplyLanguage(label);
}

void MenuText::ApplyLanguage(engine::UIText& label) {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (controller == nullptr) return;
    label.style.font = controller->GetAppropriateFont();
    label.style.language = LocalizationController::TextLanguageOf(controller->GetCurrentLanguage());
}

}  // namespace game
