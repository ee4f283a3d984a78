/*
 * Moves its object along its own heading each frame, while a routine started beside it counts down
 * to its removal. With the default values it covers about 22.5 units. Touches are handled apart
 * from the movement, so a bite neither slows nor ends it.
 */
#include "game/Characters/Snake.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/Characters/PlayerStateManager.h"

namespace game {

void Snake::Start() { StartRoutine(Expire()); }

engine::Routine Snake::Expire() {
    co_await engine::WaitForSeconds{lifeTime};
    gameObject().Destroy();
}

void Snake::Update() {
    // Its own right-hand axis: the object's rotation turns it, a mirror does not.
    engine::Transform& self = transform();
    // Degrees to radians: a rotation of 90 gives a step straight up.
    const float angle = self.rotation() * 3.14159265f / 180.0f;
    const float step = speed * engine::Time::deltaTime();
    const engine::Vector3 at = self.position();
    self.SetPosition({at.x + std::cos(angle) * step, at.y + std::sin(angle) * step, at.z});
}

void Snake::OnTriggerEnter2D(engine::TriggerBox2D& other) {
    engine::GameObject& body = other.gameObject();
    if (&body == &gameObject()) return;
    // Each entry into the box bites once; staying inside adds nothing.
    if (AI* villager = body.GetComponent<AI>()) {
        villager->TakeDamage(damage);
        ++mBites;
    } else if (PlayerStateManager* player = body.GetComponent<PlayerStateManager>()) {
        player->TakeDamage(damage);
        ++mBites;
    }
}

}  // namespace game
