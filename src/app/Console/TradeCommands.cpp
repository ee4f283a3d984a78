#include <string>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "game/World/TradeManager.h"

// Trade at the console: `trade` makes one exchange with a discovered city,
// as the trade panel's button does once its bar has run; the snapshot lists
// the cities with their offers and prices.

namespace app {
namespace {

using game::EnumName;

CommandOutcome Trade(CommandArgs& args, ConsoleSession&) {
    const int index = args.Int("city");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    game::TradeManager* trade = game::TradeManager::GetInstance();
    if (trade == nullptr) return CommandOutcome::Fail("there is no trade in this scene (the village has it)");
    const std::vector<game::CityData>& cities = trade->GetCityList();
    if (index < 0 || static_cast<std::size_t>(index) >= cities.size()) {
        return CommandOutcome::Fail("no city " + std::to_string(index) + ": " + std::to_string(cities.size()) +
                                    " cities are known");
    }
    const bool traded = trade->MakeTrade(index);
    return CommandOutcome::Ok({{"city", index}, {"traded", traded}});
}

nlohmann::ordered_json CitiesState() {
    const game::TradeManager* trade = game::TradeManager::GetInstance();
    if (trade == nullptr) return nullptr;
    nlohmann::ordered_json cities = nlohmann::ordered_json::array();
    for (const game::CityData& city : trade->GetCityList()) {
        cities.push_back({{"cityName", city.cityName},
                          {"buy", std::string(EnumName(city.buy))},
                          {"buyQuantity", city.buyQuantity},
                          {"sell", std::string(EnumName(city.sell))},
                          {"sellQuantity", city.sellQuantity}});
    }
    return cities;
}

}  // namespace

void RegisterTradeCommands(CommandRegistry& registry) {
    registry.AddCommand("trade", Trade);
    registry.SetStateField("cities", CitiesState);
}

}  // namespace app
