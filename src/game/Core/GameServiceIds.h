#pragma once
// The games service's identifiers of the achievements and the leaderboard.
// They are configuration of the build; the local games service names them
// after their keys.

#include <string_view>

namespace game::GameServiceIds {

inline constexpr std::string_view reachSecondDay = "reachSecondDay";
inline constexpr std::string_view killSpider = "killSpider";
inline constexpr std::string_view loseWorker = "loseWorker";
inline constexpr std::string_view thiefAppears = "thiefAppears";
inline constexpr std::string_view assignAlchemist = "assignAlchemist";
inline constexpr std::string_view workerGoesInsane = "workerGoesInsane";
inline constexpr std::string_view discoverCity = "discoverCity";
inline constexpr std::string_view clearDungeon = "clearDungeon";
inline constexpr std::string_view openTempleGate = "openTempleGate";
inline constexpr std::string_view winFinalBattle = "winFinalBattle";
inline constexpr std::string_view winWithoutHuts = "winWithoutHuts";
inline constexpr std::string_view winHardcore = "winHardcore";
inline constexpr std::string_view scoreLeaderboard = "scoreLeaderboard";

}  // namespace game::GameServiceIds
