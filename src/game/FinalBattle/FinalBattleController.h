#pragma once
// The final battle: the titan the settlement raised against the dragon. The
// fight is a series of exchanges. The player picks the titan's move with an
// action button, the dragon picks one at random, and a fixed table says who
// is hit; the sword level raises the titan's damage, the armour level lowers
// the dragon's. When the dragon is nearly beaten it charges a laser: one
// press of the quick-time button within three seconds lets the titan leap
// onto it, and a button-mash finisher (one stab per half second) ends the
// fight. Losing at any stage shows the defeat screen, from which the player
// restarts the fight, goes back to the last stored day, or leaves.
//
//   Idle            a move may be picked
//   DoingTask       an exchange is running; moves are ignored
//   QuickTimeEvent  the laser charges; only the quick-time button matters
//   ButtonMash      the finisher: every action-button press is a stab
//   Defeat          the titan is dead; the defeat screen follows
//   Victory         never entered by the fight itself
//
// Health arithmetic is in single precision, as the bars and the number of
// hits to win depend on it (19 hits at sword level 0 leave the dragon just
// under 0.1). All waits and bar animations run on game time, so the pause,
// defeat and victory screens (time scale 0) freeze the fight.
//
// In a hardcore game the defeat deletes the slot before the defeat screen
// shows, so there is nothing left to restart or reload: the screen then
// offers only the main menu (DefeatChoices), and RestartFight and ReloadDay
// refuse to run without a slot.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"
#include "game/Core/EnumNames.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Slider;
class UIText;
}  // namespace engine

namespace game {

class BattleTimeline;
class FinalBattleButton;

class FinalBattleController : public engine::Component {
public:
    enum class FinalBattleActions : std::int32_t { DashAttack = 0, HighAttack = 1, Block = 2, Attack = 3 };
    enum class FinalBattleStatus : std::int32_t {
        Idle = 0,
        DoingTask = 1,
        Victory = 2,
        Defeat = 3,
        QuickTimeEvent = 4,
        ButtonMash = 5,
    };

    static FinalBattleController* GetInstance() { return mInstance; }

    // Scene values (defaults are a new component's).
    engine::Animator* titan = nullptr;
    engine::Animator* dragon = nullptr;
    float titanHealth = 1.0f;
    float dragonHealth = 2.0f;
    float dragonInitialHealth = 2.0f;
    float dragonDamage = 0.3f;
    engine::Slider* titanHealthBar = nullptr;
    engine::Slider* titanHealthBarBg = nullptr;
    engine::Slider* dragonHealthBar = nullptr;
    engine::Slider* dragonHealthBarBg = nullptr;
    float dragonFinalHealth = 1.0f;
    engine::Slider* dragonFinalHealthBar = nullptr;
    engine::Slider* dragonFinalHealthBarBg = nullptr;
    engine::Button* quicktimeButton = nullptr;
    FinalBattleButton* dashButton = nullptr;
    FinalBattleButton* jumpButton = nullptr;
    FinalBattleButton* blockButton = nullptr;
    FinalBattleButton* attackButton = nullptr;
    int armorLevel = 0;
    int weaponLevel = 0;
    engine::UIText* armorText = nullptr;
    engine::UIText* weaponText = nullptr;
    FinalBattleStatus currentStatus = FinalBattleStatus::Idle;
    engine::GameObject* hudUI = nullptr;
    engine::GameObject* pauseUI = nullptr;
    engine::GameObject* defeateUI = nullptr;
    engine::GameObject* victoryUI = nullptr;
    BattleTimeline* quickTimeTimeline = nullptr;
    BattleTimeline* buttonMashTimeTimeline = nullptr;
    engine::GameObject* dragonFire = nullptr;
    std::string buttonClickSound;
    std::string titanAttackHighSound;
    std::string titanDashSound;
    std::string titanBlockSound;
    std::string DragonAttackHighSound;
    std::string DargonDashSound;
    std::string DragonBlockSound;
    std::string DragonGotHitSound;
    std::string TitanGotHitSound;
    std::string DragonChargesLaserSound;
    std::string DragonShootsLaserSound;
    std::string TitanLandsOnDragonSound;
    std::string TitanStabsDragonSound;
    std::string TitanDeath;
    std::string DragonDeath;
    bool quickTimePass = false;

    void Awake() override { mInstance = this; }
    void Start() override;
    void OnDestroy() override;

    void OnTaskButtonClicked(FinalBattleActions doTask);
    void QuickTimeButtonPress();
    void AttackResult(FinalBattleActions titanAction, FinalBattleActions dragonAction);
    void Pause();
    void Resume();
    void MainMenu(bool isBattleUI);
    void RestartFight();
    void ReloadDay(bool isBattleUI);

    engine::Routine waitForTask(FinalBattleActions titanAction, FinalBattleActions dragonAction);
    engine::Routine deactivateAttack(float duration);

    // The damage of one titan hit on the dragon, and of one dragon hit on the
    // titan after its armour (never below 0 nor above the dragon's damage).
    float SwordDamage() const;
    float ArmoredDamage() const;

    // What the fight shows and has done, for the console and the tests.
    std::optional<FinalBattleActions> lastDragonMove() const { return mLastDragonMove; }
    // Seconds of game time left to press the quick-time button; 0 outside the window.
    float QuickTimeWindowLeft() const;
    // What a player can press now: the move's button is shown and pressable
    // (the HUD is in front), and the quick-time button within its window.
    // The console's battle and quicktime ask these same questions.
    bool IsMovePressable(FinalBattleActions move) const;
    // The button that sends a move (null when the scene has none).
    FinalBattleButton* ButtonFor(FinalBattleActions move) const;
    bool IsQuickTimePressable() const;
    // The one-shot sounds asked for, oldest first (the most recent kSoundsKept).
    const std::vector<std::string>& playedSounds() const { return mPlayedSounds; }
    static constexpr std::size_t kSoundsKept = 64;
    static constexpr float kQuickTimeWindow = 3.0f;

private:
    void DefeatEnding();
    void TitanDies();
    void FinisherStab();
    void RefreshBars();
    void Trail(engine::Slider* bar, float value, engine::TweenHandle& tween);
    void PlaySound(const std::string& eventPath);
    static void SetTransitionValue(float value);
    static void Fire(engine::Animator* fighter, const std::string& trigger);

    static inline FinalBattleController* mInstance = nullptr;
    std::optional<FinalBattleActions> mLastDragonMove;
    double mQuickTimeEnds = -1.0;
    std::vector<std::string> mPlayedSounds;
    engine::TweenHandle mTitanTrail;
    engine::TweenHandle mDragonTrail;
    engine::TweenHandle mFinalTrail;
};

template <>
struct EnumTraits<FinalBattleController::FinalBattleActions> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 4> kNames{"DashAttack", "HighAttack", "Block", "Attack"};
};

template <>
struct EnumTraits<FinalBattleController::FinalBattleStatus> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 6> kNames{"Idle",   "DoingTask",      "Victory",
                                                            "Defeat", "QuickTimeEvent", "ButtonMash"};
};

}  // namespace game
