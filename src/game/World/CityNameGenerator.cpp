/*
 * Joins one random entry from each of two fixed arrays; 10 times 8 parts make 80 names.
 */
#include "game/World/CityNameGenerator.h"

#include <cctype>

#include "engine/Core/Random.h"

namespace game {
namespace {

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& parts) {
    return parts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

std::string CityNameGenerator::CreateNewName() {
    std::string name(Pick(kFirstParts));
    // The cast to unsigned char keeps toupper defined for every char value.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    name += Pick(kSecondParts);
    return name;
}

}  // namespace game
