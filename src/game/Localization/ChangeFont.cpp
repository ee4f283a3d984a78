/*
 * Applies one font, line spacing and script face to all the UI texts it finds, on each scene load
 * while enabled and on each language change.
 */
#include "game/Localization/ChangeFont.h"

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"

namespace game {

void ChangeFont::OnEnable() {
    // Without an engine there is no scene manager to subscribe to; ChangeAllFonts then searches
    // only this object's own scene.
    if (!engine::Engine::Exists()) return;
    mSceneLoaded = engine::Engine::Get().scenes().sceneLoaded.Subscribe([this](engine::Scene&) { ChangeAllFonts(); });
}

// The handler captures this, so the subscription must not outlive the component's enabled time.
void ChangeFont::OnDisable() { mSceneLoaded.Reset(); }

void ChangeFont::OnChangeLanguage() { ChangeAllFonts(); }

void ChangeFont::ChangeAllFonts() {
    const LocalizationController* controller = LocalizationController::GetInstance();
    if (controller == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no localization controller to choose the font");
        return;
    }
    // Every loaded scene: texts kept across loads are on screen too.
    allTextsInScene = engine::Engine::Exists() ? engine::Engine::Get().scenes().FindObjectsOfType<engine::UIText>(true)
                                               : scene().FindObjectsOfType<engine::UIText>(true);
    const engine::FontRole font = controller->GetAppropriateFont();
    const float lineSpacing = controller->GetAppropriateLineSpacing();
    const engine::TextLanguage face = LocalizationController::TextLanguageOf(controller->GetCurrentLanguage());
    // The list was rebuilt just above, so pointers from an earlier refresh are not used here.
    // Texts created later keep their own style until the next refresh.
    for (engine::UIText* text : allTextsInScene) {
        text->style.font = font;
        text->style.lineSpacing = lineSpacing;
        text->style.language = face;
    }
}

}  // namespace game
