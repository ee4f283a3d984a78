#pragma once
// The game's only way to the games service. For now it records the
// achievements and scores reported to it; a later change keeps them in the
// local games service.

#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace game {

class GameCenter : public engine::Component {
public:
    static GameCenter* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    void PostAchievement(const std::string& id, double value, int steps) {
        achievements.push_back({id, value, steps});
    }
    void PostScores(long highscore) { scores.push_back(highscore); }

    struct Achievement {
        std::string id;
        double value;
        int steps;
    };
    std::vector<Achievement> achievements;
    std::vector<long> scores;

private:
    static inline GameCenter* mInstance = nullptr;
};

}  // namespace game
