#pragma once
// An explorer's departure: it walks to the Shipyard and reports
// Exploration started there; its manager then sends it off by ship and
// expects its news two days later. The action itself does nothing to the
// world, and an explorer stopped on its way never reports, so it does not
// leave.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionGotoExplore : public ActionBase {
public:
    static constexpr float kAnimationDistance = 1.0f;
    static constexpr float kArrivalDistance = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine GoToShip(Character& character, CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
