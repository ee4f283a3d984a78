/*
 * Checks how TradeManager finds cities and trades with them. GenerateNewCity picks an offer from
 * tradableResources, adds a city to the list in the save slot and announces the change; MakeTrade
 * takes a position in that list, pays in gems and delivers goods, with floating texts at the
 * shipyard. The tests write cities and stock straight into the slot and read the results through
 * the managers, which work on the same data.
 */
#include "game/World/TradeManager.h"

#include <set>
#include <string>

#include "engine/Core/Random.h"
#include "game/UI/Village/FloatingTextManager.h"
#include "game/World/CityNameGenerator.h"
#include "game/World/ResourceManager.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

class TradeManagerTest : public worldtest::WorldTest {
protected:
    TradeManagerTest() {
        AddReceivers();
        slot = &NewGame();
        engine::GameObject& yard = scene().CreateObject("Shipyard");
        yard.transform().localPosition = {44.5f, 0.0f, 0.0f};
        floating = &Add<FloatingTextManager>("FloatingTexts");
        stock = &Add<ResourceManager>("Resources");
        stock->floatingText = floating;
        trade = &Add<TradeManager>("Trade");
        trade->shipyard = &yard;
        // The event belongs to the class and not to this one manager, and the callback captures
        // the fixture, so the returned handle is kept as a member beside the counter it serves.
        announced = TradeManager::OnCityListUpdate.Subscribe([this] { ++announcements; });
    }

    int Stock(Resource r) const { return stock->GetResourceQuantity(r); }

    SaveData* slot = nullptr;
    FloatingTextManager* floating = nullptr;
    ResourceManager* stock = nullptr;
    TradeManager* trade = nullptr;
    engine::Subscription announced;
    int announcements = 0;
};

// Accepts a name that is one first part, capitalised, followed by exactly one second part. The
// letter arithmetic needs first parts that begin with a lowercase letter: 's' - 'a' + 'A' gives
// 'S'. A first part that fits but leaves a wrong rest does not end the search, since a longer or
// shorter one may still fit.
bool IsCityName(const std::string& name) {
    for (std::string_view first : CityNameGenerator::kFirstParts) {
        std::string capital(first);
        capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        if (name.rfind(capital, 0) != 0) continue;
        const std::string rest = name.substr(capital.size());
        for (std::string_view second : CityNameGenerator::kSecondParts) {
            if (rest == second) return true;
        }
    }
    return false;
}

TEST_F(TradeManagerTest, TheOfferKindsComeInTheirOrder) {
    struct Kind {
        Resource resource;
        int quantity, minGems, maxGems;
    };
    // The upper price is exclusive: 10 and 15 mean 10 to 14 gems. AncientText, the first entry, is
    // also what the first city of a game offers.
    const Kind expected[] = {{Resource::AncientText, 1, 10, 15},
                             {Resource::Food, 10, 1, 5},
                             {Resource::Leather, 1, 1, 5},
                             {Resource::Steel, 1, 5, 10},
                             {Resource::MeteorShards, 1, 10, 15}};
    ASSERT_EQ(trade->tradableResources.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TradableResourceData& kind = trade->tradableResources[i];
        EXPECT_EQ(kind.resource, expected[i].resource) << i;
        EXPECT_EQ(kind.quantityForSale, expected[i].quantity) << i;
        EXPECT_EQ(kind.minGemsNeeded, expected[i].minGems) << i;
        EXPECT_EQ(kind.maxGemsNeeded, expected[i].maxGems) << i;
    }
}

// Over many seeds: the first city sells 1 AncientText for 10 to 14 gems
// (every price of that range turns up, 15 never), and is saved and announced.
TEST_F(TradeManagerTest, TheFirstCityOfAGameSellsAncientTextForTenToFourteenGems) {
    std::set<int> prices;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        // Emptying the list makes each seed produce a first city again; otherwise the later cities
        // could offer another kind.
        slot->discoveredCities.clear();
        announcements = 0;
        trade->GenerateNewCity();
        ASSERT_EQ(trade->GetCityList().size(), 1u);
        const CityData& city = trade->GetCityList().front();
        EXPECT_EQ(city.buy, Resource::AncientText);
        EXPECT_EQ(city.buyQuantity, 1);
        // The fields are named from the player's side: buy is what the player receives, sell is
        // what the player pays with, so sellQuantity is the price.
        EXPECT_EQ(city.sell, Resource::Gems);
        EXPECT_TRUE(IsCityName(city.cityName)) << city.cityName;
        EXPECT_EQ(announcements, 1);
        prices.insert(city.sellQuantity);
    }
    EXPECT_EQ(prices, (std::set<int>{10, 11, 12, 13, 14}));
}

