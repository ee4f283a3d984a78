#pragma once
// One visiting stranger: the day at whose dawn it arrives, its three messages
// (arrival, dialogue, reward) and the item it leaves for food.

#include "game/Core/MessageNames.h"
#include "game/Core/Item.h"

namespace game {

struct NPCData {
    int dayOfSpawn = 0;
    MessageNames arrivalMessage = MessageNames::WandererArrived;
    MessageNames dialogueMessage = MessageNames::WandererArrived;
    MessageNames rewardMessage = MessageNames::WandererArrived;
    Item rewardItem = Item::Torch;
};

}  // namespace game
