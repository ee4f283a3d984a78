#include "game/UI/Village/HudUI.h"

#include <vector>

#include "engine/UI/Selectable.h"
#include "engine/UI/UIText.h"
#include "game/UI/Village/CustomToggle.h"
#include "game/UI/Village/ResourceUI.h"
#include "game/UI/Village/VillageHudTestSupport.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DayNightController.h"

namespace game {
namespace {

using hudtest::VillageHudTest;
using Tab = BottomUIState;

class HudUITest : public VillageHudTest {
protected:
    std::vector<Tab> ShownTabs() const {
        std::vector<Tab> shown;
        for (Tab tab : AllMembers<Tab>()) {
            if (TabShown(tab)) shown.push_back(tab);
        }
        return shown;
    }
    std::string Label(Tab tab) const { return At(hud->TabTexts, tab)->text(); }
};

// Each rule opens its own tab, at once and for good, and the slot keeps it:
// entering the village again shows the same tabs, their labels typed out anew.
TEST_F(HudUITest, EachRuleUnlocksItsOwnTabAndTheSlotKeepsIt) {
    EnterVillage();
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Tasks});
    EXPECT_EQ(hud->GetCurrentState(), Tab::Tasks);

    // The build tab: as soon as the stock affords the Hearthglow, before anything is built.
    const int price = At(BuildingsManager::GetInstance()->BuildingsData, Building::Hearthglow).quantity1;
    Give(Resource::Wood, price - 1 - Stock(Resource::Wood));
    EXPECT_FALSE(TabShown(Tab::Build));
    Give(Resource::Wood, 1);
    EXPECT_EQ(ShownTabs(), (std::vector<Tab>{Tab::Tasks, Tab::Build}));
    EXPECT_TRUE(TabSaved(Tab::Build));
    EXPECT_FALSE(At(SaveLoadUtility::CurrentSaveSlot()->isBuilt, Building::Hearthglow));
    // The label types itself out, a letter every 0.08 s.
    EXPECT_EQ(Label(Tab::Build), "B");
    Seconds(0.5f);
    EXPECT_EQ(Label(Tab::Build), "Build");

    // The crafting tab: the clock's first dusk, and no other phase.
    DayNightController* clock = DayNightController::GetInstance();
    ASSERT_GE(RunUntil([&] { return clock->GetCurrentDayPhase() == DayPhase::Day; }, 130.0), 0.0);
    EXPECT_FALSE(TabShown(Tab::Crafting));
    ASSERT_GE(RunUntil([&] { return clock->GetCurrentDayPhase() == DayPhase::Dusk; }, 130.0), 0.0);
    EXPECT_TRUE(TabShown(Tab::Crafting));

    // The workers and trade tabs: what the population reports.
    hud->OnWanderersArrive();
    EXPECT_TRUE(TabShown(Tab::Workers));
    EXPECT_FALSE(TabShown(Tab::Trade));
    hud->OnNewCityDiscovered();
    EXPECT_EQ(ShownTabs().size(), EnumCount<Tab>);

    // A new visit to the village: the stored flags come back.
    LoadVillage();
    EXPECT_EQ(ShownTabs().size(), EnumCount<Tab>);
    Seconds(2.5f);
    EXPECT_EQ(Label(Tab::Trade), "Trade");
    EXPECT_EQ(Label(Tab::Workers).rfind("Workers (", 0), 0u) << Label(Tab::Workers);
}

TEST_F(HudUITest, TheWorkersLabelCarriesTheCountAndTheHousingLimit) {
    EnterVillage();
    hud->OnWanderersArrive();
    WorkerManager& workers = *WorkerManager::GetInstance();
    Seconds(2.5f);
    const std::string expected = "Workers (" + std::to_string(workers.GetTotalWorkers()) + "/" +
                                 std::to_string(workers.GetMaxWorkers()) + ")";
    EXPECT_EQ(Label(Tab::Workers), expected);
    EXPECT_NE(workers.GetMaxWorkers(), 0);
}

