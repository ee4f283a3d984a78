#pragma once
// The language list of the options screen: one entry per language, by
// Languages value, each an image (its background) and a label (the
// language's own name). Choosing an entry stores the language, marks the
// chosen entry, and tells every text component of the scene to refresh, in
// this order: the interface labels, the font changers, the title picture,
// the moved texts, the alignments (hidden ones too, so a screen opened
// later is already right).
//
// Opening the list selects the language in force: that stores it (a first
// run's device language becomes the player's choice) and marks its entry.
// The labels keep the face of their own script whatever the language, so
// each name reads as its speakers write it.

#include <array>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Localization/Languages.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class LaguageSelect : public engine::Component {
public:
    static constexpr std::size_t kLanguageCount = EnumTraits<Languages>::kNames.size();

    std::array<engine::UIImage*, kLanguageCount> languageSprite{};
    std::array<engine::UIText*, kLanguageCount> languagetexts{};
    std::string selectedSprite;
    std::string notSelectedSprite;
    engine::Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color notSelectedColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Raised after every choice, once the components are refreshed: for
    // texts of the scene that no component keeps (the menu's tagline).
    engine::Event<> onLanguageChanged;

    void OnEnable() override;
    void SelectLanguage(int newLangugage);

private:
    void MarkEntries(Languages chosen);
    void RefreshTexts();
    void KeepOwnScripts();
};

}  // namespace game
