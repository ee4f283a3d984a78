/*
 * Keeps objects in two lists: Leave takes a hidden one or builds one, and Clear hides all that are
 * shown, so nothing is destroyed here.
 */
#include "game/Characters/RemainsPool.h"

#include "engine/Scene/GameObject.h"

namespace game {

void RemainsPool::Leave(engine::Scene& scene, engine::Vector3 where, const SpawnTemplate& make) {
    engine::GameObject* remains = nullptr;
    if (!mRecycled.empty()) {
        remains = mRecycled.back();
        mRecycled.pop_back();
        // Moved while still hidden, so it does not show at its old spot.
        remains->transform().SetPosition(where);
        remains->SetActive(true);
    } else if (make) {
        remains = &make(scene, where);
    } else {
        return;
    }
    mShown.push_back(remains);
}

void RemainsPool::Clear() {
    for (engine::GameObject* remains : mShown) {
        remains->SetActive(false);
        mRecycled.push_back(remains);
    }
    mShown.clear();
}

}  // namespace game
