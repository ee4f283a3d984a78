/*
 * Builds the player character from its JSON settings: the shared actor parts make the body, then
 * the brain and the damage indicator join it on the same object. The settings load on first use
 * and stay in memory, so CreatePlayer and PlayerStartOffset read the same values and a later edit
 * of the asset goes unnoticed until the next run.
 */
#include "game/Scenes/PlayerTemplate.h"

#include <optional>

#include "engine/Core/Assets.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionFactory.h"
#include "game/Characters/Character.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Scenes/ActorTemplateParts.h"
#include "game/UI/Village/PlayerTakesDamageIndicator.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

constexpr const char* kAsset = "scenes/player.json";

struct PlayerSettings {
    ActorSettings actor;
    float startOffset = 1.5f;
};

PlayerSettings Load() {
    PlayerSettings settings;
    // Set before the load, so the early return below still hands back a named actor.
    settings.actor.name = "Player";
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kAsset);
    if (!document || !document->is_object()) return settings;  // reported by the loader; defaults serve
    JsonReader reader(*document, kAsset, JsonReader::Rules::Content);
    ActorTemplateParts::Read(reader, settings.actor);
    reader.Float("startOffsetFromHearthglow", settings.startOffset);
    return settings;
}

const PlayerSettings& Settings() {
    static const PlayerSettings settings = Load();
    return settings;
}

}  // namespace

PlayerStateManager& CreatePlayer(engine::Scene& scene, engine::Vector3 position, engine::GameObject* parent) {
    Character& body = ActorTemplateParts::BuildBody(scene, Settings().actor, position, parent);
    engine::GameObject& player = body.gameObject();
    PlayerStateManager& brain = player.AddComponent<PlayerStateManager>(ActionFactory::CreatePlayerActions());
    // The brain holds a plain pointer to its sibling component.
    brain.damageIndicator = &player.AddComponent<PlayerTakesDamageIndicator>();
    return brain;
}

float PlayerStartOffset() { return Settings().startOffset; }

}  // namespace game
