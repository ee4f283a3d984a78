// The visiting strangers in a small village: who comes on which dawn with
// what, the talk and the food through the task panel, and the stranger who
// goes back hungry at dusk.

#include <gtest/gtest.h>

#include "game/Characters/AI.h"
#include "game/Characters/NPCManager.h"
#include "game/Characters/VillageLifeTestScene.h"

namespace game {
namespace {

using villagetest::VillageLifeTest;

class VisitorsTest : public VillageLifeTest {
protected:
    VisitorsTest() {
        visitors = &Add<NPCManager>("Strangers");
        visitors->villagerTemplate = workers->villagerTemplate;
        visitors->spawnPoint = &Point("StrangerSpawnPoint", kWandererSpawn);
        visitors->leftEdge = &Point("StrangerLeftEdge", kLeftEdge);
        for (Item item : AllMembers<Item>()) At(items->ItemsData, item).slotTaken = ItemSlot::RightHand;
        for (const actortest::TestItem& entry : actortest::kTestItems) {
            At(items->ItemsData, entry.item).slotTaken = entry.slot;
        }
    }

    // The dawn of that day; answers the stranger it brought, if any.
    AI* DawnOfDay(int day) {
        slot->gameDays = day;
        PhaseChange(DayPhase::Dawn);
        return visitors->GetStranger();
    }
    // A stranger of day 2 who has greeted and waits.
    AI& WaitingStranger() {
        AI* stranger = DawnOfDay(2);
        EXPECT_NE(stranger, nullptr);
        EXPECT_GE(RunUntil([&] { return visitors->isNPCWaiting; }, 30.0), 0.0);
        return *stranger;
    }
    bool Offered(Tasks task) const { return At(slot->taskButtonAvailable, task); }
    bool Told(MessageNames message) const {
        const std::vector<MessageNames> told = VillageLifeTest::Told();
        return std::find(told.begin(), told.end(), message) != told.end();
    }

