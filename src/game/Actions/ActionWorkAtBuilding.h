#pragma once
// The trip the building workers share: find the workplace (a diagnostic and
// nothing started when the scene has none), walk there, work, and be seen
// again on leaving the state. A kind of work names its building and writes
// what it does there, beginning with the walk (or with an errand elsewhere
// first, as the tanner fetches Skins from a shelter):
//
//   ActionSteps::BeginWalkAlways(character, audio, goal);
//   while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
//   Arrived(character, audio);   // or GoInside, to work out of sight

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"
#include "game/Core/Building.h"
#include "game/Core/Resource.h"

namespace game {

class BuildingClick;

class ActionWorkAtBuilding : public ActionBase {
public:
    static constexpr float kReach = 0.1f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;

protected:
    explicit ActionWorkAtBuilding(Building workplace) : mWorkplace(workplace) {}

    // Whether the work may begin at all; without it nothing starts and the
    // actor stays in the state. Always, unless a kind of work says otherwise.
    virtual bool MayStart(Character& /*character*/) { return true; }
    // Finds the other place a kind of work goes to before the workplace;
    // without it nothing starts. Asked whether the workplace was found or
    // not, so that each missing place is told. None by default.
    virtual bool FindErrand(Character& /*character*/) { return true; }
    // The run, from the walk to the ground point `goal` of the workplace.
    virtual engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                 CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) = 0;

    // At the workplace: the walk sound stops and the actor stands.
    static void Arrived(Character& character, CharacterAudio& audio);
    // Arrived, the actor goes out of sight to work; answers the load it
    // works for, its carry capacity.
    static int GoInside(Character& character, CharacterAudio& audio, const CharacterItems& items);
    // Takes one of each resource from the stock, each as far as present;
    // false, taking nothing, when neither is there.
    static bool TakeOneOfEach(Resource first, Resource second, engine::Vector3 where);
    // How much of a resource the stock holds (0 without a stock).
    static int InStock(Resource resource);

    BuildingClick* mBuilding = nullptr;  // the workplace of this run

private:
    Building mWorkplace;
};

}  // namespace game
