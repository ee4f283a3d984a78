#pragma once
// One job's rules, authored in data/jobs.json: who may take it, what it needs,
// what its workers do at work and in which phases, and which kind of item each
// slot accepts.

#include "game/Core/Building.h"
#include "game/Core/CharacterState.h"
#include "game/Core/DayPhase.h"
#include "game/Core/Item.h"
#include "game/Core/ItemType.h"
#include "game/Core/Job.h"
#include "game/Core/JobRequirement.h"
#include "game/Core/Resource.h"

namespace game {

struct JobData {
    Job upgradeFrom = Job::Wanderer;  // Wanderer: any worker may take the job
    Building requiredBuilding = Building::Hearthglow;
    CharacterState defaultAction = CharacterState::Idle;
    JobRequirement requiresItem = JobRequirement::None;
    Item requiredItem = Item::Torch;
    Resource requiredResource = Resource::Wood;
    bool hasRightHandItem = false;
    ItemType rightHandItem = ItemType::Torch;
    bool hasLeftHandItem = false;
    ItemType leftHandItem = ItemType::Torch;
    bool hasCarryItem = false;
    ItemType carryItem = ItemType::Torch;
    bool hasArmorItem = false;
    ItemType armorItem = ItemType::Torch;
    PerMember<DayPhase, bool> canWork{};
};

}  // namespace game
