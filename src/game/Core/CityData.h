#pragma once
// One discovered city and its fixed offer: buyQuantity of buy for sellQuantity
// of sell (always Gems). Saved in the slot's discoveredCities.

#include <string>

#include "game/Core/Resource.h"

namespace game {

struct CityData {
    std::string cityName;
    Resource buy = Resource::Wood;
    int buyQuantity = 0;
    Resource sell = Resource::Gems;
    int sellQuantity = 0;

    friend bool operator==(const CityData&, const CityData&) = default;
};

}  // namespace game
