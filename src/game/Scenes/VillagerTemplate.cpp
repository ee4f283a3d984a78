#include "game/Scenes/VillagerTemplate.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Slider.h"
#include "game/Audio/CharacterAudio.h"
#include "game/Characters/AI.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterOutfits.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/JsonReader.h"

namespace game {
namespace {

constexpr const char* kAsset = "scenes/villager.json";

// The body's tuning values, with the defaults of a new Character.
struct BodyTuning {
    float walkSpeed = 1.0f;
    float runSpeed = 2.0f;
    int mMaxHealth = 100;
    int armor = 3;
    int minBaseDamage = 10;
    int maxBaseDamage = 15;
    float attackDuration = 0.25f;
    float attackRecovery = 0.45f;
    float damangeRecovery = 0.3f;
    bool canFlip = true;
};

// The event path of each of the actor's sounds.
struct Sounds {
    std::string hit, attack, attack2Sound, cheer, attractAttention, loot, jobChange;
};

// The template's values; where the file is silent the defaults serve.
struct VillagerSettings {
    std::string name = "Villager";
    engine::Vector2 bodySize{0.6f, 1.7f};
    float bodyOffsetY = 0.85f;
    BodyTuning body;
    float healthBarHeight = 2.2f;
    float selectionMarkerHeight = 1.97f;
    std::vector<std::string> hats, bodies, shoulders;
    Sounds sounds;
    bool canBeKnockedBack = true;
};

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

void ReadBody(JsonReader& reader, BodyTuning& body) {
    reader.Float("walkSpeed", body.walkSpeed);
    reader.Float("runSpeed", body.runSpeed);
    reader.Int("mMaxHealth", body.mMaxHealth, 1);
    reader.Int("armor", body.armor, 0);
    reader.Int("minBaseDamage", body.minBaseDamage, 0);
    reader.Int("maxBaseDamage", body.maxBaseDamage, 0);
    reader.Float("attackDuration", body.attackDuration);
    reader.Float("attackRecovery", body.attackRecovery);
    reader.Float("damangeRecovery", body.damangeRecovery);
    reader.Bool("canFlip", body.canFlip);
}

void ReadSounds(JsonReader& reader, Sounds& sounds) {
    reader.String("hit", sounds.hit);
    reader.String("attack", sounds.attack);
    reader.String("attack2Sound", sounds.attack2Sound);
    reader.String("cheer", sounds.cheer);
    reader.String("attractAttention", sounds.attractAttention);
    reader.String("loot", sounds.loot);
    reader.String("jobChange", sounds.jobChange);
}

VillagerSettings LoadSettings() {
    VillagerSettings settings;
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kAsset);
    if (!document || !document->is_object()) return settings;  // reported by the loader; defaults serve
    JsonReader reader(*document, kAsset, JsonReader::Rules::Content);
    reader.String("name", settings.name);
    reader.Object("bodyArea", [&](JsonReader& area) {
        area.Float("width", settings.bodySize.x);
        area.Float("height", settings.bodySize.y);
        area.Float("offsetY", settings.bodyOffsetY);
    });
    reader.Object("character", [&](JsonReader& body) { ReadBody(body, settings.body); });
    reader.Float("healthBarHeight", settings.healthBarHeight);
    reader.Float("selectionMarkerHeight", settings.selectionMarkerHeight);
    reader.Object("audio", [&](JsonReader& audio) { ReadSounds(audio, settings.sounds); });
    reader.Bool("CanBeKnockedBack", settings.canBeKnockedBack);
    if (const auto outfits = document->find("outfits"); outfits != document->end() && outfits->is_object()) {
        ReadNames(*outfits, "hats", settings.hats);
        ReadNames(*outfits, "bodies", settings.bodies);
        ReadNames(*outfits, "shoulders", settings.shoulders);
    }
    return settings;
}

const VillagerSettings& Settings() {
    static const VillagerSettings settings = LoadSettings();
    return settings;
}

engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name, float y = 0.0f,
                          bool active = true) {
    engine::GameObject& child = scene.CreateObject(name, &parent);
    child.transform().localPosition = {0.0f, y, 0.0f};
    child.SetActive(active);
    return child;
}

