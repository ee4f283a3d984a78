/*
 * Drives both sides of a healing: the healer's walk and wait, and the patient's state through its
 * AIInterface. Tend keeps the patient as a TrackedObject and looks it up again after each
 * suspension, since it may be destroyed between frames. The Revive command goes out before the
 * walk, and OnIdle releases the patient once the healing loop is over.
 */
#include "game/Actions/ActionHeal.h"

#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {
namespace {

// Asked anew at every step: a patient destroyed meanwhile reads as none.
AIInterface* BrainOf(const TrackedObject& patient) {
    engine::GameObject* body = patient.Get();
    // Null covers two cases: the body is gone, or it has no AIInterface.
    return body != nullptr ? body->GetComponent<AIInterface>() : nullptr;
}

}  // namespace

void ActionHeal::OnStart(engine::GameObject* target, Character& character, CharacterItems& /*items*/,
                         CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    if (!ActionSteps::IsActive(character) || target == nullptr) return;
    StartRun(character, Tend(character, audio, caller, TrackedObject(target)));
}

engine::Routine ActionHeal::Tend(Character& character, CharacterAudio& audio, AIInterface& caller,
                                 TrackedObject patient) {
    if (AIInterface* brain = BrainOf(patient)) brain->RecieveCommand(CharacterState::Revive, &character.gameObject());
    engine::GameObject* body = patient.Get();
    if (body != nullptr) character.FlipToLookAtPoint(body->transform().position().x);
    float healTime = 0.0f;
    if (const AIInterface* brain = BrainOf(patient)) {
        // With 7 of 10 health points this gives 3 * 0.1 = 0.3 s. It is measured before the walk,
        // so later damage changes the real time but not the report.
        healTime = static_cast<float>(brain->GetMaxHealth() - brain->GetHealth()) * kSecondsPerPoint;
    }
    // The raw body pointer is used only up to the first co_await; from then on the loop asks the
    // tracked patient.
    if (body != nullptr && ActionSteps::Distance(character, body->transform().position()) > kReach) {
        audio.StartWalkSound();
        character.SetAnimation("Walk");
        while (const engine::GameObject* followed = patient.Get()) {
            if (!ActionSteps::WalkStep(character, followed->transform().position(), kReach)) break;
            co_await engine::NextFrame{};
        }
    }
    audio.StopWalkSound();
    caller.ProcessStarted(CharacterState::Heal, healTime);
    character.SetAnimation("Idle");
    if (BrainOf(patient) != nullptr) {
        // Health is tested before each point, so a whole patient gets none and damage taken
        // meanwhile prolongs the loop.
        for (;;) {
            AIInterface* brain = BrainOf(patient);
            if (brain == nullptr || brain->GetHealth() >= brain->GetMaxHealth()) break;
            brain->AddHealth(1);
            co_await engine::WaitForSeconds{kSecondsPerPoint};
        }
        // Looked up again because the loop also ends when the patient has vanished.
        if (AIInterface* brain = BrainOf(patient)) {
            brain->ResetHealth();
            brain->OnIdle();  // the patient leaves Revive
        }
    }
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
