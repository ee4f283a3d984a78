#pragma once
// The remains the fallen leave where they fell, kept for reuse: a manager
// leaves remains at a point (a recycled one moved there and shown, or a new
// one from its template) and clears them all at once, hiding them for the
// next time. The monsters' bones and the villagers' graves are two pools.

#include <vector>

#include "game/Characters/SpawnTemplate.h"  // engine::GameObject, engine::Scene, engine::Vector3

namespace game {

class RemainsPool {
public:
    // Remains at `where`; nothing without a recycled one or a template.
    void Leave(engine::Scene& scene, engine::Vector3 where, const SpawnTemplate& make);
    void Clear();
    // The remains that are shown, in the order they were left.
    const std::vector<engine::GameObject*>& shown() const { return mShown; }

private:
    std::vector<engine::GameObject*> mShown;
    std::vector<engine::GameObject*> mRecycled;
};

}  // namespace game
