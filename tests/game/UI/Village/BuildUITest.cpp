// The build panel: the cost lines (stock against cost, short lines in the
// shortfall red), which buildings have an entry, when an entry can be
// pressed, the badge of its tab, and the construction's progress bar.

#include "engine/UI/UIImage.h"
#include "game/UI/Village/BuildButton.h"
#include "game/UI/Village/PanelTestSupport.h"

namespace game {
namespace {

using paneltest::PanelTest;

// Checks the text alone, without a panel. Each CostLine gives the resource, its cost and then the
// stock, while the text puts the stock first: {Wood, 40, 30} reads "Wood 30/40".
TEST(CostLines, ShortLinesAreRedWithTheTagBeforeTheirLineBreak) {
    struct Case {
        std::array<CostLine, 3> lines;
        int count;
        const char* text;
    };
    const CostLine wood30of40{Resource::Wood, 40, 30};
    const CostLine wood40of40{Resource::Wood, 40, 40};
    const CostLine food2of6{Resource::Food, 6, 2};
    const CostLine iron9of3{Resource::Iron, 3, 9};
    // The count says how many of the three lines are used: 0 and -1 give an empty text, and 7
    // gives the same as 3. A stock equal to its cost, 40/40, is not short. From the second line
    // on, the line break belongs to the line it precedes, so a red line has its break inside the
    // tag.
    const Case cases[] = {
        {{wood30of40, food2of6, iron9of3}, 0, ""},
        {{wood30of40, food2of6, iron9of3}, 1, "<color=#8B1E1EFF>Wood 30/40</color>"},
        {{wood40of40, food2of6, iron9of3}, 2, "Wood 40/40<color=#8B1E1EFF>\nFood 2/6</color>"},
        {{wood40of40, iron9of3, food2of6}, 3, "Wood 40/40\nIron 9/3<color=#8B1E1EFF>\nFood 2/6</color>"},
        {{wood40of40, iron9of3, food2of6}, 7, "Wood 40/40\nIron 9/3<color=#8B1E1EFF>\nFood 2/6</color>"},
        {{wood40of40, iron9of3, food2of6}, -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CostLinesText(c.lines, c.count), c.text) << c.count;
}

// Drives the panel through the game's own objects: tests change stock, costs, areas or the
// player's state, then look at the entries.
class BuildUITest : public PanelTest {
protected:
    BuildButton& Entry(Building building) { return *At(build->BuildButtons, building); }
    // An entry must be shown as well as interactable; a hidden one does not count as pressable,
    // whatever its button says.
    bool Pressable(Building building) { return Shown(Entry(building)) && ButtonOf(Entry(building)).interactable(); }
    // Counts the Build entries among the tab notifications. They add up over a test, so compare
    // with an earlier count rather than with a fixed number.
    int Badges() {
        return static_cast<int>(std::count(hud->tabNotifications.begin(), hud->tabNotifications.end(),
                                            BottomUIState::Build));
    }
    // A reference into the live data, so writing to it changes the cost the game uses. The tests
    // follow such edits with a Stock call before they look at the entry.
    Buildings& Cost(Building building) { return At(buildings->BuildingsData, building); }
};

TEST_F(BuildUITest, AnEntryShowsItsCostAgainstTheStockAndIsPressableOnlyWhenAffordable) {
    Open(BottomUIState::Build);
    // Clears the cost and all other requirements, so the result does not hang on the game's
    // balance. The resource is left at its default, which the expected text shows to be Wood.
    Cost(Building::Hearthglow) = {};
    Cost(Building::Hearthglow).numberOfResourcesRequired = 1;
    Cost(Building::Hearthglow).quantity1 = 40;
    Stock(Resource::Wood, 30);
    BuildButton& fire = Entry(Building::Hearthglow);
    ASSERT_TRUE(Shown(fire));
    EXPECT_EQ(fire.buildText->text(), "Hearthglow");
    EXPECT_EQ(fire.resourcesText->text(), "<color=#8B1E1EFF>Wood 30/40</color>");
    EXPECT_FALSE(Pressable(Building::Hearthglow));
    EXPECT_TRUE(fire.icon1->gameObject().activeSelf());
    EXPECT_EQ(fire.icon1->sprite, resources->GetIcon(Resource::Wood));
    EXPECT_FALSE(fire.icon2->gameObject().activeSelf());
    Stock(Resource::Wood, 40);
    EXPECT_EQ(fire.resourcesText->text(), "Wood 40/40");
    EXPECT_TRUE(Pressable(Building::Hearthglow));

    // Raises the click event directly, without a pointer. The order makes the fire the current
    // building and greys its entry, though the test leaves the stock at 40.
    ButtonOf(fire).onClick.Raise();
    EXPECT_FALSE(ButtonOf(fire).interactable());
    EXPECT_EQ(controller->GetCurrentBuilding(), Building::Hearthglow);
}

TEST_F(BuildUITest, OnlyBuildingsThatCanBeOrderedNowHaveAnEntry) {
    // A new game: the shelter stands, the fire is next, the farm needs the fire.
    Stock(Resource::Wood, 1);
    EXPECT_FALSE(Shown(Entry(Building::Shelter)));
    EXPECT_FALSE(Shown(Entry(Building::Farm)));
    Open(BottomUIState::Build);
    EXPECT_TRUE(Shown(Entry(Building::Hearthglow)));
    buildings->BuildComplete(Building::Hearthglow);
    EXPECT_FALSE(Shown(Entry(Building::Hearthglow)));
    EXPECT_TRUE(Shown(Entry(Building::Farm)));

    // A building beyond a locked area appears the moment the area opens.
    Cost(Building::HutByTheRiver).isAnotherBuildingARequirement = false;
    // With its building requirement lifted, the hut is still held back by the locked river. No
    // Stock call follows the unlocking below, so UnlockArea itself has to bring the entry up.
    Stock(Resource::Wood, 2);
    EXPECT_FALSE(Shown(Entry(Building::HutByTheRiver)));
    areas->UnlockArea(GameArea::River);
    EXPECT_TRUE(Shown(Entry(Building::HutByTheRiver)));
}

TEST_F(BuildUITest, TheBadgeTellsOfEveryChangeInWhatCanBeAfforded) {
    buildings->BuildComplete(Building::Hearthglow);
    // Taken after the fire is complete, so badges from that step are not counted. Coming into
    // reach and going out of it each add one; a surplus of one wood adds none.
    const int before = Badges();
    Stock(Resource::Wood, Cost(Building::Farm).quantity1);  // the farm comes in reach
    EXPECT_EQ(Badges(), before + 1);
    Stock(Resource::Wood, Cost(Building::Farm).quantity1 + 1);  // nothing new
    EXPECT_EQ(Badges(), before + 1);
    Stock(Resource::Wood, 0);  // out of reach again
    EXPECT_EQ(Badges(), before + 2);
}

TEST_F(BuildUITest, TheEntryUnderConstructionStaysGreyedAndItsBarSurvivesATabSwitch) {
    buildings->BuildComplete(Building::Hearthglow);
    Stock(Resource::Wood, 100);
    Open(BottomUIState::Build);
    ButtonOf(Entry(Building::Farm)).onClick.Raise();
    player->ChangeState(CharacterState::ConstructBuilding, nullptr);
    // The stock stays ample throughout, so it is the player's construction state that greys the
    // entry; once the player gathers wood, 99 is enough to press it again.
    Stock(Resource::Wood, 100);  // enough for a second farm
    EXPECT_FALSE(Pressable(Building::Farm));
    player->ChangeState(CharacterState::GatherWood, nullptr);
    Stock(Resource::Wood, 99);
    EXPECT_TRUE(Pressable(Building::Farm));
    player->ChangeState(CharacterState::ConstructBuilding, nullptr);

    BuildButton& farm = Entry(Building::Farm);
    build->StartBuilding(Building::Farm, 2.0f);
    EXPECT_TRUE(BarShown(farm.progressBar));
    Seconds(0.5f);
    Open(BottomUIState::Tasks);
    Seconds(0.5f);
    Open(BottomUIState::Build);
    // Half a second on this tab and half on Tasks make 1.0 of 2.0 s, so 0.5. A bar that stood
    // still while hidden would read 0.25. The last 1.1 s pass the end, at 2.1 s.
    EXPECT_NEAR(farm.progressBar->value(), 0.5f, 0.02f);
    Seconds(1.1f);
    EXPECT_FALSE(BarShown(farm.progressBar));
}

// An order given during a construction would be lost (the player character
// finishes what it builds first), so nothing can be pressed until it is done,
// and the controller refuses such an order without forgetting the building.
TEST_F(BuildUITest, NoEntryIsPressableWhileABuildingGoesUp) {
    buildings->BuildComplete(Building::Hearthglow);
    hud->UnlockBottomMenu(BottomUIState::Build, true);
    Stock(Resource::Wood, 100);
    Open(BottomUIState::Build);
    ASSERT_TRUE(Pressable(Building::Workshop));
    EXPECT_TRUE(build->IsBuildingPressable(Building::Workshop));
    ButtonOf(Entry(Building::Farm)).onClick.Raise();
    ASSERT_EQ(player->GetCurrentState(), CharacterState::ConstructBuilding);
    // At once, before the panel's next refresh, and after it.
    EXPECT_FALSE(build->IsBuildingPressable(Building::Workshop));
    Frames(1);
    for (Building other : {Building::Farm, Building::Workshop}) {
        EXPECT_FALSE(Pressable(other)) << EnumName(other);
        EXPECT_FALSE(build->IsBuildingPressable(other)) << EnumName(other);
    }
    controller->OnBuildCommand(Building::Workshop);
    EXPECT_EQ(controller->GetCurrentBuilding(), Building::Farm);

    // The construction ends: the entries open again with no change of stock.
    player->ChangeState(CharacterState::Idle, nullptr);
    Frames(1);
    EXPECT_TRUE(Pressable(Building::Workshop));
    EXPECT_TRUE(build->IsBuildingPressable(Building::Workshop));
    player->ChangeState(CharacterState::Dead, nullptr);
    EXPECT_FALSE(build->IsBuildingPressable(Building::Workshop));  // the game is over
}

TEST_F(BuildUITest, PersianCostLinesGoWithoutIcons) {
    Stock(Resource::Wood, 1);
    words->SetCurrentLanguage(Languages::Persian);
    Stock(Resource::Wood, 2);
    BuildButton& fire = Entry(Building::Hearthglow);
    EXPECT_FALSE(fire.icon1->gameObject().activeSelf());
    // Looks only for the new stock before the slash, which shows that the line was rewritten after
    // the language changed.
    EXPECT_NE(fire.resourcesText->text().find("2/"), std::string::npos);
    words->SetCurrentLanguage(Languages::English);
    Stock(Resource::Wood, 3);
    EXPECT_TRUE(fire.icon1->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
