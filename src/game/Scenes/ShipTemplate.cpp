/*
 * Makes the ship as a bare object at the given position with its picture as a child, so moving the
 * ship carries the picture along.
 */
#include "game/Scenes/ShipTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Scenes/ActorTemplateParts.h"

namespace game {

engine::GameObject& CreateShip(engine::Scene& scene, engine::Vector3 position) {
    engine::GameObject& ship = scene.CreateObject("Ship");
    ship.transform().SetPosition(position);
    ActorTemplateParts::Child(scene, ship, "Ship_sea");
    return ship;
}

}  // namespace game