TEST_F(HudUITest, ABadgeNeverShowsOnTheOpenTab) {
    EnterVillage();
    for (Tab tab : AllMembers<Tab>()) hud->UnlockBottomMenu(tab, true);
    Frames(2);
    hud->ShowTabsNotification(Tab::Tasks);
    hud->ShowTabsNotification(Tab::Build);
    EXPECT_FALSE(hud->IsTabNotificationShown(Tab::Tasks));
    EXPECT_TRUE(hud->IsTabNotificationShown(Tab::Build));

    // Opening the tab by a tap shows its panel and drops its badge.
    ASSERT_EQ(Press("Tabs/Build"), "");
    EXPECT_EQ(hud->GetCurrentState(), Tab::Build);
    EXPECT_FALSE(hud->IsTabNotificationShown(Tab::Build));
    hud->ShowTabsNotification(Tab::Build);
    EXPECT_FALSE(hud->IsTabNotificationShown(Tab::Build));
    // Opened by the game itself (a finished item opens crafting), likewise.
    hud->ShowTabsNotification(Tab::Crafting);
    hud->ChangeBottomUIState(Tab::Crafting);
    EXPECT_FALSE(hud->IsTabNotificationShown(Tab::Crafting));
    EXPECT_EQ(hud->BottomMenu->currentSelection, static_cast<int>(Index(Tab::Crafting)));
}

// The shoulder buttons walk over locked tabs to the nearest shown one, and
// stop at the last shown tab at either end.
TEST_F(HudUITest, TheGamepadsNextAndPreviousTabSkipLockedTabs) {
    EnterVillage();
    hud->UnlockBottomMenu(Tab::Crafting, true);
    hud->UnlockBottomMenu(Tab::Trade, true);
    CustomToggle& bar = *hud->BottomMenu;
    struct Step {
        bool next;
        Tab expected;
    };
    const Step steps[] = {
        {true, Tab::Crafting}, {true, Tab::Trade}, {true, Tab::Trade},
        {false, Tab::Crafting}, {false, Tab::Tasks}, {false, Tab::Tasks},
    };
    for (const Step& step : steps) {
        if (step.next) {
            bar.SelectNext();
        } else {
            bar.SelectPrevious();
        }
        EXPECT_EQ(hud->GetCurrentState(), step.expected) << (step.next ? "next" : "previous");
        EXPECT_EQ(bar.currentSelection, static_cast<int>(Index(step.expected)));
        for (Tab tab : AllMembers<Tab>()) {
            EXPECT_EQ(bar.selectedImage[Index(tab)]->activeSelf(), tab == step.expected);
        }
    }
}

// The bar shows a figure per discovered resource; held, the names are typed
// out in the figures' place, and letting go brings the figures back.
TEST_F(HudUITest, TheResourceBarShowsDiscoveredStockAndNamesWhileHeld) {
    EnterVillage();
    ResourceUI* bar = nullptr;
    for (ResourceUI* found : mEngine.scenes().active()->FindObjectsOfType<ResourceUI>()) bar = found;
    ASSERT_NE(bar, nullptr);
    engine::GameObject& iron = *At(bar->resourceQuantity, Resource::Iron);
    EXPECT_FALSE(iron.activeSelf());
    Give(Resource::Iron, 7);
    EXPECT_TRUE(iron.activeSelf());
    Frames(1);
    const engine::UIPressTarget target = engine::UIInspector::PreparePress("ResourceBar");
    ASSERT_NE(target.selectable, nullptr) << target.error;
    engine::UIText& figure = *iron.Find("Quantity")->GetComponent<engine::UIText>();
    engine::UIText& name = *iron.Find("Name")->GetComponent<engine::UIText>();
    EXPECT_EQ(figure.text(), std::to_string(Stock(Resource::Iron)));

    const engine::Vector2 point = target.point;
    engine::Input::PointerDown(point);
    Frames(1);
    EXPECT_FALSE(figure.gameObject().activeSelf());
    EXPECT_TRUE(name.gameObject().activeSelf());
    Seconds(1.0f);
    EXPECT_EQ(name.text(), LocalizationController::GetInstance()->GetLocalizedResourceName(Resource::Iron));
    engine::Input::PointerUp(point);
    Frames(1);
    EXPECT_TRUE(figure.gameObject().activeSelf());
    EXPECT_FALSE(name.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
