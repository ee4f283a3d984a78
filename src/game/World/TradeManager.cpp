/*
 * Draws the offers of newly found cities and carries out trades on them. The constructor fills the
 * table of offer kinds, GenerateNewCity turns one row into a CityData and hands it to
 * SaveLoadUtility, and MakeTrade later finds that city by its index in the current slot's list.
 * Cities are not kept here, so without a current slot the list is empty and trades are refused.
 */
#include "game/World/TradeManager.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/World/CityNameGenerator.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

TradeManager::TradeManager() {
    AddResource(Resource::AncientText, 1, 10, 15);
    AddResource(Resource::Food, 10, 1, 5);
    AddResource(Resource::Leather, 1, 1, 5);
    AddResource(Resource::Steel, 1, 5, 10);
    AddResource(Resource::MeteorShards, 1, 10, 15);
}

void TradeManager::OnDestroy() {
    // A later manager's Awake may already have taken over mInstance; clearing it then would lose
    // the live one.
    if (mInstance == this) mInstance = nullptr;
}

void TradeManager::AddResource(Resource r, int q, int minG, int maxG) { tradableResources.push_back({r, q, minG, maxG}); }

void TradeManager::GenerateNewCity() {
    if (tradableResources.empty()) {
        engine::Log::Warning("a city was found, but no city has anything to offer");
        return;
    }
    CityData city;
    city.cityName = CityNameGenerator::CreateNewName();
    // The first city of a game always sells the first kind (AncientText).
    const bool first = GetCityList().empty();
    // With no current slot the list is empty too, so kind 0 is taken then as well, without a
    // random draw.
    const int kind = first ? 0 : engine::Random::Range(0, static_cast<int>(tradableResources.size()));
    const TradableResourceData& offer = tradableResources[static_cast<std::size_t>(kind)];
    // Both sides are named from the player's view: MakeTrade adds buy to the stock and takes sell
    // out.
    city.buy = offer.resource;
    city.buyQuantity = offer.quantityForSale;
    city.sell = Resource::Gems;
    city.sellQuantity = engine::Random::Range(offer.minGemsNeeded, offer.maxGemsNeeded);
    engine::Log::Info("city ", city.cityName, " found: ", city.buyQuantity, " ", EnumName(city.buy), " for ",
                      city.sellQuantity, " Gems");
    if (SaveLoadUtility* slots = SaveLoadUtility::GetInstance()) {
        slots->AddDiscoveredCity(city);
    } else {
        engine::Log::Warning("city ", city.cityName, " is lost: there is no game to keep it in");
    }
    OnCityListUpdate.Raise();
}

const std::vector<CityData>& TradeManager::GetCityList() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<CityData> none;
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot != nullptr ? slot->discoveredCities : none;
}

bool TradeManager::IsTradable(const CityData& city) {
    // A price of 0 still counts as an exchange, while a quantity of 0 does not.
    return city.buyQuantity > 0 && city.sellQuantity >= 0 && city.sell == Resource::Gems &&
           IsMemberValue<Resource>(static_cast<long long>(city.buy));
}

bool TradeManager::MakeTrade(int index) {
    const std::vector<CityData>& cities = GetCityList();
    if (index < 0 || static_cast<std::size_t>(index) >= cities.size()) {
        engine::Log::Warning("no city number ", index, " to trade with (", cities.size(), " known)");
        return false;
    }
    // A copy: adding the goods may change the slot under a reference.
    const CityData city = cities[static_cast<std::size_t>(index)];
    if (!IsTradable(city)) {
        engine::Log::Warning("city ", city.cityName, " offers no exchange; nothing is traded");
        return false;
    }
    ResourceManager* stock = ResourceManager::GetInstance();
    if (stock == nullptr) {
        engine::Log::Warning("no resource stock to trade from");
        return false;
    }
    // Tested before either stock change, so a refusal here alters nothing; a stock of 5 gems
    // covers a price of 5.
    if (stock->GetResourceQuantity(Resource::Gems) < city.sellQuantity) return false;
    const engine::Vector3 at = TradePosition();
    stock->AddResource(city.buy, city.buyQuantity, at);
    stock->RemoveResource(Resource::Gems, city.sellQuantity, at);
    return true;
}

engine::Vector3 TradeManager::TradePosition() const {
    return shipyard != nullptr ? shipyard->transform().position() : transform().position();
}

}  // namespace game
