#pragma once
// Tanning: the tanner fetches Skins from the nearest shelter (waiting there,
// testing every 2 seconds, while the stock has none), carries at most a full
// load to the Tannery and works out of sight 15 seconds per Skin. The first
// Leather replaces the carried Skins, so it ends carrying one Leather per
// Skin it took.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionWorkInTannery : public ActionBase {
public:
    static constexpr float kAnimationDistance = 0.5f;
    static constexpr float kReach = 0.1f;
    static constexpr float kPoll = 2.0f;
    static constexpr float kUnit = 15.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;

private:
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 shelter,
                         engine::Vector3 tannery);
};

}  // namespace game
