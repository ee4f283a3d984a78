#pragma once
// The games service this game talks to: a local one. It does what an online
// service does for a single player, on this device: sign-in always succeeds
// (and is remembered, as a platform keeps its player signed in between
// runs), achievement progress and increments are kept, the leaderboard keeps
// the best scores reported, and the service's own screens are the game's
// achievements and leaderboard screens, which it asks for through the
// Show... events.
//
// Everything lives in games-service.json beside the preference store in the
// data directory, written atomically after every change (a temporary file,
// flushed to disk, renamed over the old one). A file that is not the
// service's document is set aside under a new name and the service starts
// empty. Without a data directory (tests, tools) it keeps everything in memory.
//
// The titles, descriptions and pictures of the achievements are the
// service's catalogue (assets/services/achievements.json), as an online
// service would hold them, with the texts in each of the game's languages;
// the game knows achievements by identifier only.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"

namespace game {

class LocalGamesService {
public:
    // One achievement of the catalogue with the player's progress.
    struct Achievement {
        std::string id;
        std::string title;
        std::string description;
        std::string picture;  // art path under assets/art
        double percent = 0.0;
        int steps = 0;
        std::string earned;  // the date it was first unlocked, "YYYY-MM-DD" (empty: locked, or not known)
        bool unlocked() const { return percent >= 100.0 || steps > 0; }
    };

    // One score of a leaderboard: the value, the slot's counted days when it
    // was reported (the day shown is gameDays + 1; -1: not known, a score of
    // an older file), the date of the report, "YYYY-MM-DD" (empty: not
    // known), and the save slot it was made in, 1 to 3 (0: not known).
    struct Score {
        long value = 0;
        int gameDays = -1;
        std::string date;
        int slot = 0;
        bool operator==(const Score&) const = default;
    };
    static constexpr int kSlots = 3;

    using Done = std::function<void(bool success)>;
    static constexpr std::size_t kScoresKept = 10;

    // A service keeping its file at path; an empty path keeps it in memory.
    explicit LocalGamesService(const std::filesystem::path& path);

    // The service of the running game: its file sits beside the preference
    // store (and follows it when a test opens another store).
    static LocalGamesService& Get();
    // Drops the running service, so that the next Get reads its file again,
    // as the next run of the game would (tests).
    static void Forget();
    static std::filesystem::path FileBeside(const std::filesystem::path& preferences);
    // Moves a damaged file of the service out of the way under a new name
    // (never deletes it), saying so in the log on behalf of owner.
    static void SetAside(const std::filesystem::path& path, const std::string& owner);

    // The sign-in a player asks for: always succeeds, and is remembered.
    void Authenticate(const Done& done);
    // The sign-in a game makes on its own at start: succeeds only for the
    // player the service remembers, so that one who signed out stays out.
    void AuthenticateSilently(const Done& done);
    bool IsAuthenticated() const { return mSignedIn; }
    void SignOut();

    void ReportProgress(const std::string& id, double percent, const Done& done);
    void IncrementAchievement(const std::string& id, int steps, const Done& done);
    // A score of save slot `slot` (1 to 3) at gameDays counted days, dated today.
    void ReportScore(long score, const std::string& leaderboardId, const Done& done, int gameDays = -1, int slot = 0);

    // Every achievement of the catalogue, in catalogue order, with progress
    // and its title and description in the language named (a name of the
    // game's languages; English where the catalogue has no row for it);
    // reports for identifiers outside the catalogue are kept and listed after.
    std::vector<Achievement> LoadAchievements(std::string_view language = "English") const;
    // The best scores of a leaderboard, best first.
    std::vector<long> Scores(const std::string& leaderboardId) const;
    // The same with each score's day and date.
    std::vector<Score> ScoreEntries(const std::string& leaderboardId) const;
    // Today's date as scores are dated ("YYYY-MM-DD", local time).
    static std::string Today();

    void ShowAchievementsUI() { OnShowAchievements.Raise(); }
    void ShowLeaderboardUI() { OnShowLeaderboard.Raise(); }
    // The game's screens for the service listen to these.
    engine::Event<> OnShowAchievements;
    engine::Event<> OnShowLeaderboard;

private:
    struct Progress {
        double percent = 0.0;
        int steps = 0;
        std::string earned;
        bool unlocked() const { return percent >= 100.0 || steps > 0; }
    };
    // Dates the achievement the first time it is unlocked.
    static void MarkEarned(Progress& progress);

    void Read();
    void Write();

    std::filesystem::path mPath;
    bool mSignedIn = false;
    std::map<std::string, Progress> mProgress;
    std::map<std::string, std::vector<Score>> mScores;
};

}  // namespace game
