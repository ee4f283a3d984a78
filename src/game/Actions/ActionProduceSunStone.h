#pragma once
// Alchemy at the AlchemistsCauldron, once it stands: one SunStone per unit
// of carry capacity, 15 seconds each, from one Iron and one MeteorShards
// (either one in stock is enough; each is taken only as far as present).
// Without a built cauldron nothing starts and the actor stays in the state.

#include "game/Actions/ActionWorkAtBuilding.h"

namespace game {

class ActionProduceSunStone : public ActionWorkAtBuilding {
public:
    static constexpr float kUnit = 15.0f;

    ActionProduceSunStone() : ActionWorkAtBuilding(Building::AlchemistsCauldron) {}

private:
    bool MayStart(Character& character) override;
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) override;
};

}  // namespace game
