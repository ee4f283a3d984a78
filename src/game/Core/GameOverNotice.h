#pragma once
// The player character has died: the game screens (GameUI) show the
// game-over screen.

#include "game/Core/Notice.h"

namespace game {

class GameOverNotice : public Notice<GameOverNotice> {
public:
    static constexpr std::string_view kListenerName = "game-over screen (GameUI)";

    virtual void GameOver() = 0;

protected:
    ~GameOverNotice() = default;
};

}  // namespace game
