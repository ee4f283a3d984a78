#pragma once
// The game's only way to the games service (LocalGamesService): sign-in and
// sign-out from the main menu, the service's achievement and leaderboard
// screens, and the reports of achievements and scores that game events make.
// Every report is also kept in order in achievements and scores, for tests
// and the console.
//
// One lives for the whole run on a persistent object (Spawn, from the main
// menu); a component added to a scene (tests) registers itself instead.
//
// The preference "SignIn" keeps the player's choice: 1 after signing in from
// the menu, 0 after signing out. The service itself remembers its signed-in
// player between runs, so a returning player is reported signed in without
// pressing anything. Unlike signing out, the end of the run does not change
// the choice: a game that is closed keeps its player signed in.

#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "game/Core/GamesServiceNotice.h"
#include "game/Services/LocalGamesService.h"

namespace engine {
class Scene;
}

namespace game {

class GameCenter : public engine::Component, public GamesServiceNotice {
public:
    static constexpr const char* kSignInPreference = "SignIn";

    static GameCenter* GetInstance() { return mInstance; }
    // The run's games service link on a persistent object, or the one that exists.
    static GameCenter& Spawn(engine::Scene& scene);

    bool isSignedIn = false;  // the result of the last sign-in
    std::vector<LocalGamesService::Achievement> mLoadedAchievements;

    void Awake() override;
    void OnDestroy() override;

    void SignIn();
    void SignOut();
    void ShowLeaderBoards();
    void ShowAchievements();
    // Whether the service reports the local player as signed in.
    bool IsAuthenticated() const;

    void PostAchievement(const std::string& id, double value, int steps);
    void PostScores(long highscore);

    void ProcessAuthentication(bool success);
    void ProcessLoadedAchievements(std::vector<LocalGamesService::Achievement> loaded);
    void HighScoreCallback(bool result);

    struct Achievement {
        std::string id;
        double value;
        int steps;
    };
    std::vector<Achievement> achievements;  // every PostAchievement, in order
    std::vector<long> scores;               // every PostScores, in order

private:
    static inline GameCenter* mInstance = nullptr;
};

}  // namespace game