std::vector<engine::GameObject*> Variants(engine::Scene& scene, engine::GameObject& outfit,
                                          const std::vector<std::string>& names) {
    std::vector<engine::GameObject*> variants;
    for (const std::string& name : names) variants.push_back(&Child(scene, outfit, name, 0.0f, false));
    return variants;
}

void ApplyBody(const BodyTuning& from, Character& to) {
    to.walkSpeed = from.walkSpeed;
    to.runSpeed = from.runSpeed;
    to.mMaxHealth = from.mMaxHealth;
    to.armor = from.armor;
    to.minBaseDamage = from.minBaseDamage;
    to.maxBaseDamage = from.maxBaseDamage;
    to.attackDuration = from.attackDuration;
    to.attackRecovery = from.attackRecovery;
    to.damangeRecovery = from.damangeRecovery;
    to.canFlip = from.canFlip;
}

void ApplySounds(const Sounds& from, CharacterAudio& to) {
    to.hit = from.hit;
    to.attack = from.attack;
    to.attack2Sound = from.attack2Sound;
    to.cheer = from.cheer;
    to.attractAttention = from.attractAttention;
    to.loot = from.loot;
    to.jobChange = from.jobChange;
}

}  // namespace

AI& CreateVillager(engine::Scene& scene, engine::Vector3 position, engine::GameObject* parent) {
    const VillagerSettings& settings = Settings();
    engine::GameObject& villager = scene.CreateObject(settings.name, parent);
    villager.transform().SetPosition(position);

    engine::GameObject& root = Child(scene, villager, "Root");
    engine::GameObject& outfit = Child(scene, root, "Outfit");
    engine::GameObject& itemModels = Child(scene, root, "Items");
    engine::GameObject& loads = Child(scene, root, "Loads");
    engine::GameObject& bar = Child(scene, villager, "HealthBar", settings.healthBarHeight, false);
    engine::GameObject& marker = Child(scene, villager, "SelectionMarker", settings.selectionMarkerHeight, false);

    // Siblings first: each component finds the ones before it when created.
    villager.AddComponent<engine::TriggerBox2D>(settings.bodySize, engine::Vector2{0.0f, settings.bodyOffsetY});
    villager.AddComponent<engine::Animator>();
    Character& character = villager.AddComponent<Character>();
    ApplyBody(settings.body, character);
    character.ResetHealth();
    character.mRoot = &root;
    character.healthBar = &bar.AddComponent<engine::Slider>();
    character.healthBar->SetInteractable(false);
    character.healthBar->navigable = false;
    character.healthBar->SetValueWithoutNotify(1.0f);

    CharacterResources& resources = villager.AddComponent<CharacterResources>();
    for (Resource type : AllMembers<Resource>()) {
        At(resources.resourceObjects, type) = &Child(scene, loads, std::string(EnumName(type)), 0.0f, false);
    }
    CharacterOutfits& outfits = villager.AddComponent<CharacterOutfits>();
    outfits.hats = Variants(scene, outfit, settings.hats);
    outfits.bodies = Variants(scene, outfit, settings.bodies);
    outfits.shoulders = Variants(scene, outfit, settings.shoulders);
    CharacterItems& items = villager.AddComponent<CharacterItems>();
    for (Item type : AllMembers<Item>()) {
        At(items.itemObjects, type) = &Child(scene, itemModels, std::string(EnumName(type)), 0.0f, false);
    }
    ApplySounds(settings.sounds, villager.AddComponent<CharacterAudio>());

    AI& brain = villager.AddComponent<AI>();
    brain.selectionIndicator = &marker;
    brain.CanBeKnockedBack = settings.canBeKnockedBack;
    return brain;
}

}  // namespace game
