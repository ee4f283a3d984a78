/*
 * Joins one random entry from each of two syllable tables, giving 14 x 15 = 210 possible pairs.
 */
#include "game/Characters/NameGenerator.h"

#include <array>
#include <cctype>
#include <string_view>

#include "engine/Core/Random.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 14> kFirstSyllables{"zi", "fa", "su", "se", "za", "ze", "ra",
                                                           "as", "mu", "di", "yu", "xi", "vi", "mi"};
constexpr std::array<std::string_view, 15> kSecondSyllables{"in", "li", "on", "ak", "ta", "ek", "ok", "ru",
                                                            "mi", "ho", "ya", "an", "du", "pu", "gu"};

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& syllables) {
    // The upper bound must be exclusive: with N = 14 the index runs from 0 to 13.
    return syllables[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

std::string NameGenerator::CreateNewName() {
    std::string name(Pick(kFirstSyllables));
    // toupper is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    name += Pick(kSecondSyllables);
    return name;
}

}  // namespace game
