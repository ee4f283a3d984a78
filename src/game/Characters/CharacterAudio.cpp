/*
 * Counts every request under its path before the empty check, so silent requests are counted too.
 */
#include "game/Characters/CharacterAudio.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Scene/Transform.h"

namespace game {

void CharacterAudio::Play(const std::string& eventPath) {
    ++playedEvents[eventPath];
    if (!eventPath.empty()) engine::AudioSystem::Get().PlayOneShot(eventPath, transform().position());
}

}  // namespace game
