#pragma once
// Walking to a marker object, stopping somewhere within 0.2 of it so that a
// crowd sent to one marker does not stand in one spot. Reports the end of
// the walk (GotoPoint); a marker already within reach ends the walk inside
// OnStart.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionWalkToPoint : public ActionBase {
public:
    static constexpr float kJitter = 0.2f;
    static constexpr float kReach = 0.3f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Walk(Character& character, CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
