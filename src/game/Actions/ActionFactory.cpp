/*
 * Ties character states to action classes and fills the action tables of workers, players and
 * monsters. Create is the one place where a state is matched to a class; the three table builders
 * go through the states and call it for those whose StateActions flag fits their kind. The objects
 * are held by unique_ptr, so two tables never share one, even for the same state. A slot is null
 * when the flag is off or when Create itself returns null.
 */
#include "game/Actions/ActionFactory.h"

#include <string>

#include "game/Actions/ActionAreaAttack.h"
#include "game/Actions/ActionAttack.h"
#include "game/Actions/ActionCelebrate.h"
#include "game/Actions/ActionClearPath.h"
#include "game/Actions/ActionCollectTreasure.h"
#include "game/Actions/ActionCollectWood.h"
#include "game/Actions/ActionConstructBuilding.h"
#include "game/Actions/ActionCraftObject.h"
#include "game/Actions/ActionDeath.h"
#include "game/Actions/ActionDepositResources.h"
#include "game/Actions/ActionEscape.h"
#include "game/Actions/ActionGotoExplore.h"
#include "game/Actions/ActionIdle.h"
#include "game/Actions/ActionOpenTempleGate.h"
#include "game/Actions/ActionPatrol.h"
#include "game/Actions/ActionHeal.h"
#include "game/Actions/ActionPlaceholder.h"
#include "game/Actions/ActionProduceSunStone.h"
#include "game/Actions/ActionRaid.h"
#include "game/Actions/ActionReleaseTitan.h"
#include "game/Actions/ActionReadScript.h"
#include "game/Actions/ActionRevive.h"
#include "game/Actions/ActionSayHello.h"
#include "game/Actions/ActionScared.h"
#include "game/Actions/ActionSearchPile.h"
#include "game/Actions/ActionSkinBeast.h"
#include "game/Actions/ActionSleep.h"
#include "game/Actions/ActionSteal.h"
#include "game/Actions/ActionTakeHit.h"
#include "game/Actions/ActionTalk.h"
#include "game/Actions/ActionUpgradeTitanArmor.h"
#include "game/Actions/ActionUpgradeTitanSword.h"
#include "game/Actions/ActionWakeUp.h"
#include "game/Actions/ActionWalkToPoint.h"
#include "game/Actions/ActionWorkInCoalMine.h"
#include "game/Actions/ActionWorkInFarm.h"
#include "game/Actions/ActionWorkInIronMine.h"
#include "game/Actions/ActionWorkInPasture.h"
#include "game/Actions/ActionWorkInSmelter.h"
#include "game/Actions/ActionWorkInTannery.h"

