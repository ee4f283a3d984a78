/*
 * Carries a single blow from approach to recovery as a routine on the attacker. OnStart turns the
 * attacker and freezes the numbers in a Blow; Strike then chases, swings, waits, hits and hands
 * back to the owner. Reach and CloseInStep are static and keep no state, so ActionAreaAttack can
 * use them for its own approach.
 */
#include "game/Actions/ActionAttack.h"

#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"

namespace game {
namespace {

// Half the collider's world width, so bounds from x 2 to 5 give 1.5; a body without a box counts
// as a point.
float HalfWidth(const engine::GameObject& body) {
    const engine::TriggerBox2D* box = body.GetComponent<engine::TriggerBox2D>();
    if (box == nullptr) return 0.0f;
    const engine::Rect bounds = box->WorldBounds();
    return (bounds.maxX - bounds.minX) * 0.5f;
}

}  // namespace

float ActionAttack::Reach(const Character& character, const CharacterItems& items, const engine::GameObject& target) {
    // A range of 1.0 with half-widths of 0.5 and 0.4 gives a reach of 1.9.
    return items.GetWeaponRange() + character.GetMyExtantsX() + HalfWidth(target);
}

const char* ActionAttack::AttackTrigger(const CharacterItems& items) {
    if (!items.GetHasWeapon()) return "Attack";
    // FlamingSword shares the spear's animation, not the steel sword's; items not named here use
    // the unarmed one.
    switch (items.GetWeapon()) {
        case Item::HuntingBow: return "RangedAttack";
        case Item::FlamingSword:
        case Item::WoodenSpear: return "SpearAttack";
        case Item::SteelSword:
        case Item::Sickle:
        case Item::IronAxe:
        case Item::Pickaxe: return "SwordAttack";
        default: return "Attack";
    }
}

bool ActionAttack::CloseInStep(Character& character, const TrackedObject& target, float reach) {
    const engine::GameObject* body = target.Get();
    if (body == nullptr || !body->activeInHierarchy()) return false;
    const engine::Vector3 goal = body->transform().position();
    // Standing exactly at reach counts as arrived, so no step is taken.
    if (ActionSteps::Distance(character, goal) <= reach) return false;
    character.RunTowards(goal);
    return true;
}

void ActionAttack::OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                           CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    if (!ActionSteps::IsActive(character) || target == nullptr) return;
    character.FlipToLookAtPoint(target->transform().position().x);
    const Blow blow{character.GetBaseDamage() + items.GetWeaponDamage(), Reach(character, items, *target),
                    character.GetAttackDuration(), character.GetAttackRecovery()};
    StartRun(character, Strike(character, items, audio, caller, TrackedObject(target), blow));
}

// Target and blow come by value, so the suspended routine keeps its own copies; the objects passed
// by reference must outlive the run.
engine::Routine ActionAttack::Strike(Character& character, CharacterItems& items, CharacterAudio& audio,
                                     AIInterface& caller, TrackedObject target, Blow blow) {
    if (const engine::GameObject* body = target.Get();
        body != nullptr && ActionSteps::Distance(character, body->transform().position()) > blow.reach) {
        audio.StartWalkSound();
        character.SetAnimation("Walk");
        while (CloseInStep(character, target, blow.reach)) co_await engine::NextFrame{};
    }
    audio.StopWalkSound();
    caller.ProcessStarted(CharacterState::Attack, blow.duration + blow.recovery);
    character.SetAnimation(AttackTrigger(items));
    audio.PlayAttackSound();
    co_await engine::WaitForSeconds{blow.duration};
    // Looked up again after the wait because the target may have gone during the swing; the
    // attacker then simply recovers.
    if (engine::GameObject* body = target.Get()) {
        if (AIInterface* victim = body->GetComponent<AIInterface>()) victim->TakeDamage(blow.damage);
    }
    co_await engine::WaitForSeconds{blow.recovery};
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
