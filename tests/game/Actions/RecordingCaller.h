#pragma once
// Stands in for an actor's brain while an action is driven on its own: it
// records what the action reports (each start with its duration, each end,
// the exits and the game time of the last) and lists the targets a test
// gives it.

#include <vector>

#include "engine/Core/Time.h"
#include "game/Core/AIInterface.h"

namespace actortest {

class RecordingCaller : public game::AIInterface {
public:
    void OnSpawn(game::ICharacterManager*, game::Hunger, bool, float, float) override {}
    void TakeDamage(int) override {}
    void OnStateExit() override {
        ++exits;
        exitedAt = engine::Time::time();
    }
    bool IsAlive() const override { return true; }
    void ProcessStarted(game::CharacterState state, float duration) override { started.push_back({state, duration}); }
    void ProcessEnded(game::CharacterState state) override { ended.push_back(state); }
    std::vector<engine::GameObject*> GetAllTargets() override { return targets; }
    void RecieveCommand(game::CharacterState, engine::GameObject*) override {}
    int GetHealth() const override { return 100; }
    int GetMaxHealth() const override { return 100; }
    void AddHealth(int) override {}
    void ResetHealth() override {}
    void OnIdle() override {}

    struct Start {
        game::CharacterState state;
        float duration;
        friend bool operator==(const Start&, const Start&) = default;
    };
    int exits = 0;
    double exitedAt = 0.0;
    std::vector<Start> started;
    std::vector<game::CharacterState> ended;
    std::vector<engine::GameObject*> targets;
};

}  // namespace actortest
