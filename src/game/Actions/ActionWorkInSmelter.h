#pragma once
// Smelting at the Steelworks: the smelter goes inside (the building shows it
// is in use) and makes one Steel per unit of carry capacity, 15 seconds
// each, from one Iron and one Coal; either one in stock is enough to go on
// (each is taken only as far as present). With neither in stock it waits
// inside, frame by frame. Leaving the state reports the work as ended and
// releases the building.

#include "game/Actions/ActionWorkAtBuilding.h"

namespace game {

class ActionWorkInSmelter : public ActionWorkAtBuilding {
public:
    static constexpr float kUnit = 15.0f;

    ActionWorkInSmelter() : ActionWorkAtBuilding(Building::Steelworks) {}

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;
    void OnActorDisabled() override;

private:
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) override;

    AIInterface* mCaller = nullptr;
    bool mIsUsingBuilding = false;  // this run went inside mBuilding
};

}  // namespace game
