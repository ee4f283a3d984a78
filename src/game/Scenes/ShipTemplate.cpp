/*
 * Puts together the ship as a small tree: the ship object carries the position, the picture hangs
 * under it and the two pennants hang under the picture. Moving the returned object therefore
 * carries everything along.
 */
#include "game/Scenes/ShipTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Effects/Rotate.h"
#include "game/Scenes/ActorTemplateParts.h"

namespace game {
namespace {

// Where the flags ride the masts' tops, from the picture's pivot (world units).
constexpr engine::Vector3 kMainPennant{-0.424f, 2.816f, 0.0f};
constexpr engine::Vector3 kForePennant{0.936f, 2.336f, 0.0f};

}  // namespace

engine::GameObject& CreateShip(engine::Scene& scene, engine::Vector3 position) {
    engine::GameObject& ship = scene.CreateObject("Ship");
    ship.transform().SetPosition(position);
    engine::GameObject& picture = ActorTemplateParts::Child(scene, ship, "Ship_sea");
    for (const engine::Vector3& at : {kMainPennant, kForePennant}) {
        engine::GameObject& pennant = scene.CreateObject("Ship_pennant", &picture);
        // Local, because the offsets are measured from the picture and not from the world.
        pennant.transform().localPosition = at;
        pennant.AddComponent<Rotate>();
    }
    return ship;
}

}  // namespace game
