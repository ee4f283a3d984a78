/*
 * Keeps the player's day record in step between the preference store and a cloud save, and passes
 * achievements and scores on to the games service. Start loads the stored value first and then
 * tries a silent sign-in, which leads to a cloud load when the service remembers its player.
 * Loading and saving share one open call, and isSaving, set just before it, tells the common
 * callback which of the two to carry on with. Saves stay in the preference store until a cloud
 * load has succeeded and set isCloudDataLoaded. When the cloud cannot be opened, both paths fall
 * back to the preference store.
 */
#include "game/Services/PlayGamesScript.h"

#include <charconv>
#include <climits>

#include "engine/Core/Log.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Services/LocalGamesService.h"

namespace game {
namespace {

// Copies the text byte for byte with no terminator: "42" becomes the two bytes 52 and 50, which
// OnSavedGameDataRead turns back into text.
LocalCloudSaves::Bytes Ascii(const std::string& text) { return LocalCloudSaves::Bytes(text.begin(), text.end()); }

}  // namespace

// Accepts the text only if the whole of it is a decimal int. "12" gives 12, while "12a", " 12", an
// empty text and a number too large for int are logged and give 0. A minus sign is accepted, so
// "-5" gives -5.
int PlayGamesScript::ParseRecord(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc{} || end != last) {
        engine::Log::Warning("day record: '", text.substr(0, 32), "' is not a number of days; it counts as 0");
        return 0;
    }
    return value;
}

// Sets the number and its text together so that the two cannot disagree; change the record through
// here.
void PlayGamesScript::SetHighscore(int value) {
    highscore = value;
    highScoreString = std::to_string(value);
}

void PlayGamesScript::Awake() { Instance = this; }

