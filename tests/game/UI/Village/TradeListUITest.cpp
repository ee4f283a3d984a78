// The trade panel as the player meets it: a card per discovered city in the
// order found, greyed while the store lacks the price and live as gems come
// and go, a press that runs its bar before trading (once, however quick the
// presses), and the tab's badge for a new city.

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/UI/UIImage.h"
#include "game/UI/Village/PanelTestSupport.h"
#include "game/UI/Village/TradeButton.h"
#include "game/UI/Village/TradeListUI.h"
#include "game/World/TradeManager.h"

namespace game {
namespace {

class TradeListUITest : public paneltest::PanelTest {
protected:
    TradeListUITest() {
        trade = &Add<TradeManager>("Trade");
        engine::GameObject* area = scene().Find("Canvas/Panels");
        panel = &BuildTradePanel(*area);
        At(hud->UIStates, BottomUIState::Trade) = &panel->gameObject();
        Frames(1);
    }

    std::vector<TradeButton*> ShownCards() const {
        std::vector<TradeButton*> shown;
        for (TradeButton* button : panel->buttonPool) {
            if (button->gameObject().activeSelf()) shown.push_back(button);
        }
        return shown;
    }
    static bool Pressable(TradeButton& card) { return ButtonOf(card).IsInteractable(); }
    static std::string Text(const engine::UIText* text) { return text != nullptr ? text->text() : std::string{}; }
    int Gems() const { return resources->GetResourceQuantity(Resource::Gems); }

    TradeManager* trade = nullptr;
    TradeListUI* panel = nullptr;
};

TEST_F(TradeListUITest, EachCityHasACardInTheOrderFoundAndThePoolOnlyGrows) {
    EXPECT_TRUE(ShownCards().empty());
    slot->discoveredCities = {{"Azoburg", Resource::AncientText, 1, Resource::Gems, 12},
                              {"Sinra", Resource::Food, 10, Resource::Gems, 3},
                              {"Nagtol", Resource::Steel, 1, Resource::Gems, 7}};
    panel->UpdateUIList();
    const std::vector<TradeButton*> cards = ShownCards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(Text(cards[0]->nameText), "City of Azoburg");
    EXPECT_EQ(Text(cards[0]->buyText), "Ancient Texts x 1");
    EXPECT_EQ(Text(cards[1]->buyText), "Food x 10");
    EXPECT_NE(Text(cards[2]->sellText).find("Gems x 7"), std::string::npos);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->mIndex, i);
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->gameObject().name(), std::to_string(i));
    }
    EXPECT_EQ(cards[0]->buyIcon->sprite, resources->GetIcon(Resource::AncientText));
    EXPECT_EQ(cards[0]->sellIcon->sprite, resources->GetIcon(Resource::Gems));

    slot->discoveredCities.resize(1);
    panel->UpdateUIList();
    EXPECT_EQ(panel->buttonPool.size(), 3u);
    EXPECT_EQ(ShownCards().size(), 1u);
}

// Greyed, with the price in the shortfall colour, until the gems come; no
// reopening of the tab is needed either way.
TEST_F(TradeListUITest, ACardCanBePressedExactlyWhileTheStoreHoldsThePrice) {
    slot->discoveredCities = {{"Azoburg", Resource::AncientText, 1, Resource::Gems, 10}};
    TradeManager::OnCityListUpdate.Raise();
    TradeButton& card = *ShownCards().at(0);
    struct Case {
        int gems;
        bool pressable;
    };
    for (const Case& c : {Case{0, false}, Case{9, false}, Case{10, true}, Case{40, true}, Case{3, false}}) {
        Stock(Resource::Gems, c.gems);
        EXPECT_EQ(Pressable(card), c.pressable) << c.gems;
        EXPECT_EQ(Text(card.sellText).find("<color=#8B1E1EFF>") != std::string::npos, !c.pressable) << c.gems;
    }
}

// The question the console's trade asks: the card is pressable, its tab is
// open to the player, and the player character lives.
TEST_F(TradeListUITest, ACityIsOfferedOnlyWhenItsCardCouldBePressed) {
    slot->discoveredCities = {{"Azoburg", Resource::AncientText, 1, Resource::Gems, 10}};
    panel->UpdateUIList();
    Stock(Resource::Gems, 10);
    EXPECT_FALSE(panel->IsCityPressable(0)) << "the trade tab is not open to the player yet";
    hud->UnlockBottomMenu(BottomUIState::Trade, true);
    EXPECT_TRUE(panel->IsCityPressable(0));
    EXPECT_FALSE(panel->IsCityPressable(1));
    EXPECT_FALSE(panel->IsCityPressable(-1));
    ButtonOf(*ShownCards().at(0)).onClick.Raise();
    EXPECT_FALSE(panel->IsCityPressable(0)) << "its trade is under way";
    Seconds(0.35f);
    EXPECT_FALSE(panel->IsCityPressable(0)) << "the store no longer holds the price";
    Stock(Resource::Gems, 10);
    EXPECT_TRUE(panel->IsCityPressable(0));
    player->ChangeState(CharacterState::Dead, nullptr);
    EXPECT_FALSE(panel->IsCityPressable(0));
}

TEST_F(TradeListUITest, APressRunsTheBarThenTradesOnceHoweverQuickTheSecondPress) {
    slot->discoveredCities = {{"Azoburg", Resource::AncientText, 1, Resource::Gems, 10}};
    panel->UpdateUIList();
    Stock(Resource::Gems, 25);
    TradeButton& card = *ShownCards().at(0);
    ButtonOf(card).onClick.Raise();
    EXPECT_TRUE(BarShown(card.progressBar));
    EXPECT_FALSE(Pressable(card));
    Seconds(0.1f);
    ButtonOf(card).onClick.Raise();  // not pressable: the toolkit would not send it, the entry ignores it
    Stock(Resource::Gems, 25);       // a stock change meanwhile leaves the bar running
    EXPECT_FALSE(Pressable(card));
    EXPECT_EQ(resources->GetResourceQuantity(Resource::AncientText), 0);
    Seconds(0.25f);
    EXPECT_FALSE(BarShown(card.progressBar));
    EXPECT_EQ(resources->GetResourceQuantity(Resource::AncientText), 1);
    EXPECT_EQ(Gems(), 15);
    EXPECT_TRUE(Pressable(card));
    ButtonOf(card).onClick.Raise();
    Seconds(0.35f);
    EXPECT_EQ(Gems(), 5);
    EXPECT_FALSE(Pressable(card));  // the second trade left too few gems for a third
}

TEST_F(TradeListUITest, ANewCityShowsOnTheListAndBadgesTheTradeTab) {
    engine::Random::Seed(4);
    hud->tabNotifications.clear();
    trade->GenerateNewCity();
    ASSERT_EQ(ShownCards().size(), 1u);
    EXPECT_NE(std::find(hud->tabNotifications.begin(), hud->tabNotifications.end(), BottomUIState::Trade),
              hud->tabNotifications.end());
    // Hidden with its tab, the list keeps up.
    Open(BottomUIState::Tasks);
    EXPECT_FALSE(panel->content->activeSelf());
    trade->GenerateNewCity();
    EXPECT_EQ(ShownCards().size(), 2u);
    Open(BottomUIState::Trade);
    EXPECT_TRUE(panel->content->activeSelf());
}

}  // namespace
}  // namespace game
