#pragma once
// One saved worker: who it is, its needs, where it stood, what it holds in each
// slot and which outfit it wears. slotItems is meaningful only where
// hasSlotItems is set.

#include <string>

#include "game/World/Energy.h"
#include "game/World/Hunger.h"
#include "game/World/Item.h"
#include "game/World/ItemSlot.h"
#include "game/World/Job.h"
#include "game/World/Traits.h"

namespace game {

struct WorkerData {
    std::string mName;
    Job mJob = Job::Wanderer;
    Hunger mHunger = Hunger::WellFed;
    Energy mEnergy = Energy::WellRested;
    Traits mTrait = Traits::Honest;
    float xPos = 0.0f;
    float yPos = 0.0f;
    PerMember<ItemSlot, bool> hasSlotItems{};
    PerMember<ItemSlot, Item> slotItems{};
    int mHatIndex = 0;
    int mBodyIndex = 0;
    int mShoulderIndex = 0;

    friend bool operator==(const WorkerData&, const WorkerData&) = default;
};

}  // namespace game
