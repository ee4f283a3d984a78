/*
 * Makes a character visible again after a random delay. OnStart begins the run only for an active
 * character; WakeUp then waits, shows it, sets it idle and leaves the state. OnExit cancels a
 * pending wait.
 */
#include "game/Actions/ActionWakeUp.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionWakeUp::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                           CharacterResources& /*resources*/, CharacterAudio& /*audio*/, AIInterface& caller) {
    mCharacter = &character;
    if (!ActionSteps::IsActive(character)) return;
    StartRun(character, WakeUp(character, caller));
}

engine::Routine ActionWakeUp::WakeUp(Character& character, AIInterface& caller) {
    co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 1.0f)};
    character.Show();
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

void ActionWakeUp::OnExit() {
    StopRun();
    // Leaving during the delay skips the Show in WakeUp, so the character is made visible here.
    if (mCharacter != nullptr) mCharacter->Show();
}

}  // namespace game