// Later cities take any kind, each priced within its own range.
TEST_F(TradeManagerTest, LaterCitiesOfferEveryKindAtItsOwnPrices) {
    engine::Random::Seed(3);
    for (int i = 0; i < 400; ++i) trade->GenerateNewCity();
    std::set<Resource> kinds;
    std::set<std::string> names;
    for (const CityData& city : trade->GetCityList()) {
        kinds.insert(city.buy);
        names.insert(city.cityName);
        bool priced = false;
        for (const TradableResourceData& kind : trade->tradableResources) {
            if (kind.resource != city.buy) continue;
            EXPECT_EQ(city.buyQuantity, kind.quantityForSale);
            priced = city.sellQuantity >= kind.minGemsNeeded && city.sellQuantity < kind.maxGemsNeeded;
        }
        EXPECT_TRUE(priced) << EnumName(city.buy) << " for " << city.sellQuantity;
    }
    EXPECT_EQ(kinds.size(), 5u);
    // Each pair of name parts has to turn up, so the 400 cities above must be no fewer than the
    // number of pairs; longer part lists need more rounds.
    EXPECT_EQ(names.size(), CityNameGenerator::kFirstParts.size() * CityNameGenerator::kSecondParts.size());
    EXPECT_EQ(announcements, 400);
}

TEST_F(TradeManagerTest, ATradeNeedsTheWholePriceAndDeliversAtTheShipyard) {
    struct Case {
        const char* what;
        CityData city;
        int gems;
        bool traded;
        int gemsLeft;
        int goods;
    };
    // The Food case pays 3 of 7 gems, which leaves 4, and brings 10 Food. The last two cases could
    // be afforded and must still be refused: with a price of -4, a check for enough gems alone
    // would pass, and the trade would raise 5 gems to 9.
    const Case cases[] = {
        {"9 gems for a price of 10", {"Azoburg", Resource::AncientText, 1, Resource::Gems, 10}, 9, false, 9, 0},
        {"10 gems for a price of 10", {"Azoburg", Resource::AncientText, 1, Resource::Gems, 10}, 10, true, 0, 1},
        {"a Food city", {"Sinra", Resource::Food, 10, Resource::Gems, 3}, 7, true, 4, 10},
        {"a mended city that sells nothing", {"Nagtol", Resource::Steel, 0, Resource::Gems, 0}, 5, false, 5, 0},
        {"a city asking a negative price", {"Nagtol", Resource::Steel, 1, Resource::Gems, -4}, 5, false, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot->discoveredCities = {c.city};
        At(slot->resourceQuantity, Resource::Gems) = c.gems;
        At(slot->resourceQuantity, c.city.buy) = 0;
        floating->shown.clear();
        EXPECT_EQ(trade->MakeTrade(0), c.traded);
        EXPECT_EQ(Stock(Resource::Gems), c.gemsLeft);
        EXPECT_EQ(Stock(c.city.buy), c.goods);
        EXPECT_EQ(floating->shown.size(), c.traded ? 2u : 0u);
        for (const auto& shown : floating->shown) EXPECT_FLOAT_EQ(shown.position.x, 44.5f) << shown.text;
    }
}

TEST_F(TradeManagerTest, ACityThatIsNotInTheListTradesNothing) {
    slot->discoveredCities = {{"Azoburg", Resource::AncientText, 1, Resource::Gems, 10}};
    At(slot->resourceQuantity, Resource::Gems) = 50;
    // In a list of one city, 1 is the first position past the end.
    for (int index : {-1, 1, 7}) {
        EXPECT_FALSE(trade->MakeTrade(index)) << index;
    }
    EXPECT_EQ(Stock(Resource::Gems), 50);
    EXPECT_EQ(Stock(Resource::AncientText), 0);
    // The offer stays and serves again and again.
    EXPECT_TRUE(trade->MakeTrade(0));
    EXPECT_TRUE(trade->MakeTrade(0));
    // Two trades at 10 gems for 1 AncientText: 50 - 20 leaves 30.
    EXPECT_EQ(Stock(Resource::AncientText), 2);
    EXPECT_EQ(Stock(Resource::Gems), 30);
}

}  // namespace
}  // namespace game
