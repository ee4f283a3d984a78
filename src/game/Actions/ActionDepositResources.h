#pragma once
// Delivering the load: walk to the nearest shelter and put everything carried
// into the settlement stock. With a cart the load rides in the cart, so the
// load on the back is hidden before the walk. No reports.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionDepositResources : public ActionBase {
public:
    static constexpr float kReach = 0.5f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Deposit(Character& character, CharacterItems& items, CharacterResources& resources,
                            CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
