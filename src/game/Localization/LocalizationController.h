#pragma once
// Every name and text the game shows, in the player's language. The
// controller chooses the language when it is created (the player's stored
// choice, else the device language, else English), loads the ten language
// tables, and answers lookups by key, ready for display: Persian comes back
// already fixed for right-to-left drawing (and long Persian lines split in
// two), so labels showing these texts must not fix them again.
//
// It also says how text should be drawn in the language: which font role
// (the Persian one, or the normal one, whose face the text system picks by
// language) and which line spacing.
//
// One controller lives for the whole run: it is made once in the boot scene
// on a persistent object (Spawn). A scene may carry its own as well; the
// accessor then answers the newest, and when that one goes with its scene it
// answers the one that lives on. The tables are read-only while the game runs.

#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Text/TextStyle.h"
#include "game/Localization/BuildingLocalization.h"
#include "game/Localization/CutsceneLocalization.h"
#include "game/Localization/EnergyLocalization.h"
#include "game/Localization/HungerLocalization.h"
#include "game/Localization/InterfaceLocalization.h"
#include "game/Localization/ItemLocalization.h"
#include "game/Localization/JobLocalization.h"
#include "game/Localization/Languages.h"
#include "game/Localization/MessageLocalization.h"
#include "game/Localization/ResourceLocalization.h"
#include "game/Localization/TraitLocalization.h"

namespace engine {
class PreferenceStore;
class Scene;
}  // namespace engine

namespace game {

class LocalizationController : public engine::Component {
public:
    // The preference that keeps the player's choice (a Languages value).
    static constexpr const char* kLanguagePreference = "Language";

    static LocalizationController* GetInstance() { return mInstance; }
    // Makes the run's controller on a persistent object in scene, or answers
    // the one that exists.
    static LocalizationController& Spawn(engine::Scene& scene);

    // The language of a new controller: the stored choice when the store
    // holds a valid one, else the device language.
    static Languages LanguageAtCreation(const engine::PreferenceStore& store);

    // Scene values: the font for every language but Persian, the one for
    // Persian, and their line spacings.
    engine::FontRole normalFont = engine::FontRole::Normal;
    engine::FontRole persianFont = engine::FontRole::Persian;
    float normalLineSpacing = 1.4f;
    float persianLineSpacing = 0.8f;

    ResourceLocalization resourceLocalization;
    ItemLocalization itemLocalization;
    BuildingLocalization buildingLocalization;
    JobLocalization jobLocalization;
    TraitLocalization traitLocalization;
    EnergyLocalization energyLocalization;
    HungerLocalization hungerLocalization;
    MessageLocalization messageLocalization;
    InterfaceLocalization interfaceLocalization;
    CutsceneLocalization cutsceneLocalization;

    void Awake() override;
    void OnDestroy() override;

    Languages GetCurrentLanguage() const { return currentLanguage; }
    // Sets the language and stores it as the player's choice. Nothing on
    // screen changes by itself: the language list refreshes the labels.
    void SetCurrentLanguage(Languages newLanguage);

    engine::FontRole GetAppropriateFont() const;
    float GetAppropriateLineSpacing() const;
    // The face family the normal font takes in a language (the CJK faces
    // draw the same character differently).
    static engine::TextLanguage TextLanguageOf(Languages language);

    std::string GetLocalizedResourceName(Resource r) const;
    std::string GetLocalizedItemName(Item i) const;
    std::string GetLocalizedBuildingName(Building b) const;
    std::string GetLocalizedJobName(Job j) const;
    std::string GetLocalizedTraitName(Traits t) const;
    std::string GetLocalizedEnergyName(Energy e) const;
    std::string GetLocalizedHungerName(Hunger h) const;
    std::string GetLocalizedMessages(MessageNames m) const;
    std::string GetLocalizedInterface(InterfaceElements i) const;
    std::string GetLocalizedCutscene(CutsceneTextParts c) const;
    // A text in the current language from outside the tables (the games
    // service's catalogue), prepared for display like a name.
    std::string PrepareText(const std::string& text) const { return Prepare(text, Shape::Whole); }

    // Faults found in the tables at creation (0: all ten complete).
    int tableFaults() const { return mTableFaults; }

private:
    // How a text of a domain is prepared for Persian: names and cutscene
    // paragraphs are fixed whole; message and interface lines longer than
    // one screen line are split in two first.
    enum class Shape { Whole, Line };
    std::string Prepare(const std::string& text, Shape shape) const;

    static inline LocalizationController* mInstance = nullptr;
    // Every registered controller, oldest first; mInstance is the last.
    static inline std::vector<LocalizationController*> sRegistered;
    Languages currentLanguage = Languages::English;
    int mTableFaults = 0;
};

}  // namespace game
