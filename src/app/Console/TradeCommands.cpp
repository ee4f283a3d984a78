#include <string>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/Characters/NPCManager.h"
#include "game/Core/PlayerCharacter.h"
#include "game/UI/Village/TradeListUI.h"
#include "game/World/GameController.h"
#include "game/World/ItemsManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/TradeManager.h"

// Trade and visitors at the console: `trade` makes one exchange with a
// discovered city, as the trade panel's button does once its bar has run;
// the snapshot lists the cities with their offers and prices, and the
// visiting stranger (the talk and the food are tasks: `task`).

namespace app {
namespace {

using game::EnumName;

// More cities than saved games can hold; checked before any conversion.
constexpr int kMaxCityIndex = 1'000'000;

// TradeManager.MakeTrade, for a city the trade panel offers a player now
// (TradeListUI.IsCityPressable): one whose price the store holds.
CommandOutcome Trade(CommandArgs& args, ConsoleSession&) {
    const int index = args.Int("city", 0, kMaxCityIndex);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    game::TradeManager* trade = game::TradeManager::GetInstance();
    const game::TradeListUI* panel = game::TradeListUI::GetInstance();
    if (trade == nullptr || panel == nullptr) {
        return CommandOutcome::Fail("there is no trade in this scene (the village has it)");
    }
    const std::vector<game::CityData>& cities = trade->GetCityList();
    if (static_cast<std::size_t>(index) >= cities.size()) {
        return CommandOutcome::Fail("no city " + std::to_string(index) + ": " + std::to_string(cities.size()) +
                                    " cities are known");
    }
    if (!panel->IsCityPressable(index)) {
        const game::CityData& city = cities[static_cast<std::size_t>(index)];
        const game::ResourceManager* stock = game::ResourceManager::GetInstance();
        const game::GameController* controller = game::GameController::GetInstance();
        std::string why;
        if (controller != nullptr && controller->mPlayer != nullptr && !controller->mPlayer->IsAlive()) {
            why = "the player character is dead";
        } else if (!game::TradeManager::IsTradable(city)) {
            why = city.cityName + " offers no exchange";
        } else if (stock == nullptr || stock->GetResourceQuantity(city.sell) < city.sellQuantity) {
            why = "the store does not hold its price of " + std::to_string(city.sellQuantity) + " " +
                  std::string(EnumName(city.sell));
        } else {
            why = "its entry is not pressable: a trade with it is under way, or the trade tab is not open to the player";
        }
        return CommandOutcome::Fail("the trade panel does not offer city " + std::to_string(index) + " now (" + why +
                                    ")");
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

// The stranger of today's visit while it is in the village: who, doing
// what, whether it waits for food, the item it still carries (null once
// handed over) and the day of its visit.
nlohmann::ordered_json StrangerState() {
    const game::NPCManager* visitors = game::NPCManager::GetInstance();
    if (visitors == nullptr) return nullptr;
    const game::AI* stranger = visitors->GetStranger();
    nlohmann::ordered_json state = {{"present", stranger != nullptr}, {"waiting", visitors->isNPCWaiting}};
    if (stranger == nullptr) return state;
    const game::Item reward = visitors->spawnedNPCData.rewardItem;
    const game::ItemsManager* items = game::ItemsManager::GetInstance();
    const bool carried = items != nullptr && stranger->HasItemInSlot(reward, items->GetSlot(reward));
    state["name"] = stranger->mName;
    state["state"] = std::string(EnumName(stranger->GetCurrentState()));
    state["x"] = stranger->transform().position().x;
    state["item"] = carried ? nlohmann::ordered_json(std::string(EnumName(reward))) : nullptr;
    state["day"] = visitors->spawnedNPCData.dayOfSpawn;
    return state;
}

}  // namespace

void RegisterTradeCommands(CommandRegistry& registry) {
    registry.AddCommand("trade", Trade);
    registry.SetStateField("cities", CitiesState);
    registry.SetStateField("stranger", StrangerState);
}

}  // namespace app
