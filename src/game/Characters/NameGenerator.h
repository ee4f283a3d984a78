#pragma once
// Names for newcomers: two syllables drawn from the game's one random source,
// the first capitalised ("Zi" + "ak" = "Ziak"). Names need not be unique.

#include <string>

namespace game {

class NameGenerator {
public:
    static std::string CreateNewName();
};

}  // namespace game
