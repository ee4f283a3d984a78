// The crafting panel: which items have an entry, the title with the number
// in store, and the timer that makes an ordered item whether the tab is
// open or closed.

#include "game/UI/Village/ItemButton.h"
#include "game/UI/Village/PanelTestSupport.h"

namespace game {
namespace {

using paneltest::PanelTest;

class ItemUITest : public PanelTest {
protected:
    ItemButton& Entry(Item item) { return *At(crafting->CraftButtons, item); }
    bool Pressable(Item item) { return Shown(Entry(item)) && ButtonOf(Entry(item)).interactable(); }
    int Badges() {
        return static_cast<int>(std::count(hud->tabNotifications.begin(), hud->tabNotifications.end(),
                                            BottomUIState::Crafting));
    }
    float CraftingTime(Item item) { return At(items->ItemsData, item).craftBaseDuration; }
};

TEST_F(ItemUITest, AnItemHasAnEntryOnceItsWorkshopStandsWithABadgeWhenAffordable) {
    Open(BottomUIState::Crafting);
    Stock(Resource::Wood, 50);
    EXPECT_FALSE(Shown(Entry(Item::Torch)));
    Open(BottomUIState::Tasks);
    const int before = Badges();
    buildings->BuildComplete(Building::Workshop);
    Open(BottomUIState::Crafting);
    ASSERT_TRUE(Shown(Entry(Item::Torch)));
    EXPECT_TRUE(Pressable(Item::Torch));
    EXPECT_EQ(Badges(), before + 1);
    EXPECT_FALSE(Shown(Entry(Item::Sickle)));  // its forge is not built

    items->AddItem(Item::Torch, 3);
    EXPECT_EQ(Entry(Item::Torch).titleText->text(), "Torch(3)");
    EXPECT_EQ(Entry(Item::Torch).resourcesText->text(),
              "Wood 50/" + std::to_string(At(items->ItemsData, Item::Torch).quantity1));
}

TEST_F(ItemUITest, AnOrderedItemIsMadeOnTimeWhileTheTabIsClosed) {
    buildings->BuildComplete(Building::Workshop);
    Stock(Resource::Wood, 50);
    Open(BottomUIState::Crafting);
    ItemButton& torch = Entry(Item::Torch);
    ButtonOf(torch).onClick.Raise();
    EXPECT_LT(resources->GetResourceQuantity(Resource::Wood), 50);  // paid at once
    EXPECT_TRUE(BarShown(torch.progressBar));
    EXPECT_FALSE(Pressable(Item::Torch));
    Stock(Resource::Wood, 60);  // a refresh leaves the entry greyed while it is made
    EXPECT_FALSE(Pressable(Item::Torch));

    Open(BottomUIState::Tasks);
    Seconds(CraftingTime(Item::Torch) * 0.5f);
    Open(BottomUIState::Crafting);  // reopened midway: the bar is hidden, the timer runs on
    EXPECT_FALSE(BarShown(torch.progressBar));
    Open(BottomUIState::Tasks);
    EXPECT_EQ(items->GetQuantity(Item::Torch), 0);
    Seconds(CraftingTime(Item::Torch) * 0.5f + 0.1f);
    EXPECT_EQ(items->GetQuantity(Item::Torch), 1);
    EXPECT_FALSE(torch.isCrafting);
    EXPECT_TRUE(ButtonOf(torch).interactable());
    EXPECT_EQ(torch.titleText->text(), "Torch(1)");
}

// One order, one payment, one item: an order for an item already being made
// (the console once gave three in a row) and one the stock cannot pay are
// refused whole, and the panel's own question agrees.
TEST_F(ItemUITest, AnItemBeingMadeIsNotOrderedOrPaidAgain) {
    buildings->BuildComplete(Building::Workshop);
    hud->UnlockBottomMenu(BottomUIState::Crafting, true);
    Stock(Resource::Wood, 50);
    const int cost = At(items->ItemsData, Item::Cart).quantity1;
    EXPECT_TRUE(crafting->IsItemPressable(Item::Cart));
    for (int order = 0; order < 3; ++order) controller->OnCraftCommand(Item::Cart);
    EXPECT_EQ(resources->GetResourceQuantity(Resource::Wood), 50 - cost);
    EXPECT_FALSE(crafting->IsItemPressable(Item::Cart));
    Seconds(CraftingTime(Item::Cart) + 0.1f);
    EXPECT_EQ(items->GetQuantity(Item::Cart), 1);
    EXPECT_TRUE(crafting->IsItemPressable(Item::Cart));

    Stock(Resource::Wood, cost - 1);
    EXPECT_FALSE(crafting->IsItemPressable(Item::Cart));
    controller->OnCraftCommand(Item::Cart);
    EXPECT_EQ(resources->GetResourceQuantity(Resource::Wood), cost - 1);
    EXPECT_FALSE(crafting->IsCrafting(Item::Cart));
}

}  // namespace
}  // namespace game
