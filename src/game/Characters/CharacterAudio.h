#pragma once
// An actor's one-shot sounds. Each Play call plays the event of one field
// (set per actor template) as a one-shot at the actor's current position;
// the mixer pans and fades it by its distance from the camera and limits how
// many of one event sound at once. An empty field plays nothing. The walk
// sound calls play nothing: forty actors' footsteps would only blur the
// village's sound, and the actions still mark where walking starts and stops.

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
    void Play(const std::string& eventPath);
};

}  // namespace game
