/*
 * Creates monsters from per-kind settings that are read from one JSON file on first use and then
 * shared. A monster is built in two steps: the common actor parts make the body, then an EnemyAI
 * with the monster actions is added to the same object and given the kind's loot, abilities and
 * eye. The wave timing comes from the same file and the same single read.
 */
#include "game/Scenes/MonsterTemplates.h"

#include <optional>
#include <string>

#include "engine/Core/Assets.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Actions/ActionFactory.h"
#include "game/Characters/Character.h"
#include "game/Characters/EnemyAI.h"
#include "game/Scenes/ActorTemplateParts.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

constexpr const char* kAsset = "scenes/monsters.json";

// One kind's record: the settings shared with other actors, plus what goes to EnemyAI. The values
// here apply when a record leaves out the key.
struct MonsterSettings {
    ActorSettings actor;
    float eyeHeight = 0.8f;
    Resource commonLoot = Resource::Skin;
    Resource rareLoot = Resource::Skin;
    bool canBeKnockedBack = true;
    bool canUseAreaAttack = false;
};

struct MonstersFile {
    WaveTuning waves;
    PerMember<EnemyType, MonsterSettings> kinds{};
};

// Begins with a fresh record, so kinds do not inherit from each other: a record without eyeHeight
// gets 0.8 whatever the one before it said.
MonsterSettings ReadKind(JsonReader& reader) {
    MonsterSettings settings;
    ActorTemplateParts::Read(reader, settings.actor);
    reader.Float("eyeHeight", settings.eyeHeight);
    reader.Enum("commonLoot", settings.commonLoot);
    reader.Enum("rareLoot", settings.rareLoot);
    reader.Bool("CanBeKnockedBack", settings.canBeKnockedBack);
    reader.Bool("CanUseAreaAttack", settings.canUseAreaAttack);
    return settings;
}

MonstersFile Load() {
    MonstersFile file;
    // Kinds that the file leaves unnamed are still named after their kind.
    for (EnemyType kind : AllMembers<EnemyType>()) At(file.kinds, kind).actor.name = std::string(EnumName(kind));
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kAsset);
    if (!document || !document->is_object()) return file;  // reported by the loader; defaults serve
    JsonReader reader(*document, kAsset, JsonReader::Rules::Content);
    reader.Object("waves", [&](JsonReader& waves) {
        waves.Float("minSpawnDelay", file.waves.minSpawnDelay);
        waves.Float("maxSpawnDelay", file.waves.maxSpawnDelay);
        waves.Enum("startSpawning", file.waves.startSpawning);
        waves.Enum("stopSpawning", file.waves.stopSpawning);
    });
    reader.PerMemberRecords<EnemyType, MonsterSettings>("kinds", file.kinds, ReadKind);
    return file;
}

// The single access point to the data: whichever of the functions below is called first triggers
// the load, and the references they take into it stay valid until the program ends.
const MonstersFile& File() {
    static const MonstersFile file = Load();
    return file;
}

}  // namespace

EnemyAI& CreateMonster(engine::Scene& scene, EnemyType kind, engine::Vector3 position, engine::GameObject* parent) {
    const MonsterSettings& settings = At(File().kinds, kind);
    Character& body = ActorTemplateParts::BuildBody(scene, settings.actor, position, parent);
    // The object that carries the Character also receives the EnemyAI, so gameObject() on the
    // returned brain leads to the whole monster.
    engine::GameObject& monster = body.gameObject();
    engine::GameObject* root = body.mRoot;
    EnemyAI& brain = monster.AddComponent<EnemyAI>(ActionFactory::CreateMonsterActions());
    brain.myType = kind;
    brain.commonLoot = settings.commonLoot;
    brain.rareLoot = settings.rareLoot;
    brain.CanBeKnockedBack = settings.canBeKnockedBack;
    brain.CanUseAreaAttack = settings.canUseAreaAttack;
    // The eye is created under the body's root, at the height set for the kind, and the brain
    // keeps its address.
    brain.eye = &ActorTemplateParts::Child(scene, *root, "Eye", settings.eyeHeight, false);
    return brain;
}

SpawnTemplate MonsterTemplate(EnemyType kind) {
    // Only the kind is captured; its settings are looked up at each spawn. Making a template
    // therefore does not read the file yet.
    return [kind](engine::Scene& scene, engine::Vector3 position) -> engine::GameObject& {
        return CreateMonster(scene, kind, position).gameObject();
    };
}

const WaveTuning& MonsterWaveTuning() { return File().waves; }

}  // namespace game
