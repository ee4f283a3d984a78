#pragma once
// Trade with the cities the explorers find. Each city has a made-up name and
// one fixed offer: so much of a resource for a number of gems, drawn when the
// city is found from the kinds of offer below (the first city of a game
// always sells AncientText, the one road to the alchemists). The cities live
// in the save slot (discoveredCities); this manager makes them, announces
// them (OnCityListUpdate) and carries out trades, whose goods arrive and
// whose payment leaves at the Shipyard. An offer never changes and can be
// used any number of times.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/CityData.h"
#include "game/Core/Resource.h"
#include "game/Core/TradableResourceData.h"

namespace engine {
class GameObject;
}

namespace game {

class TradeManager : public engine::Component {
public:
    static TradeManager* GetInstance() { return mInstance; }

    // Scene value: the Shipyard building, where goods arrive and payment
    // leaves (without one, the manager's own place).
    engine::GameObject* shipyard = nullptr;

    // The kinds of offer, in this order; kind 0 is the first city's.
    std::vector<TradableResourceData> tradableResources;

    // Raised when a city is added.
    static inline engine::Event<> OnCityListUpdate;

    TradeManager();
    void Awake() override { mInstance = this; }
    void OnDestroy() override;

    void AddResource(Resource r, int q, int minG, int maxG);
    void GenerateNewCity();
    // The slot's cities, in the order they were found; empty without a game.
    const std::vector<CityData>& GetCityList() const;
    // Trades once with the city at that place of the list when the gem stock
    // holds its price; answers whether it did. A place that holds no city,
    // or a city whose figures are not an exchange, trades nothing.
    bool MakeTrade(int index);

    // Whether a city's figures make an exchange at all: goods for a price in
    // gems (a mended save may still hold one that does not).
    static bool IsTradable(const CityData& city);

private:
    engine::Vector3 TradePosition() const;

    static inline TradeManager* mInstance = nullptr;
};

}  // namespace game
