#pragma once
// Alchemy at the AlchemistsCauldron, once it stands: one SunStone per unit
// of carry capacity, 15 seconds each, from one Iron and one MeteorShards
// (either one in stock is enough; each is taken only as far as present).
// Without a built cauldron nothing starts and the actor stays in the state.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionProduceSunStone : public ActionBase {
public:
    static constexpr float kReach = 0.1f;
    static constexpr float kUnit = 15.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;

private:
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
