/*
 * Turns the villager settings into finished villagers. The file is read when the first villager is
 * created and kept for the rest of the run, so later edits to it show only after a restart.
 * CreateVillager hands the settings to the shared BuildBody with a callback that adds the outfit
 * and the selection marker, then puts the brain on the finished body.
 */
#include "game/Scenes/VillagerTemplate.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Actions/ActionFactory.h"
#include "game/Characters/AI.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterOutfits.h"
#include "game/Scenes/ActorTemplateParts.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

constexpr const char* kAsset = "scenes/villager.json";

// Only the name is set here. The other fields keep the initial values of ActorSettings.
ActorSettings Defaults() {
    ActorSettings settings;
    settings.name = "Villager";
    return settings;
}

// The template's values; where the file is silent the defaults serve.
struct VillagerSettings {
    ActorSettings actor = Defaults();
    float selectionMarkerHeight = 1.97f;
    std::vector<std::string> hats, bodies, shoulders;
    bool canBeKnockedBack = true;
};

// Appends the names in file order. A missing key is silently an empty list, while a value of the
// wrong kind is logged. A skipped entry leaves no gap: a list of a name, a number and a name gives
// two names, the second at index 1.
void ReadNames(const nlohmann::json& outfits, const char* key, std::vector<std::string>& names) {
    const auto found = outfits.find(key);
    if (found == outfits.end()) return;
    if (!found->is_array()) {
        engine::Log::Warning(kAsset, ".outfits.", key, " is not a list of names");
        return;
    }
    for (const nlohmann::json& entry : *found) {
        if (entry.is_string()) {
            names.push_back(entry.get<std::string>());
        } else {
            engine::Log::Warning(kAsset, ".outfits.", key, " holds ", entry.dump(), ", not a name; it is left out");
        }
    }
}

VillagerSettings LoadSettings() {
    VillagerSettings settings;
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kAsset);
    if (!document || !document->is_object()) return settings;  // reported by the loader; defaults serve
    JsonReader reader(*document, kAsset, JsonReader::Rules::Content);
    ActorTemplateParts::Read(reader, settings.actor);
    reader.Float("selectionMarkerHeight", settings.selectionMarkerHeight);
    reader.Bool("CanBeKnockedBack", settings.canBeKnockedBack);
    // The name lists are taken from the document itself rather than through the reader. If
    // "outfits" is absent or not an object, all three stay empty and the villager has no variants.
    if (const auto outfits = document->find("outfits"); outfits != document->end() && outfits->is_object()) {
        ReadNames(*outfits, "hats", settings.hats);
        ReadNames(*outfits, "bodies", settings.bodies);
        ReadNames(*outfits, "shoulders", settings.shoulders);
    }
    return settings;
}

const VillagerSettings& Settings() {
    // A local static is initialised once, on the first call, even if several threads arrive
    // together.
    static const VillagerSettings settings = LoadSettings();
    return settings;
}

std::vector<engine::GameObject*> Variants(engine::Scene& scene, engine::GameObject& outfit,
                                          const std::vector<std::string>& names) {
    std::vector<engine::GameObject*> variants;
    for (const std::string& name : names) variants.push_back(&ActorTemplateParts::Child(scene, outfit, name, 0.0f, false));
    return variants;
}

}  // namespace

AI& CreateVillager(engine::Scene& scene, engine::Vector3 position, engine::GameObject* parent) {
    const VillagerSettings& settings = Settings();
    // Filled in by the callback while BuildBody runs and read only afterwards. The callback
    // captures locals by reference, so it must not be kept beyond this call.
    engine::GameObject* marker = nullptr;
    auto dress = [&](engine::GameObject& villager, engine::GameObject& root) {
        engine::GameObject& outfit = ActorTemplateParts::Child(scene, root, "Outfit");
        // Hangs on the villager rather than on the root, so flipping or hiding the root leaves the
        // marker alone.
        marker = &ActorTemplateParts::Child(scene, villager, "SelectionMarker", settings.selectionMarkerHeight, false);
        CharacterOutfits& outfits = villager.AddComponent<CharacterOutfits>();
        outfits.hats = Variants(scene, outfit, settings.hats);
        outfits.bodies = Variants(scene, outfit, settings.bodies);
        outfits.shoulders = Variants(scene, outfit, settings.shoulders);
    };
    Character& body = ActorTemplateParts::BuildBody(scene, settings.actor, position, parent, dress);
    // The worker actions are created anew for each villager, so every brain is given its own
    // result.
    AI& brain = body.gameObject().AddComponent<AI>(ActionFactory::CreateWorkerActions());
    brain.selectionIndicator = marker;
    brain.CanBeKnockedBack = settings.canBeKnockedBack;
    return brain;
}

}  // namespace game
