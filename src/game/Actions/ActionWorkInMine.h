#pragma once
// What the iron mine and the coal mine have in common: walk to the mine,
// work out of sight one unit per 10 seconds (5 with a pickaxe in hand) up to
// the carry capacity. One roll per trip above 95 of [1, 100] is a find: the
// whole trip then yields the rare product instead, and the find is told once
// at the end of the trip.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"
#include "game/Core/MessageNames.h"
#include "game/Core/Building.h"
#include "game/Core/CharacterState.h"
#include "game/Core/Resource.h"

namespace game {

class ActionWorkInMine : public ActionBase {
public:
    static constexpr float kReach = 0.1f;
    static constexpr float kUnitWithPickaxe = 5.0f;
    static constexpr float kUnit = 10.0f;
    static constexpr float kFindAbove = 95.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;

protected:
    struct Mine {
        Building building;
        CharacterState state;
        Resource product;
        Resource find;
        MessageNames findMessage;
    };
    explicit ActionWorkInMine(Mine mine) : mMine(mine) {}

private:
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);

    Mine mMine;
};

}  // namespace game
