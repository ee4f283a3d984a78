#pragma once
// The brain of one night monster. For now only a marker that tells the
// settlement trigger a monster from a villager; a later change gives it its
// behaviour.

#include "engine/Scene/Component.h"
#include "game/World/EnemyType.h"
#include "game/World/Resource.h"

namespace game {

class EnemyAI : public engine::Component {
public:
    EnemyType myType = EnemyType::Wolf;
    Resource commonLoot = Resource::Skin;  // what skinning yields (template data)
    Resource rareLoot = Resource::Skin;

    // Asked by the skinning action: above 40 of 0..99 the common loot.
    Resource GetLoot() const;
};

}  // namespace game
