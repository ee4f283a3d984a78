#pragma once
// Names for the cities the explorers find: a first part and a second part
// drawn from the game's one random source, the first capitalised ("Azo" +
// "burg" = "Azoburg"). Names may repeat.

#include <array>
#include <string>
#include <string_view>

namespace game {

class CityNameGenerator {
public:
    static constexpr std::array<std::string_view, 10> kFirstParts{"azo", "sin", "ofro", "zha", "sra",
                                                                  "ian", "iqo", "ich", "bri", "nag"};
    static constexpr std::array<std::string_view, 8> kSecondParts{"pore", "burg", "cia", "sea",
                                                                  "stan", "tol", "ra", "gir"};

    static std::string CreateNewName();
};

}  // namespace game
