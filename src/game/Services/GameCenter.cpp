/*
 * Passes sign-in, sign-out, achievements and scores from the game to the local games service and
 * records the reports it passes. The registered instance is reached through a static pointer that
 * Awake sets and OnDestroy clears. Results come back through callbacks: a sign-in sets isSignedIn
 * and loads the achievements only in the service's answer, whereas a sign-out clears the flag
 * directly.
 */
#include "game/Services/GameCenter.h"

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Core/GameServiceIds.h"
#include "game/Core/RecentRecord.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

GameCenter& GameCenter::Spawn(engine::Scene& scene) {
    // Repeated calls return the existing instance, so asking again creates no second persistent
    // object.
    if (mInstance != nullptr) return *mInstance;
    engine::GameObject& object = scene.CreateObject("GameCenter");
    GameCenter& games = object.AddComponent<GameCenter>();
    engine::Engine::Get().scenes().DontDestroyOnLoad(object);
    return games;
}

void GameCenter::Awake() {
    mInstance = this;
    Listen();
}

void GameCenter::OnDestroy() {
    // Another instance may have registered in the meantime; the check keeps an old one from
    // clearing the newer pointer.
    if (mInstance == this) mInstance = nullptr;
    StopListening();
}

bool GameCenter::IsAuthenticated() const { return LocalGamesService::Get().IsAuthenticated(); }

void GameCenter::SignIn() {
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.SetInt(kSignInPreference, 1);
    // The choice is stored before the service is asked, so it stays 1 even if this sign-in fails.
    store.Save();
    LocalGamesService::Get().Authenticate([this](bool success) { ProcessAuthentication(success); });
}

void GameCenter::SignOut() {
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.SetInt(kSignInPreference, 0);
    store.Save();
    isSignedIn = false;
    LocalGamesService::Get().SignOut();
}

void GameCenter::ProcessAuthentication(bool success) {
    isSignedIn = success;
    engine::Log::Info("games service: sign-in ", success ? "succeeded" : "failed");
    // A failed sign-in leaves an achievement list loaded earlier untouched.
    if (!success) return;
    // The local service keeps no player statistics (days since last played).
    ProcessLoadedAchievements(LocalGamesService::Get().LoadAchievements());
}

void GameCenter::ProcessLoadedAchievements(std::vector<LocalGamesService::Achievement> loaded) {
    // Replaces the earlier list, so signing in again does not add duplicates.
    mLoadedAchievements = std::move(loaded);
    if (mLoadedAchievements.empty()) {
        engine::Log::Info("games service: no achievements found");
    } else {
        engine::Log::Info("games service: ", mLoadedAchievements.size(), " achievements loaded");
    }
}

void GameCenter::ShowLeaderBoards() { LocalGamesService::Get().ShowLeaderboardUI(); }

void GameCenter::ShowAchievements() { LocalGamesService::Get().ShowAchievementsUI(); }

void GameCenter::PostAchievement(const std::string& id, double value, int steps) {
    // Recorded before the service is called, so the entry does not depend on the report
    // succeeding.
    AppendRecent(achievements, Achievement{id, value, steps});
    LocalGamesService& service = LocalGamesService::Get();
    // An ordinary achievement unlocks by the progress report, an incremental
    // one advances by the steps: both calls are made for every achievement,
    // signed in or not.
    service.ReportProgress(id, value, [id](bool success) {
        engine::Log::Debug("games service: progress of ", id, success ? " reported" : " not reported");
    });
    engine::Log::Info("games service: achievement ", id, ", ", steps, " step(s)");
    service.IncrementAchievement(id, steps, [id](bool success) {
        engine::Log::Debug("games service: increment of ", id, success ? " reported" : " not reported");
    });
}

void GameCenter::PostScores(long highscore) {
    AppendRecent(scores, highscore);
    // The score is the slot's: the board shows it with the slot and the day it was made on.
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    // The slot's day and number travel with the score. The number counts from 1, so a currentSlot
    // of 0 is sent as 1, and 0 is left to mean that there is no slot; without a slot the day is
    // -1.
    LocalGamesService::Get().ReportScore(highscore, std::string(GameServiceIds::scoreLeaderboard),
                                         [this](bool result) { HighScoreCallback(result); },
                                         slot != nullptr ? slot->gameDays : -1,
                                         slot != nullptr && saves != nullptr ? static_cast<int>(saves->currentSlot) + 1 : 0);
}

void GameCenter::HighScoreCallback(bool result) {
    engine::Log::Debug("games service: score ", result ? "reported" : "not reported");
}

}  // namespace game
