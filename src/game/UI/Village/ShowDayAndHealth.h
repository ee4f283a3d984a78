#pragma once
// The HUD's status line: the day number and the player character's health
// ("Day 3 · Health 7/10"), so neither has to be guessed from the sky or the
// small bar over her head. Rewritten only when a figure changes; in Persian
// the whole line reads from the right, as the other HUD lines do.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class PlayerStateManager;

class ShowDayAndHealth : public engine::Component {
public:
    engine::UIText* line = nullptr;

    // The line for a day and a health figure, in the player's language.
    static std::string Line(int day, int health, int maxHealth);

    // After the frame's blows, so the line shows the health the frame ends with.
    void LateUpdate() override;

private:
    PlayerStateManager* mPlayer = nullptr;
    int mDay = -1, mHealth = -1, mMaxHealth = -1;
};

}  // namespace game
