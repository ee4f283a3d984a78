#include "game/Characters/EnemyAI.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Audio/CharacterAudio.h"

namespace game {

Resource EnemyAI::GetLoot() const {
    if (CharacterAudio* audio = gameObject().GetComponent<CharacterAudio>()) audio->PlayLootSound();
    return engine::Random::Range(0, 100) > 40 ? commonLoot : rareLoot;
}

}  // namespace game
