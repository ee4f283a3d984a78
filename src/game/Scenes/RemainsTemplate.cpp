/*
 * Makes the object left behind by a dead villager or monster. Both public functions go through one
 * helper and differ only in the child name they pass, so the tag and the placing stay the same for
 * both kinds.
 */
#include "game/Scenes/RemainsTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Scenes/ActorTemplateParts.h"

namespace game {
namespace {

engine::GameObject& Remains(engine::Scene& scene, engine::Vector3 position, const char* picture) {
    engine::GameObject& remains = scene.CreateObject("Remains");
    remains.SetTag("Remains");
    remains.transform().SetPosition(position);
    // The child hangs under the placed object, so moving the remains moves the picture too.
    ActorTemplateParts::Child(scene, remains, picture);
    return remains;
}

}  // namespace

engine::GameObject& CreateVillagerRemains(engine::Scene& scene, engine::Vector3 position) {
    return Remains(scene, position, "Remains_villager");
}

engine::GameObject& CreateMonsterRemains(engine::Scene& scene, engine::Vector3 position) {
    return Remains(scene, position, "Remains_monster");
}

}  // namespace game
