// A worker's equipment: the four slots of the detail view, the choice of
// items for one slot with their store counts, exchanging and taking off.

#include <gtest/gtest.h>

#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/WorkersTabTestScene.h"

namespace workerstest {
namespace {

using game::Building;

class WorkerEquipmentTest : public WorkersTabTest {
protected:
    // Opens the worker's detail view from the overview, as a player would.
    void OpenDetail(Job job) {
        Frames(1);
        Press("JobTypes/" + std::string(game::EnumName(job)));
        Press("WorkerList/0");
        ASSERT_EQ(panel->currentState, States::WorkerMenu);
    }
    void OpenSlot(Job job, ItemSlot slot) {
        OpenDetail(job);
        Press("Slots/" + std::string(game::EnumName(slot)));
        ASSERT_EQ(panel->currentState, States::UpgradeItems);
    }
    static std::string SlotPath(ItemSlot slot) { return "Slots/" + std::string(game::EnumName(slot)); }
    static std::string ItemPath(Item item) { return "Equipment/" + std::string(game::EnumName(item)); }
};

TEST_F(WorkerEquipmentTest, DetailViewOffersTheSlotsWhereThereIsSomethingToDo) {
    Built(Building::Workshop);
    items->AddItem(Item::Shield, 1);
    Worker(Job::Guard, "Raru", {Item::WoodenSpear, Item::IronArmor});
    OpenDetail(Job::Guard);

    struct Expected {
        ItemSlot slot;
        const char* text;
        bool pressable;
    };
    const Expected expected[] = {
        {ItemSlot::RightHand, "RightHand\nWoodenSpear", false},  // the guard's own spear stays with the job
        {ItemSlot::LeftHand, "LeftHand\n", true},                 // empty, and a shield is in store
        {ItemSlot::CarryItem, "CarryItem\n", false},              // guards carry nothing
        {ItemSlot::Armor, "Armor\nIronArmor", true},              // worn: it can be changed
    };
    for (const Expected& slot : expected) {
        EXPECT_EQ(Text(SlotPath(slot.slot)), slot.text) << game::EnumName(slot.slot);
        EXPECT_EQ(Pressable(SlotPath(slot.slot)), slot.pressable) << game::EnumName(slot.slot);
    }

    // Without a shield in store the empty hand has nothing to offer.
    items->TryRemoveItem(Item::Shield, 1);
    game::HudUI::OnBack.Raise();
    Press("WorkerList/0");
    EXPECT_FALSE(Pressable(SlotPath(ItemSlot::LeftHand)));
}

TEST_F(WorkerEquipmentTest, ChoiceListsWhatTheJobCanUseThereThatWasMadeOrCanBeMade) {
    // Nothing is built beyond the fire: only items seen before can be listed.
    items->AddItem(Item::SteelSword, 1);
    items->AddItem(Item::IronAxe, 1);
    items->AddItem(Item::WoodenSpear, 5);
    items->TryRemoveItem(Item::WoodenSpear, 5);  // seen before, none left
    items->AddItem(Item::HuntingBow, 9);         // a ranged weapon: not for a warrior's sword hand
    items->AddItem(Item::Shield, 4);             // the left hand's
    Worker(Job::Warrior, "Muan", {Item::IronArmor, Item::SteelSword});
    OpenSlot(Job::Warrior, ItemSlot::RightHand);

    struct Expected {
        Item item;
        bool listed;
        bool pressable;
        const char* text;
    };
    const Expected expected[] = {
        {Item::SteelSword, true, false, "SteelSword \n(1)"},  // worn there already
        {Item::IronAxe, true, true, "IronAxe \n(1)"},         // an axe serves as a melee weapon
        {Item::WoodenSpear, true, false, "WoodenSpear \n(0)"},  // seen before, none in store
        {Item::HuntingBow, false, false, ""},
        {Item::Shield, false, false, ""},
        {Item::FlamingSword, false, false, ""},  // never made, and its forge is not built
    };
    for (const Expected& entry : expected) {
        EXPECT_EQ(Shown(ItemPath(entry.item)), entry.listed) << game::EnumName(entry.item);
        if (!entry.listed) continue;
        EXPECT_EQ(Pressable(ItemPath(entry.item)), entry.pressable) << game::EnumName(entry.item);
        EXPECT_EQ(Text(ItemPath(entry.item)), entry.text) << game::EnumName(entry.item);
    }
    // Once its forge stands the flaming sword can be made, so it is listed (with none in store).
    Built(Building::SolarForge);
    game::BuildingsManager::OnBuildingComplete.Raise();
    EXPECT_TRUE(Shown(ItemPath(Item::FlamingSword)));
    EXPECT_FALSE(Pressable(ItemPath(Item::FlamingSword)));
}

TEST_F(WorkerEquipmentTest, ExchangingForABetterItemLeavesTheStoreOneUpAndOneDown) {
    struct Exchange {
        Job job;
        std::vector<Item> worn;
        Item old;
        Item better;
    };
    const Exchange exchanges[] = {
        {Job::Warrior, {Item::IronArmor, Item::IronAxe}, Item::IronAxe, Item::SteelSword},
        {Job::WoodGatherer, {Item::LeatherBag}, Item::LeatherBag, Item::Cart},
        {Job::Guard, {Item::WoodenSpear, Item::IronArmor}, Item::IronArmor, Item::SteelArmor},
    };
    for (const Exchange& exchange : exchanges) {
        SCOPED_TRACE(game::EnumName(exchange.job));
        items->AddItem(exchange.old, 2);
        items->AddItem(exchange.better, 3);
        // Each exchange has a job of its own, so its worker is the first of that job's list.
        game::AI& worker = Worker(exchange.job, "Zeok", exchange.worn);
        panel->Show();
        OpenSlot(exchange.job, SlotOf(exchange.old));
        Press(ItemPath(exchange.better));

        EXPECT_EQ(items->GetQuantity(exchange.old), 3);
        EXPECT_EQ(items->GetQuantity(exchange.better), 2);
        EXPECT_TRUE(worker.HasItemInSlot(exchange.better, SlotOf(exchange.old)));
        EXPECT_EQ(panel->currentState, States::WorkerMenu);
        EXPECT_EQ(Text(SlotPath(SlotOf(exchange.old))),
                  std::string(game::EnumName(SlotOf(exchange.old))) + "\n" + std::string(game::EnumName(exchange.better)));
    }
}

TEST_F(WorkerEquipmentTest, UnequipIsOfferedOnlyForAFilledSlotAndPutsTheItemBack) {
    Built(Building::Workshop);
    items->AddItem(Item::Shield, 1);
    game::AI& guard = Worker(Job::Guard, "Raru", {Item::WoodenSpear, Item::IronArmor});
    OpenSlot(Job::Guard, ItemSlot::LeftHand);
    EXPECT_TRUE(Shown(ItemPath(Item::Shield)));
    EXPECT_FALSE(Shown("Equipment/Unequip"));
    // The action button has nothing to take off here.
    game::HudUI::OnAction.Raise();
    EXPECT_EQ(panel->currentState, States::UpgradeItems);

    Press("Back");
    Press(SlotPath(ItemSlot::Armor));
    ASSERT_TRUE(Shown("Equipment/Unequip"));
    Press("Equipment/Unequip");
    EXPECT_FALSE(guard.HasItemInSlot(ItemSlot::Armor));
    EXPECT_EQ(items->GetQuantity(Item::IronArmor), 1);
    EXPECT_EQ(panel->currentState, States::WorkerMenu);

    // Now the armour is in store, the gamepad's action takes the new one off again.
    Press(SlotPath(ItemSlot::Armor));
    Press(ItemPath(Item::IronArmor));
    EXPECT_EQ(items->GetQuantity(Item::IronArmor), 0);
    Press(SlotPath(ItemSlot::Armor));
    game::HudUI::OnAction.Raise();
    EXPECT_EQ(items->GetQuantity(Item::IronArmor), 1);
    EXPECT_EQ(panel->currentState, States::WorkerMenu);
}

}  // namespace
}  // namespace workerstest
