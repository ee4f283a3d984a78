/*
 * Keeps one language in force across all registered controllers and turns table texts into display
 * texts. Awake settles the language, loads the tables and only then registers the controller in
 * sRegistered, whose last entry is mInstance. SetCurrentLanguage writes a change to the
 * controllers, the text system and the stored preference. Each lookup reads the raw text for
 * currentLanguage and passes it through Prepare, which alters Persian only.
 */
#include "game/Localization/LocalizationController.h"

#include <variant>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/Text/RtlFix.h"
#include "engine/Text/TextSystem.h"
#include "game/Localization/DeviceLanguage.h"
#include "game/Localization/MultiLineCheck.h"
#include "game/Core/SingletonObject.h"

namespace game {

// When a controller is already registered, scene is left untouched and the newest one is answered.
// SingletonObject is added before the controller because Awake checks whether the object is
// already being removed.
LocalizationController& LocalizationController::Spawn(engine::Scene& scene) {
    if (mInstance != nullptr) return *mInstance;
    engine::GameObject& object = scene.CreateObject("LocalizationController");
    object.AddComponent<SingletonObject>();
    return object.AddComponent<LocalizationController>();
}

// A missing preference falls through silently, while one of another type or out of range is
// reported first. A stored 16 gives Persian; 18 is past the last language, so the device language
// is used.
Languages LocalizationController::LanguageAtCreation(const engine::PreferenceStore& store) {
    const auto stored = store.values().find(kLanguagePreference);
    if (stored != store.values().end()) {
        const int* value = std::get_if<int>(&stored->second);
        if (value != nullptr && IsMemberValue<Languages>(*value)) return static_cast<Languages>(*value);
        engine::Log::Warning("preference \"", kLanguagePreference,
                             "\" does not hold a language number; the device language is used");
    }
    return DeviceLanguage::FromLocale(DeviceLanguage::PreferredLocale());
}

void LocalizationController::Awake() {
    currentLanguage = LanguageAtCreation(engine::PreferenceStore::Get());
    engine::TextSystem::SetLanguage(TextLanguageOf(currentLanguage));

    // Faults are only counted: a table with gaps still loads, and the controller is registered all
    // the same.
    mTableFaults = resourceLocalization.Load() + itemLocalization.Load() + buildingLocalization.Load() +
                   jobLocalization.Load() + traitLocalization.Load() + energyLocalization.Load() +
                   hungerLocalization.Load() + messageLocalization.Load() + interfaceLocalization.Load() +
                   cutsceneLocalization.Load();

    // Only a complete controller is reachable. A copy that its SingletonObject
    // is already removing must not take the place of the one that lives on.
    if (gameObject().pendingDestroy()) return;
    sRegistered.push_back(this);
    mInstance = this;
}

// A copy that never registered is not in the list, so erasing it changes nothing and mInstance
// stays right. With A then B registered, losing B brings back A, and losing A leaves B in place.
void LocalizationController::OnDestroy() {
    std::erase(sRegistered, this);
    mInstance = sRegistered.empty() ? nullptr : sRegistered.back();
}

void LocalizationController::SetCurrentLanguage(Languages newLanguage) {
    // A cast can put any number into the enum, so the value is checked before anything changes or
    // is stored.
    if (!IsMemberValue<Languages>(static_cast<long long>(newLanguage))) {
        engine::Log::Warning("SetCurrentLanguage: ", static_cast<int>(newLanguage), " is not a language");
        return;
    }
    // The language in force is one for the whole game, whichever controller is asked.
    currentLanguage = newLanguage;
    // Older controllers are updated too, so the one that takes over when the newest goes already
    // has this language. The assignment above covers a controller that is not in the list.
    for (LocalizationController* controller : sRegistered) controller->currentLanguage = newLanguage;
    engine::TextSystem::SetLanguage(TextLanguageOf(newLanguage));
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.SetInt(kLanguagePreference, static_cast<int>(newLanguage));
    store.Save();  // the choice must survive a quit
}

engine::FontRole LocalizationController::GetAppropriateFont() const {
    return currentLanguage == Languages::Persian ? persianFont : normalFont;
}

float LocalizationController::GetAppropriateLineSpacing() const {
    return currentLanguage == Languages::Persian ? persianLineSpacing : normalLineSpacing;
}

engine::TextLanguage LocalizationController::TextLanguageOf(Languages language) {
    switch (language) {
        case Languages::Japanese: return engine::TextLanguage::Japanese;
        case Languages::Korean: return engine::TextLanguage::Korean;
        case Languages::ChineseSimplified: return engine::TextLanguage::ChineseSimplified;
        case Languages::ChineseTraditional: return engine::TextLanguage::ChineseTraditional;
        // Persian lands here as well: it is told apart by its font role, not by a text language.
        default: return engine::TextLanguage::Default;
    }
}

// Shape matters only for Persian; other languages get a plain copy. The limit is counted in UTF-16
// units because size() counts bytes, and a Persian letter takes two in UTF-8: 30 letters are 60
// bytes but 30 units. A line exactly at the limit is not split.
std::string LocalizationController::Prepare(const std::string& text, Shape shape) const {
    if (currentLanguage != Languages::Persian) return text;
    if (shape == Shape::Line && MultiLineCheck::Utf16Length(text) > MultiLineCheck::kMaxSingleLineLength) {
        return MultiLineCheck::FixMultiLine(text);
    }
    return engine::RtlFix::Fix(text);
}

std::string LocalizationController::GetLocalizedResourceName(Resource r) const {
    return Prepare(resourceLocalization.GetLocalizedName(r, currentLanguage), Shape::Whole);
}

std::string LocalizationController::GetLocalizedItemName(Item i) const {
    return Prepare(itemLocalization.GetLocalizedName(i, currentLanguage), Shape::Whole);
}

std::string LocalizationController::GetLocalizedBuildingName(Building b) const {
    return Prepare(buildingLocalization.GetLocalizedName(b, currentLanguage), Shape::Whole);
}

std::string LocalizationController::GetLocalizedJobName(Job j) const {
    return Prepare(jobLocalization.GetLocalizedName(j, currentLanguage), Shape::Whole);
}

std::string LocalizationController::GetLocalizedTraitName(Traits t) const {
    return Prepare(traitLocalization.GetLocalizedName(t, currentLanguage), Shape::Whole);
}

std::string LocalizationController::GetLocalizedEnergyName(Energy e) const {
    return Prepare(energyLocalization.GetLocalizedName(e, currentLanguage), Shape::Whole);
}

std::string LocalizationController::GetLocalizedHungerName(Hunger h) const {
    return Prepare(hungerLocalization.GetLocalizedName(h, currentLanguage), Shape::Whole);
}

std::string LocalizationController::GetLocalizedMessages(MessageNames m) const {
    return Prepare(messageLocalization.GetLocalizedName(m, currentLanguage), Shape::Line);
}

// Persian comes back in display order, so a label that wraps reads interfaceLocalization directly
// instead.
std::string LocalizationController::GetLocalizedInterface(InterfaceElements i) const {
    return Prepare(interfaceLocalization.GetLocalizedName(i, currentLanguage), Shape::Line);
}

// Whole keeps a long Persian paragraph from being split in two, as a message line would be.
std::string LocalizationController::GetLocalizedCutscene(CutsceneTextParts c) const {
    return Prepare(cutsceneLocalization.GetLocalizedName(c, currentLanguage), Shape::Whole);
}

}  // namespace game
