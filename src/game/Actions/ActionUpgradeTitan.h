#pragma once
// What the two titan upgrades share: the player character walks to the
// restored temple, works there for two seconds ("Build") and reports the
// upgrade's state started (2 s) and ended. The action takes nothing: the
// game controller charges the sun stones and raises the level when it hears
// of the end, so an upgrade stopped before its end costs nothing.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"
#include "game/Core/CharacterState.h"

namespace game {

class ActionUpgradeTitan : public ActionBase {
public:
    static constexpr float kAnimationDistance = 0.5f;
    static constexpr float kReach = 0.1f;
    static constexpr float kDuration = 2.0f;

    explicit ActionUpgradeTitan(CharacterState state) : mState(state) {}

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;

    CharacterState state() const { return mState; }

private:
    engine::Routine Upgrade(Character& character, CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);

    CharacterState mState;
};

}  // namespace game
