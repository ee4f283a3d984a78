/*
 * Sorts each body that crosses the box by the brain it carries and passes it on to one of two
 * managers. Enter and exit take the same path, so both managers can pair the two reports. A body
 * with neither brain, such as the player character, is ignored, and a report is dropped when its
 * manager does not exist.
 */
#include "game/Characters/SettlementTrigger.h"

#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/TriggerLayers.h"
#include "game/Characters/WorkerManager.h"

namespace game {

// The area does the listening, since villagers' bodies listen to nothing.
void SettlementTrigger::Awake() { SetTriggerLayer(gameObject(), kAreaLayer, kBodyLayer | kMonsterLayer); }

void SettlementTrigger::OnTriggerEnter2D(engine::TriggerBox2D& other) {
    engine::GameObject& body = other.gameObject();
    if (body.GetComponent<EnemyAI>() != nullptr) {
        if (EnemyManager* enemies = EnemyManager::GetInstance()) enemies->OnEnemyEnteredSettlement(body);
    } else if (AI* villager = body.GetComponent<AI>()) {
        if (WorkerManager* workers = WorkerManager::GetInstance()) workers->OnWorkerEnterSettlement(*villager);
    }
}

void SettlementTrigger::OnTriggerExit2D(engine::TriggerBox2D& other) {
    engine::GameObject& body = other.gameObject();
    if (body.GetComponent<EnemyAI>() != nullptr) {
        if (EnemyManager* enemies = EnemyManager::GetInstance()) enemies->OnEnemyExitSettlement(body);
    } else if (AI* villager = body.GetComponent<AI>()) {
        if (WorkerManager* workers = WorkerManager::GetInstance()) workers->OnWorkerExitSettlement(*villager);
    }
}

}  // namespace game
