#pragma once
// The click of the dungeon's buttons, played where the interface stands.

#include <string>

#include "engine/Scene/Component.h"

namespace game {

class DungeonButtonClickSound : public engine::Component {
public:
    std::string buttonClick;  // audio event path; nothing plays when empty

    void PlaySound();
    int played() const { return mPlayed; }

private:
    int mPlayed = 0;
};

}  // namespace game