namespace game {

// Makes a new object on each call and gives the caller ownership. The result can be null, so test
// it before use.
std::unique_ptr<IAction> ActionFactory::Create(CharacterState state) {
    using S = CharacterState;
    // A state gets its own class through a case here. The case alone puts it in no table, though:
    // the worker, player and monster flags in StateActions decide which actors receive it.
    switch (state) {
        case S::Idle: return std::make_unique<ActionIdle>();
        case S::GotoPoint: return std::make_unique<ActionWalkToPoint>();
        case S::SayHello: return std::make_unique<ActionSayHello>();
        case S::Talking: return std::make_unique<ActionTalk>();
        case S::GatherWood: return std::make_unique<ActionCollectWood>();
        case S::WorkInFarm: return std::make_unique<ActionWorkInFarm>();
        case S::Guard: return std::make_unique<ActionPatrol>();
        case S::Sleep: return std::make_unique<ActionSleep>();
        case S::DepositResources: return std::make_unique<ActionDepositResources>();
        case S::ConstructBuilding: return std::make_unique<ActionConstructBuilding>();
        case S::Carfting: return std::make_unique<ActionCraftObject>();
        case S::Escape: return std::make_unique<ActionEscape>();
        case S::Wakeup: return std::make_unique<ActionWakeUp>();
        case S::WorkInIronMine: return std::make_unique<ActionWorkInIronMine>();
        case S::WorkInCoalMine: return std::make_unique<ActionWorkInCoalMine>();
        case S::Celebrate: return std::make_unique<ActionCelebrate>();
        case S::WorkInPasture: return std::make_unique<ActionWorkInPasture>();
        case S::WorkInTannery: return std::make_unique<ActionWorkInTannery>();
        case S::SkinBeast: return std::make_unique<ActionSkinBeast>();
        case S::WorkInSmelter: return std::make_unique<ActionWorkInSmelter>();
        case S::ClearPath: return std::make_unique<ActionClearPath>();
        case S::ScaredRun: return std::make_unique<ActionScared>();
        // State and class names do not always match: Guard runs ActionPatrol, ScaredRun runs
        // ActionScared and this state runs ActionProduceSunStone. Find a state's class through
        // this switch, not by its name.
        case S::WorkInCauldron: return std::make_unique<ActionProduceSunStone>();
        case S::TakeDamage: return std::make_unique<ActionTakeHit>();
        case S::Attack: return std::make_unique<ActionAttack>();
        case S::Steal: return std::make_unique<ActionSteal>();
        case S::Dead: return std::make_unique<ActionDeath>();
        // Falls through to Raid on purpose of the shared class: both states run ActionRaid, each
        // with an object of its own. The constructor is not told which of the two states it was
        // made for.
        case S::SendExplorers:
        case S::Raid: return std::make_unique<ActionRaid>();
        case S::AreaAttack: return std::make_unique<ActionAreaAttack>();
        case S::Heal: return std::make_unique<ActionHeal>();
        case S::Revive: return std::make_unique<ActionRevive>();
        case S::OpenTempleGate: return std::make_unique<ActionOpenTempleGate>();
        case S::RaiseTitan: return std::make_unique<ActionReleaseTitan>();
        case S::ImproveTitanSword: return std::make_unique<ActionUpgradeTitanSword>();
        case S::ImproveTitanArmor: return std::make_unique<ActionUpgradeTitanArmor>();
        case S::Exploration: return std::make_unique<ActionGotoExplore>();
        case S::OpenSack: return std::make_unique<ActionCollectTreasure>();
        case S::SearchPile: return std::make_unique<ActionSearchPile>();
        case S::ReadAncientScript: return std::make_unique<ActionReadScript>();
        // Returns at once and so bypasses the placeholder below. A table builder that asks for
        // this state stores the null, and the slot then looks the same as one whose flag is off.
        case S::SendScouts: return nullptr;
        // The cases above all return, so only a state without a case gets past the switch. The
        // placeholder made there receives the class name from StateActions and the state itself,
        // both for its log line.
        default: break;
    }
    // A state without an action of its own.
    return std::make_unique<ActionPlaceholder>(std::string(At(StateActions, state).actionClass), state);
}

ActionFactory::ActionTable ActionFactory::CreateWorkerActions() {
    ActionTable table;
    for (CharacterState state : AllMembers<CharacterState>()) {
        // Both tables are indexed by the same state, so each object lands in the slot of the state
        // it runs. Slots that fail the test keep their initial null.
        if (At(StateActions, state).worker) At(table, state) = Create(state);
    }
    // The table is moved out, not copied, as unique_ptr cannot be copied; the caller now owns the
    // objects.
    return table;
}

// Same pass as for workers, filtered by the player flag. A state flagged for both kinds gets a
// separate object in each table, which matters because actions keep data of their own actor, such
// as mCharacter.
ActionFactory::ActionTable ActionFactory::CreatePlayerActions() {
    ActionTable table;
    for (CharacterState state : AllMembers<CharacterState>()) {
        if (At(StateActions, state).player) At(table, state) = Create(state);
    }
    return table;
}

// Same pass again, filtered by the monster flag. A lookup for a state monsters do not have finds
// null.
ActionFactory::ActionTable ActionFactory::CreateMonsterActions() {
    ActionTable table;
    for (CharacterState state : AllMembers<CharacterState>()) {
        if (At(StateActions, state).monster) At(table, state) = Create(state);
    }
    return table;
}

}  // namespace game