    NPCManager* visitors = nullptr;
};

TEST_F(VisitorsTest, SixStrangersComeOnTheirDaysWithTheirItems) {
    struct Visit {
        int day;
        Item item;
        MessageNames arrival, dialogue, reward;
    };
    using M = MessageNames;
    const Visit schedule[] = {
        {2, Item::Cart, M::CartNPCArrival, M::CartNPCDialogue, M::CartNPCReward},
        {8, Item::WoodenSpear, M::BowNPCArrival, M::BowNPCDialogue, M::BowNPCReward},
        {15, Item::IronArmor, M::ArmorNPCArrival, M::ArmorNPCDialogue, M::ArmorNPCReward},
        {21, Item::SteelSword, M::SteelSwordNPCArrival, M::SteelSwordNPCDialogue, M::SteelSwordNPCReward},
        {27, Item::Pickaxe, M::PickaxeNPCArrival, M::PickaxeNPCDialogue, M::PickaxeNPCReward},
        {35, Item::FlamingSword, M::FlamingSwordNPCArrival, M::FlamingSwordNPCDialogue, M::FlamingSwordNPCReward},
    };
    ASSERT_EQ(visitors->NPCDataList.size(), std::size(schedule));
    for (std::size_t i = 0; i < std::size(schedule); ++i) {
        const NPCData& entry = visitors->NPCDataList[i];
        EXPECT_EQ(entry.dayOfSpawn, schedule[i].day);
        EXPECT_EQ(entry.rewardItem, schedule[i].item);
        EXPECT_EQ(entry.arrivalMessage, schedule[i].arrival);
        EXPECT_EQ(entry.dialogueMessage, schedule[i].dialogue);
        EXPECT_EQ(entry.rewardMessage, schedule[i].reward);
    }
    for (const Visit& visit : schedule) {
        AI* stranger = DawnOfDay(visit.day);
        ASSERT_NE(stranger, nullptr) << visit.day;
        EXPECT_TRUE(stranger->HasItemInSlot(visit.item, At(items->ItemsData, visit.item).slotTaken)) << visit.day;
        EXPECT_FALSE(std::find(workers->workersList.begin(), workers->workersList.end(), stranger) !=
                     workers->workersList.end());
        visitors->OnActorDeath(&stranger->gameObject());  // gone before the next visit
        Frames(1);
        EXPECT_EQ(DawnOfDay(visit.day + 1), nullptr) << "the day after " << visit.day;
    }
}

TEST_F(VisitorsTest, TheCartStrangerGreetsTheFireAndWaitsToBeTalkedTo) {
    AI& stranger = WaitingStranger();
    EXPECT_EQ(stranger.GetCurrentState(), CharacterState::SayHello);
    EXPECT_LT(std::abs(X(stranger)), 4.5f);  // by the fire
    EXPECT_TRUE(Told(MessageNames::CartNPCArrival));
    EXPECT_TRUE(Offered(Tasks::TalkToStranger));
    EXPECT_FALSE(Offered(Tasks::GiveFood));
    EXPECT_EQ(visitors->GetNPC(), &stranger.gameObject());
}

// The talk, then five food (exactly what the store holds): the cart stays,
// the stranger goes and is counted.
TEST_F(VisitorsTest, AFedStrangerLeavesItsCartAndGoes) {
    AI& stranger = WaitingStranger();
    tasks->OnTaskButtonClicked(Tasks::TalkToStranger);
    ASSERT_GE(RunUntil([&] { return Offered(Tasks::GiveFood); }, 30.0), 0.0);
    EXPECT_TRUE(Told(MessageNames::CartNPCDialogue));
    EXPECT_FALSE(Offered(Tasks::TalkToStranger));
    SetStock(Resource::Food, 5);
    tasks->OnTaskButtonClicked(Tasks::GiveFood);
    EXPECT_EQ(Stock(Resource::Food), 0);
    EXPECT_EQ(items->GetQuantity(Item::Cart), 1);
    EXPECT_FALSE(stranger.HasItemInSlot(ItemSlot::CarryItem));
    EXPECT_EQ(slot->strangersHelped, 1);
    EXPECT_TRUE(Told(MessageNames::CartNPCReward));
    EXPECT_FALSE(Offered(Tasks::GiveFood));
    EXPECT_EQ(stranger.GetCurrentState(), CharacterState::Escape);
    ASSERT_GE(RunUntil([&] { return visitors->GetStranger() == nullptr; }, 60.0), 0.0);
    // Fed once: a second helping reaches nobody.
    SetStock(Resource::Food, 5);
    visitors->GiveFood();
    EXPECT_EQ(Stock(Resource::Food), 5);
    EXPECT_EQ(slot->strangersHelped, 1);
}

TEST_F(VisitorsTest, AStrangerStillWaitingAtDuskGoesBackHungryWithItsCart) {
    for (bool talked : {false, true}) {
        SCOPED_TRACE(talked ? "after the talk" : "before the talk");
        AI& stranger = WaitingStranger();
        if (talked) {
            tasks->OnTaskButtonClicked(Tasks::TalkToStranger);
            ASSERT_GE(RunUntil([&] { return Offered(Tasks::GiveFood); }, 30.0), 0.0);
        }
        PhaseChange(DayPhase::Dusk);
        EXPECT_TRUE(Told(MessageNames::NPCGoesBackHungry));
        EXPECT_FALSE(Offered(Tasks::TalkToStranger));
        EXPECT_FALSE(Offered(Tasks::GiveFood));
        EXPECT_FALSE(visitors->isNPCWaiting);
        EXPECT_EQ(stranger.GetCurrentState(), CharacterState::Escape);
        EXPECT_TRUE(stranger.HasItemInSlot(Item::Cart, ItemSlot::CarryItem));
        ASSERT_GE(RunUntil([&] { return visitors->GetStranger() == nullptr; }, 60.0), 0.0);
        EXPECT_EQ(items->GetQuantity(Item::Cart), 0);
        EXPECT_EQ(slot->strangersHelped, 0);
    }
}

// A stranger who is still on its way at dusk goes back as well, instead of
// greeting in the dark and staying on.
TEST_F(VisitorsTest, AStrangerStillOnItsWayAtDuskGoesBackToo) {
    AI* stranger = DawnOfDay(2);
    ASSERT_NE(stranger, nullptr);
    RunFor(5.0);  // a few steps in from the edge
    ASSERT_FALSE(visitors->isNPCWaiting);
    PhaseChange(DayPhase::Dusk);
    EXPECT_TRUE(Told(MessageNames::NPCGoesBackHungry));
    EXPECT_EQ(stranger->GetCurrentState(), CharacterState::Escape);
    // Stopped on its way (a scare that has passed), it sets off again.
    stranger->ChangeState(CharacterState::Idle, nullptr);
    Frames(1);
    EXPECT_EQ(stranger->GetCurrentState(), CharacterState::Escape);
    ASSERT_GE(RunUntil([&] { return visitors->GetStranger() == nullptr; }, 60.0), 0.0);
    EXPECT_FALSE(visitors->isNPCWaiting);
    EXPECT_FALSE(Offered(Tasks::TalkToStranger));
}

}  // namespace
}  // namespace game
