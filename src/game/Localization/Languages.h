#pragma once
// The languages of the game. The value is the column of every language table
// and the number kept under the preference "Language": never renumber them.
// Persian is the one right-to-left language.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class Languages : std::int32_t {
    English = 0,
    French = 1,
    Italian = 2,
    German = 3,
    Spanish = 4,
    Portuguese = 5,
    BrazilianPortuguese = 6,
    Russian = 7,
    Japanese = 8,
    ChineseSimplified = 9,
    ChineseTraditional = 10,
    Korean = 11,
    Turkish = 12,
    Finnish = 13,
    Malay = 14,
    Vietnamese = 15,
    Persian = 16,
    BahasaIndonesian = 17,
};

template <>
struct EnumTraits<Languages> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 18> kNames{
        "English", "French", "Italian", "German", "Spanish", "Portuguese", "BrazilianPortuguese",
        "Russian", "Japanese", "ChineseSimplified", "ChineseTraditional", "Korean", "Turkish",
        "Finnish", "Malay", "Vietnamese", "Persian", "BahasaIndonesian"};
};

}  // namespace game
