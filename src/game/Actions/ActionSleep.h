#pragma once
// Going to bed: walk to the nearest shelter, hand whatever is carried to the
// settlement stock, and disappear inside. The actor's owner decides when it
// wakes (by changing its state); leaving the state releases the shelter,
// reports the sleep as ended and shows the actor again.
//
// The shelter's user count goes up only on arrival, so a sleeper called away
// on its way there leaves the count as it was.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class BuildingClick;

class ActionSleep : public ActionBase {
public:
    static constexpr float kReach = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;
    void OnActorDisabled() override;

private:
    engine::Routine Sleep(Character& character, CharacterResources& resources, CharacterAudio& audio,
                          AIInterface& caller, engine::Vector3 goal);

    AIInterface* mCaller = nullptr;
    BuildingClick* mBuilding = nullptr;
    bool mIsUsingBuilding = false;  // this run went inside mBuilding
};

}  // namespace game
