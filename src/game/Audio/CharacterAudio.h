#pragma once
// An actor's one-shot sounds. Each Play call names the event of one field
// (set per actor template) to be played at the actor's position. For now the
// calls are counted by event path and nothing is heard; the audio middleware
// arrives later and plays them. The walk sound calls play nothing by design.

#include <map>
#include <string>

#include "engine/Scene/Component.h"

namespace game {

class CharacterAudio : public engine::Component {
public:
    // Event paths (template values).
    std::string hit;
    std::string attack;
    std::string attack2Sound;
    std::string cheer;
    std::string attractAttention;
    std::string loot;
    std::string jobChange;

    void PlayHitSound() { Play(hit); }
    void PlayAttackSound() { Play(attack); }
    void PlayAreaAttackSound() { Play(attack2Sound); }
    void PlayLootSound() { Play(loot); }
    void PlayHelloSound() { Play(attractAttention); }
    void PlayCheerSound() { Play(cheer); }
    void PlayChangeJobSound() { Play(jobChange); }
    void StartWalkSound() {}
    void StopWalkSound() {}

    // How often each event has been asked for.
    std::map<std::string, int> playedEvents;

private:
    void Play(const std::string& eventPath) { ++playedEvents[eventPath]; }
};

}  // namespace game