void PlayGamesScript::OnDestroy() {
    // Another instance may have taken over in its own Awake; only the current one clears the
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void PlayGamesScript::Start() {
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    bool created = false;
    // Both keys are seeded before anything reads them, so a first run parses "0" instead of a
    // missing value. The store is saved only if a key was added.
    if (!store.HasKey(SAVE_NAME)) {
        store.SetString(SAVE_NAME, "0");
        created = true;
    }
    if (!store.HasKey(kFirstTimePreference)) {
        store.SetInt(kFirstTimePreference, 1);
        created = true;
    }
    if (created) store.Save();
    // The stored record is in place before the sign-in, whatever the cloud then answers.
    LoadLocal();
    SignIn();
}

void PlayGamesScript::SignIn() {
    // The service's cloud saves come with its player; only a remembered one
    // is signed in here, so that signing out from the menu holds.
    LocalGamesService::Get().AuthenticateSilently([this](bool success) {
        engine::Log::Debug("day record: the games service ", success ? "has its player" : "has no player signed in");
        // Runs whether or not the sign-in succeeded, because LoadData checks for itself and uses
        // the stored value when no player is signed in.
        LoadData();
    });
}

void PlayGamesScript::LoadData() {
    if (!LocalGamesService::Get().IsAuthenticated()) {
        LoadLocal();
        return;
    }
    isSaving = false;
    OpenCloudSave();
}

void PlayGamesScript::SaveData() {
    // Before the first successful load the cloud may hold a higher record that has not been
    // compared yet, so the value goes to the preference store only.
    if (!isCloudDataLoaded || !LocalGamesService::Get().IsAuthenticated()) {
        SaveLocal();
        return;
    }
    // Has to be set before the open, because OnSavedGameOpened reads it to choose between saving
    // and loading.
    isSaving = true;
    OpenCloudSave();
}

void PlayGamesScript::OpenCloudSave() {
    LocalCloudSaves::Get().OpenWithManualConflictResolution(
        SAVE_NAME, &PlayGamesScript::ResolveConflict,
        [this](bool success, const LocalCloudSaves::SavedGame& game) { OnSavedGameOpened(success, game); });
}

void PlayGamesScript::LoadLocal() { SetHighScoreData(engine::PreferenceStore::Get().GetString(SAVE_NAME, "0")); }

void PlayGamesScript::SaveLocal() {
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.SetString(SAVE_NAME, GameDataToString());
    store.Save();
}

void PlayGamesScript::StringToGameData(const std::string& cloudData, const std::string& localData) {
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    const int cloud = ParseRecord(cloudData);
    const int local = ParseRecord(localData);
    // The first merge with the cloud for this preference store. Setting the flag to 0 sends later
    // loads to the comparisons below.
    if (store.GetInt(kFirstTimePreference, 1) == 1) {
        store.SetInt(kFirstTimePreference, 0);
        // With 12 stored and 30 in the cloud, the store is raised to "30"; a stored value that is
        // equal or higher is not overwritten.
        if (local < cloud) store.SetString(SAVE_NAME, cloudData);
        store.Save();
        SetHighscore(cloud);
        isCloudDataLoaded = true;
    } else if (cloud < local) {
        SetHighscore(local);
        // Must be set before SaveData, which would otherwise write to the preference store only.
        // With 20 in the cloud and 35 stored, this is the branch that sends the record back up to
        // the cloud.
        isCloudDataLoaded = true;
        SaveData();
    } else {
        SetHighscore(cloud);
        isCloudDataLoaded = true;
    }
}

void PlayGamesScript::StringToGameData(const std::string& localData) { SetHighscore(ParseRecord(localData)); }

void PlayGamesScript::SetHighScoreData(const std::string& Data) { SetHighscore(ParseRecord(Data)); }

// Keeps the version with more days: 40 against 55 keeps the 55, and a tie keeps the original. An
// empty version loses to one with data, and bytes that are not a number count as 0. Each path
// makes a choice, since the open fails when the resolver chooses neither.
void PlayGamesScript::ResolveConflict(LocalCloudSaves::ConflictResolver& resolver, const LocalCloudSaves::SavedGame& original,
                                      const LocalCloudSaves::Bytes& originalData, const LocalCloudSaves::SavedGame& unmerged,
                                      const LocalCloudSaves::Bytes& unmergedData) {
    if (originalData.empty()) {
        resolver.ChooseMetadata(unmerged);
    } else if (unmergedData.empty()) {
        resolver.ChooseMetadata(original);
    } else {
        const int originalDays = ParseRecord(std::string(originalData.begin(), originalData.end()));
        const int unmergedDays = ParseRecord(std::string(unmergedData.begin(), unmergedData.end()));
        resolver.ChooseMetadata(originalDays >= unmergedDays ? original : unmerged);
    }
}

void PlayGamesScript::OnSavedGameOpened(bool success, const LocalCloudSaves::SavedGame& game) {
    if (success) {
        if (isSaving) {
            SaveGame(game);
        } else {
            LoadGame(game);
        }
    } else if (isSaving) {
        SaveLocal();
    } else {
        LoadLocal();
    }
}

void PlayGamesScript::LoadGame(const LocalCloudSaves::SavedGame& game) {
    LocalCloudSaves::Get().ReadBinaryData(
        game, [this](bool success, const LocalCloudSaves::Bytes& data) { OnSavedGameDataRead(success, data); });
}

void PlayGamesScript::OnSavedGameDataRead(bool success, const LocalCloudSaves::Bytes& data) {
    if (!success) {
        // The save moved on under the read: the stored value stands until the next load.
        engine::Log::Warning("day record: the cloud save could not be read; the stored value is used");
        LoadLocal();
        return;
    }
    // A save that has just been created holds no bytes; reading it as "0" avoids the warning
    // ParseRecord gives for an empty text.
    const std::string cloud = data.empty() ? std::string("0") : std::string(data.begin(), data.end());
    StringToGameData(cloud, engine::PreferenceStore::Get().GetString(SAVE_NAME, "0"));
}

void PlayGamesScript::SaveGame(const LocalCloudSaves::SavedGame& game) {
    const std::string text = GameDataToString();
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    // The preference store is written before the commit, so the record is already kept on the
    // device if the commit fails, and the callback has nothing to restore.
    store.SetString(SAVE_NAME, text);
    store.Save();
    LocalCloudSaves::Get().CommitUpdate(game, Ascii(text), [this](bool success, const LocalCloudSaves::SavedGame& written) {
        OnSavedGameDataWritten(success, written);
    });
}

void PlayGamesScript::OnSavedGameDataWritten(bool /*success*/, const LocalCloudSaves::SavedGame& /*game*/) {}

// Reporting 100 percent again changes nothing in the record: the percentage is already at its cap
// and the first date stays.
void PlayGamesScript::UnlockAchievement(const std::string& id) { LocalGamesService::Get().ReportProgress(id, 100.0, {}); }

void PlayGamesScript::IncrementAchievement(const std::string& id, int stepsToIncrement) {
    LocalGamesService::Get().IncrementAchievement(id, stepsToIncrement, {});
}

// No day or slot is passed, so the service's defaults of -1 and 0 mark both as not known in the
// entry.
void PlayGamesScript::AddScoreToLeaderboard(const std::string& leaderboardId, long score) {
    LocalGamesService::Get().ReportScore(score, leaderboardId, {});
}

void PlayGamesScript::ShowAchievementsUI() { LocalGamesService::Get().ShowAchievementsUI(); }

void PlayGamesScript::ShowLeaderboardsUI() { LocalGamesService::Get().ShowLeaderboardUI(); }

}  // namespace game
