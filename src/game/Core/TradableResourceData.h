#pragma once
// One kind of trade offer a city can make: quantityForSale of a resource for a
// gem price drawn from minGemsNeeded (inclusive) to maxGemsNeeded (exclusive).
// Not saved.

#include "game/Core/Resource.h"

namespace game {

struct TradableResourceData {
    Resource resource = Resource::Wood;
    int quantityForSale = 0;
    int minGemsNeeded = 0;
    int maxGemsNeeded = 0;
};

}  // namespace game
