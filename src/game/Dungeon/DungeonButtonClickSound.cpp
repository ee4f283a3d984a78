/*
 * Counts every requested click, even a silent one, and plays the sound at this component's
 * position.
 */
#include "game/Dungeon/DungeonButtonClickSound.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Scene/GameObject.h"

namespace game {

void DungeonButtonClickSound::PlaySound() {
    ++mPlayed;
    if (!buttonClick.empty()) engine::AudioSystem::Get().PlayOneShot(buttonClick, transform().position());
}

}  // namespace game
