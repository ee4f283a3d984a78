#include <string>

#include "app/Console/CommandRegistry.h"
#include "app/Console/ConsoleCommands.h"
#include "game/Core/GameServiceIds.h"
#include "game/Services/LocalGamesService.h"
#include "game/Services/PlayGamesScript.h"

// The games service in the snapshot beside the earned identifiers and best
// scores: achievementProgress gives every achievement of the catalogue (and
// any reported identifier outside it) as {earned, progress, steps, date},
// keyed by identifier in the catalogue's order (date: the day it was first
// earned, null while locked or not known); signedIn is whether the service
// reports its local player as signed in; leaderboardEntries is the
// leaderboard as its screen shows it, best first, each score with the game
// day it was made on, its date and its save slot (null when an older file
// did not keep them); the plain scores stay in leaderboard. dayRecord is the record the
// service's cloud keeps ({highscore, cloudLoaded}), null when no scene keeps it.

namespace app {
namespace {

nlohmann::ordered_json AchievementProgress() {
    nlohmann::ordered_json progress = nlohmann::ordered_json::object();
    for (const auto& achievement : game::LocalGamesService::Get().LoadAchievements()) {
        progress[achievement.id] = {
            {"earned", achievement.unlocked()},
            {"progress", achievement.percent},
            {"steps", achievement.steps},
            {"date", achievement.earned.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(achievement.earned)}};
    }
    return progress;
}

nlohmann::ordered_json SignedIn() { return game::LocalGamesService::Get().IsAuthenticated(); }

nlohmann::ordered_json LeaderboardEntries() {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& score :
         game::LocalGamesService::Get().ScoreEntries(std::string(game::GameServiceIds::scoreLeaderboard))) {
        entries.push_back({{"score", score.value},
                           {"day", score.gameDays >= 0 ? nlohmann::ordered_json(score.gameDays + 1) : nlohmann::ordered_json()},
                           {"date", score.date.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(score.date)},
                           {"slot", score.slot > 0 ? nlohmann::ordered_json("SaveSlot" + std::to_string(score.slot))
                                                   : nlohmann::ordered_json()}});
    }
    return entries;
}

nlohmann::ordered_json DayRecord() {
    const game::PlayGamesScript* record = game::PlayGamesScript::GetInstance();
    if (record == nullptr) return nullptr;
    return {{"highscore", record->Highscore()}, {"cloudLoaded", record->isCloudDataLoaded}};
}

}  // namespace

void RegisterServicesCommands(CommandRegistry& registry) {
    registry.SetStateField("achievementProgress", AchievementProgress);
    registry.SetStateField("signedIn", SignedIn);
    registry.SetStateField("leaderboardEntries", LeaderboardEntries);
    registry.SetStateField("dayRecord", DayRecord);
}

}  // namespace app
