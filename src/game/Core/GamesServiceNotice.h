#pragma once
// The one way the rules report to the games service (GameCenter): an
// achievement and the daily score.

#include <string>

#include "game/Core/Notice.h"

namespace game {

class GamesServiceNotice : public Notice<GamesServiceNotice> {
public:
    static constexpr std::string_view kListenerName = "games service (GameCenter)";

    virtual void PostAchievement(const std::string& id, double value, int steps) = 0;
    virtual void PostScores(long highscore) = 0;

protected:
    ~GamesServiceNotice() = default;
};

}  // namespace game
