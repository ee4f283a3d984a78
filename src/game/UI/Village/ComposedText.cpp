/*
 * Looks up the pieces of a composed line in the localization tables and puts the finished line on
 * a label. The name getters all go through Stored, which reads the controller's current language
 * on every call, so nothing is cached across a language change. Show calls Prepare first and then
 * compares texts.
 */
#include "game/UI/Village/ComposedText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/UI/Theme.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"

namespace game {
namespace {

// The stored text of a key in the current language, or the key's name.
template <typename Key, typename Table>
std::string Stored(Key key, Table LocalizationController::*table) {
    // The table comes as a pointer to member, so the controller is checked for null before a table
    // is touched.
    const LocalizationController* words = LocalizationController::GetInstance();
    return words ? (words->*table).GetLocalizedName(key, words->GetCurrentLanguage()) : std::string(EnumName(key));
}

}  // namespace

bool ComposedText::RightToLeft() {
    const LocalizationController* words = LocalizationController::GetInstance();
    return words != nullptr && words->GetCurrentLanguage() == Languages::Persian;
}

std::string ComposedText::Interface(InterfaceElements key) {
    return Stored(key, &LocalizationController::interfaceLocalization);
}
std::string ComposedText::ResourceName(Resource resource) {
    return Stored(resource, &LocalizationController::resourceLocalization);
}
std::string ComposedText::ItemName(Item item) { return Stored(item, &LocalizationController::itemLocalization); }
std::string ComposedText::JobName(Job job) { return Stored(job, &LocalizationController::jobLocalization); }
std::string ComposedText::TraitName(Traits trait) { return Stored(trait, &LocalizationController::traitLocalization); }

std::string ComposedText::ShortfallOpen() {
    const engine::Color colour = engine::Theme::Get().color("shortfall");
    const auto byte = [](float channel) {
        // Clamping keeps a channel within two hex digits: 0.5 gives 127.5, rounded to 128, written
        // 80.
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    // The finished tag takes 17 characters and its terminator, well within the buffer.
    char tag[32];
    std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X%02X>", byte(colour.r), byte(colour.g), byte(colour.b),
                  byte(colour.a));
    return tag;
}

std::string ComposedText::Shortfall(const std::string& piece) { return ShortfallOpen() + piece + kShortfallClose; }

void ComposedText::Show(engine::UIText& label, std::string line) {
    // Runs even when the words are unchanged, since the font or direction may still differ.
    Prepare(label);
    if (label.text() != line) label.SetText(std::move(line));
}

void ComposedText::Prepare(engine::UIText& label) {
    label.style.rightToLeft = RightToLeft();
    // Without a controller the label keeps its font and language; only the direction is set, to
    // left-to-right.
    if (const LocalizationController* words = LocalizationController::GetInstance()) {
        label.style.font = words->GetAppropriateFont();
        label.style.language = LocalizationController::TextLanguageOf(words->GetCurrentLanguage());
    }
}

}  // namespace game
