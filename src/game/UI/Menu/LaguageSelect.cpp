/*
 * Applies a language choice to the whole scene. SelectLanguage is the single path for it: OnEnable
 * calls it with the language in force, and list entries call it with their own value. It stores
 * the language, marks the entries, refreshes the scene's text components, gives the list's labels
 * their own faces back and finally raises the event, and the later steps rely on the earlier ones.
 */
#include "game/UI/Menu/LaguageSelect.h"


#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Localization/ChangeAlignment.h"
#include "game/Localization/ChangeFont.h"
#include "game/Localization/ChangeTitleLanguage.h"
#include "game/Localization/EnableDataByLanguage.h"
#include "game/Localization/InterfaceTextLocalization.h"
#include "game/Localization/LocalizationController.h"

namespace game {
namespace {

// Sends the refresh to every component of that kind in the scene, shown or
// hidden, and notes how many there were (the log shows the order).
template <typename T>
void RefreshEvery(const engine::Scene& scene, const char* kind) {
    const std::vector<T*> found = scene.FindObjectsOfType<T>(true);
    for (T* component : found) component->OnChangeLanguage();
    engine::Log::Debug("language list: refreshed ", found.size(), " ", kind);
}

}  // namespace

void LaguageSelect::OnEnable() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (controller == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no localization controller; the language list does nothing");
        return;
    }
    // Runs the whole sequence at each enabling, so listeners of onLanguageChanged are called even
    // when the language stays the same.
    SelectLanguage(static_cast<int>(controller->GetCurrentLanguage()));
}

void LaguageSelect::SelectLanguage(int newLangugage) {
    LocalizationController* controller = LocalizationController::GetInstance();
    // The value arrives as a plain int, so it is checked before the cast. A refused value leaves
    // the stored language and the marks as they were.
    if (controller == nullptr || !IsMemberValue<Languages>(newLangugage)) {
        engine::Log::Warning(gameObject().name(), ": cannot select language ", newLangugage);
        return;
    }
    const auto language = static_cast<Languages>(newLangugage);
    // OnChangeLanguage takes no argument, so the controller has to hold the new language before
    // the refresh starts.
    controller->SetCurrentLanguage(language);
    MarkEntries(language);
    RefreshTexts();
    // Has to follow RefreshTexts; the other way round, the font changers would overwrite the
    // labels' faces.
    KeepOwnScripts();
    onLanguageChanged.Raise();
}

void LaguageSelect::MarkEntries(Languages chosen) {
    // Visits each entry instead of remembering the last choice, so the old mark goes away by
    // itself. The array position is compared with the enum value, so the two must match;
    // unassigned slots are skipped.
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        const bool selected = i == static_cast<std::size_t>(chosen);
        if (languageSprite[i] != nullptr) languageSprite[i]->sprite = selected ? selectedSprite : notSelectedSprite;
        if (languagetexts[i] != nullptr) languagetexts[i]->color = selected ? selectedColor : notSelectedColor;
    }
}

void LaguageSelect::RefreshTexts() {
    const engine::Scene& here = scene();
    RefreshEvery<InterfaceTextLocalization>(here, "InterfaceTextLocalization");
    RefreshEvery<ChangeFont>(here, "ChangeFont");
    // A scene has at most one title picture, and may have none.
    const std::vector<ChangeTitleLanguage*> titles = here.FindObjectsOfType<ChangeTitleLanguage>(true);
    // Only the first one found is refreshed, which is why the log line below reports 0 or 1.
    if (!titles.empty()) titles.front()->OnChangeLanguage();
    engine::Log::Debug("language list: refreshed ", titles.empty() ? 0 : 1, " ChangeTitleLanguage");
    RefreshEvery<EnableDataByLanguage>(here, "EnableDataByLanguage");
    RefreshEvery<ChangeAlignment>(here, "ChangeAlignment");
}

void LaguageSelect::KeepOwnScripts() {
    // The font changer has just given every text the chosen language's face.
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if (languagetexts[i] == nullptr) continue;
        const auto language = static_cast<Languages>(i);
        // Persian alone has a font role of its own here; the other languages share Normal and
        // differ by style.language.
        languagetexts[i]->style.font = language == Languages::Persian ? engine::FontRole::Persian : engine::FontRole::Normal;
        languagetexts[i]->style.language = LocalizationController::TextLanguageOf(language);
    }
}

}  // namespace game
