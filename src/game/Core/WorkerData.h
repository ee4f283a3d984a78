#pragma once
// One saved worker: who it is, its needs, where it stood, what it holds in each
// slot and which outfit it wears. slotItems is meaningful only where
// hasSlotItems is set.

#include <string>

#include "game/Core/Energy.h"
#include "game/Core/Hunger.h"
#include "game/Core/Item.h"
#include "game/Core/ItemSlot.h"
#include "game/Core/Job.h"
#include "game/Core/Traits.h"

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
