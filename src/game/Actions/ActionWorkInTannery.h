#pragma once
// Tanning: the tanner fetches Skins from the nearest shelter (waiting there,
// testing every 2 seconds, while the stock has none), carries at most a full
// load to the Tannery and works out of sight 15 seconds per Skin. The first
// Leather replaces the carried Skins, so it ends carrying one Leather per
// Skin it took.

#include "game/Actions/ActionWorkAtBuilding.h"

namespace game {

class ActionWorkInTannery : public ActionWorkAtBuilding {
public:
    static constexpr float kAnimationDistance = 0.5f;
    static constexpr float kPoll = 2.0f;
    static constexpr float kUnit = 15.0f;

    ActionWorkInTannery() : ActionWorkAtBuilding(Building::Tannery) {}

private:
    bool FindErrand(Character& character) override;
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) override;

    engine::Vector3 mShelter;  // the ground point of the shelter the Skins are fetched from
};

}  // namespace game
