#pragma once
// The state of any actor, and at the same time the command that managers and
// the player give to actors. Every actor owns one action object per state;
// StateActions tells which action class runs each state and which kinds of
// actor (worker and visitor, player character, monster) have it in their
// table. A state without an action for a kind is never entered by that kind.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class CharacterState : std::int32_t {
    Idle = 0,
    GotoPoint = 1,
    SayHello = 2,
    Talking = 3,
    GatherWood = 4,
    WorkInFarm = 5,
    Guard = 6,
    TakeDamage = 7,
    Attack = 8,
    Steal = 9,
    Sleep = 10,
    DepositResources = 11,
    ConstructBuilding = 12,
    Carfting = 13,
    Escape = 14,
    Wakeup = 15,
    Dead = 16,
    SendExplorers = 17,
    WorkInIronMine = 18,
    WorkInCoalMine = 19,
    Celebrate = 20,
    WorkInPasture = 21,
    WorkInTannery = 22,
    SkinBeast = 23,
    WorkInSmelter = 24,
    ClearPath = 25,
    Exploration = 26,
    SendScouts = 27,
    Raid = 28,
    OpenSack = 29,
    SearchPile = 30,
    AreaAttack = 31,
    ScaredRun = 32,
    Heal = 33,
    Revive = 34,
    ReadAncientScript = 35,
    OpenTempleGate = 36,
    WorkInCauldron = 37,
    RaiseTitan = 38,
    ImproveTitanSword = 39,
    ImproveTitanArmor = 40,
};

template <>
struct EnumTraits<CharacterState> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 41> kNames{
        "Idle", "GotoPoint", "SayHello", "Talking", "GatherWood", "WorkInFarm", "Guard",
        "TakeDamage", "Attack", "Steal", "Sleep", "DepositResources", "ConstructBuilding",
        "Carfting", "Escape", "Wakeup", "Dead", "SendExplorers", "WorkInIronMine", "WorkInCoalMine",
        "Celebrate", "WorkInPasture", "WorkInTannery", "SkinBeast", "WorkInSmelter", "ClearPath",
        "Exploration", "SendScouts", "Raid", "OpenSack", "SearchPile", "AreaAttack", "ScaredRun",
        "Heal", "Revive", "ReadAncientScript", "OpenTempleGate", "WorkInCauldron", "RaiseTitan",
        "ImproveTitanSword", "ImproveTitanArmor"};
};

struct StateAction {
    std::string_view actionClass;  // empty: no actor runs this state
    bool worker;
    bool player;
    bool monster;
};

// Shared by two states: SendExplorers and Raid both run ActionRaid.
inline constexpr PerMember<CharacterState, StateAction> StateActions{{
    {"ActionIdle", true, true, true},  // Idle
    {"ActionWalkToPoint", true, true, true},  // GotoPoint
    {"ActionSayHello", true, true, true},  // SayHello
    {"ActionTalk", true, true, true},  // Talking
    {"ActionCollectWood", true, true, true},  // GatherWood
    {"ActionWorkInFarm", true, true, true},  // WorkInFarm
    {"ActionPatrol", true, true, true},  // Guard
    {"ActionTakeHit", true, true, true},  // TakeDamage
    {"ActionAttack", true, true, true},  // Attack
    {"ActionSteal", true, true, true},  // Steal
    {"ActionSleep", true, true, true},  // Sleep
    {"ActionDepositResources", true, true, true},  // DepositResources
    {"ActionConstructBuilding", true, true, true},  // ConstructBuilding
    {"ActionCraftObject", true, true, true},  // Carfting
    {"ActionEscape", true, true, true},  // Escape
    {"ActionWakeUp", true, true, true},  // Wakeup
    {"ActionDeath", true, true, true},  // Dead
    {"ActionRaid", true, true, true},  // SendExplorers
    {"ActionWorkInIronMine", true, true, true},  // WorkInIronMine
    {"ActionWorkInCoalMine", true, true, true},  // WorkInCoalMine
    {"ActionCelebrate", true, true, true},  // Celebrate
    {"ActionWorkInPasture", true, true, true},  // WorkInPasture
    {"ActionWorkInTannery", true, true, true},  // WorkInTannery
    {"ActionSkinBeast", false, true, false},  // SkinBeast
    {"ActionWorkInSmelter", true, true, true},  // WorkInSmelter
    {"ActionClearPath", false, true, false},  // ClearPath
    {"ActionGotoExplore", true, true, true},  // Exploration
    {"", false, false, false},  // SendScouts
    {"ActionRaid", true, false, false},  // Raid
    {"ActionCollectTreasure", true, true, true},  // OpenSack
    {"ActionSearchPile", true, true, true},  // SearchPile
    {"ActionAreaAttack", true, true, true},  // AreaAttack
    {"ActionScared", true, true, true},  // ScaredRun
    {"ActionHeal", true, true, true},  // Heal
    {"ActionRevive", true, true, true},  // Revive
    {"ActionReadScript", true, true, true},  // ReadAncientScript
    {"ActionOpenTempleGate", true, true, true},  // OpenTempleGate
    {"ActionProduceSunStone", true, true, true},  // WorkInCauldron
    {"ActionReleaseTitan", false, true, false},  // RaiseTitan
    {"ActionUpgradeTitanSword", false, true, false},  // ImproveTitanSword
    {"ActionUpgradeTitanArmor", false, true, false},  // ImproveTitanArmor
}};

}  // namespace game
