#pragma once
// Work out of sight at a building: walk there, work hidden one unit of time
// per unit of carry capacity (shorter with the work's tool in the right
// hand) and come back carrying one product per unit. Reports the work's
// state started for the whole load. Where the work can make a find (the
// mines), one roll per trip above 95 of [1, 100] is one: the whole trip
// then yields the rare product instead, and the find is told once at the
// end of the trip.

#include <optional>

#include "game/Actions/ActionWorkAtBuilding.h"
#include "game/Core/CharacterState.h"
#include "game/Core/Item.h"
#include "game/Core/MessageNames.h"

namespace game {

class ActionWorkOutOfSight : public ActionWorkAtBuilding {
public:
    static constexpr float kFindAbove = 95.0f;

protected:
    struct Find {
        Resource product;
        MessageNames message;
    };
    struct Yield {
        Building building;
        CharacterState state;
        Resource product;
        Item tool;
        float unit;          // seconds per unit
        float unitWithTool;  // with the tool in the right hand
        std::optional<Find> find;
    };
    explicit ActionWorkOutOfSight(Yield yield) : ActionWorkAtBuilding(yield.building), mYield(yield) {}

private:
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) override;

    Yield mYield;
};

}  // namespace game
