#pragma once
// Keeps one number, the record "NumberOfDays", both in the preference store
// and in the games service's cloud saves, and settles the two when they
// differ. On its first frame it takes the stored value, signs in the player
// the service remembers (silently: whoever signed out from the menu stays
// signed out) and reads the cloud; from its first good cloud read on, every
// SaveData goes to the cloud as well.
//
// Which number wins: on the very first cloud read ("IsFirstTime" is 1) the
// cloud's value is taken, and stored locally only when it is the larger; on
// later reads a larger local value is taken and written back to the cloud.
// Two versions of the cloud save in conflict are settled by ResolveConflict:
// the larger number wins, and a version without data loses to one with.
//
// A text that is not a decimal integer (a damaged preference or cloud save)
// counts as 0, with a warning, so that any real record wins over it.
//
// It also offers the service's calls in their plain form (UnlockAchievement
// and the others); the game's events report through GameCenter instead.

#include <string>

#include "engine/Scene/Component.h"
#include "game/Services/LocalCloudSaves.h"

namespace game {

class PlayGamesScript : public engine::Component {
public:
    static constexpr const char* SAVE_NAME = "NumberOfDays";
    static constexpr const char* kFirstTimePreference = "IsFirstTime";

    static PlayGamesScript* GetInstance() { return Instance; }

    bool isSaving = false;  // the pending cloud open is for writing
    bool isCloudDataLoaded = false;
    std::string highScoreString = "0";  // the record as text, for a label

    int Highscore() const { return highscore; }
    void SetHighscore(int value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Signs in the player the service remembers, then LoadData whatever the result.
    void SignIn();
    void LoadData();
    void SaveData();
    void LoadLocal();
    void SaveLocal();
    std::string GameDataToString() const { return std::to_string(highscore); }
    void StringToGameData(const std::string& cloudData, const std::string& localData);
    void StringToGameData(const std::string& localData);
    void SetHighScoreData(const std::string& Data);

    // The cloud's callbacks and the steps between them.
    static void ResolveConflict(LocalCloudSaves::ConflictResolver& resolver, const LocalCloudSaves::SavedGame& original,
                                const LocalCloudSaves::Bytes& originalData, const LocalCloudSaves::SavedGame& unmerged,
                                const LocalCloudSaves::Bytes& unmergedData);
    void OnSavedGameOpened(bool success, const LocalCloudSaves::SavedGame& game);
    void OnSavedGameDataRead(bool success, const LocalCloudSaves::Bytes& data);
    void OnSavedGameDataWritten(bool success, const LocalCloudSaves::SavedGame& game);
    void LoadGame(const LocalCloudSaves::SavedGame& game);
    void SaveGame(const LocalCloudSaves::SavedGame& game);

    static void UnlockAchievement(const std::string& id);
    static void IncrementAchievement(const std::string& id, int stepsToIncrement);
    static void AddScoreToLeaderboard(const std::string& leaderboardId, long score);
    static void ShowAchievementsUI();
    static void ShowLeaderboardsUI();

    // A decimal integer text as a number; 0 (with a warning) for anything else.
    static int ParseRecord(const std::string& text);

private:
    void OpenCloudSave();

    static inline PlayGamesScript* Instance = nullptr;
    int highscore = 0;
};

}  // namespace game
