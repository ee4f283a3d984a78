/*
 * Runs the fight as a set of states, moved on by button presses and by routines that wait in game
 * time. A move pressed while Idle enters OnTaskButtonClicked, which draws the dragon's move and
 * starts waitForTask; that routine applies the hit through AttackResult, then returns to Idle,
 * ends in defeat or opens the laser phase. A press caught in the laser window leads to ButtonMash,
 * where the same entry point hands presses to FinisherStab. currentStatus is the gate they share:
 * it decides what a press does, so each phase sets it before its first wait.
 */
#include "game/FinalBattle/FinalBattleController.h"

#include <algorithm>
#include <utility>

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UIText.h"
#include "game/Audio/WorldMusic.h"
#include "game/FinalBattle/BattleTimeline.h"
#include "game/FinalBattle/FinalBattleButton.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/ScreenInput.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

using Actions = FinalBattleController::FinalBattleActions;
using Status = FinalBattleController::FinalBattleStatus;

// Named after the side that takes the damage, not the side that wins. Tie and None both leave the
// healths alone; None is for moves that have no place in the table.
enum class Outcome { TitanHit, DragonHit, Tie, None };

// Who is hit, by the titan's move (rows) and the dragon's (columns).
Outcome ExchangeOutcome(Actions titanMove, Actions dragonMove) {
    // Read a row as the titan's choice: HighAttack hits the dragon when it dashes or blocks and
    // costs the titan health when the dragon also jumps. The rows and columns follow the numeric
    // order of the enum, so reordering the moves means reordering the table.
    static constexpr Outcome kTable[3][3] = {
        /* DashAttack */ {Outcome::TitanHit, Outcome::DragonHit, Outcome::TitanHit},
        /* HighAttack */ {Outcome::DragonHit, Outcome::TitanHit, Outcome::DragonHit},
        /* Block      */ {Outcome::DragonHit, Outcome::TitanHit, Outcome::Tie},
    };
    // Attack has index 3, one past the last row and column, so it must be turned away before the
    // lookup.
    if (titanMove == Actions::Attack || dragonMove == Actions::Attack) return Outcome::None;
    return kTable[Index(titanMove)][Index(dragonMove)];
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

// Takes the titan's levels from the save slot, then sets the labels and bars and binds the
// gamepad. Without a slot the levels keep the values the component already has.
void FinalBattleController::Start() {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot != nullptr) {
        armorLevel = slot->titanArmorUpgradeLevel;
        weaponLevel = slot->titanSwordUpgradeLevel;
    } else {
        engine::Log::Warning("final battle: no game in the current save slot; the titan fights at level 0");
    }
    if (armorText != nullptr) armorText->SetText("+" + std::to_string(armorLevel));
    if (weaponText != nullptr) weaponText->SetText("+" + std::to_string(weaponLevel));
    SetTransitionValue(220.0f);
    // The bars open at the fighters' healths.
    for (auto [bar, value] : {std::pair{titanHealthBar, titanHealth}, std::pair{titanHealthBarBg, titanHealth},
                              std::pair{dragonHealthBar, dragonHealth / dragonInitialHealth},
                              std::pair{dragonHealthBarBg, dragonHealth / dragonInitialHealth},
                              std::pair{dragonFinalHealthBar, dragonFinalHealth},
                              std::pair{dragonFinalHealthBarBg, dragonFinalHealth}}) {
        if (bar != nullptr) bar->SetValueWithoutNotify(value);
    }
    // Y (P) pauses the fight, X (F) is the quick-time leap; B or Y on the pause screen resumes.
    if (hudUI != nullptr) {
        ControllerButtonInput& buttons = ScreenInput::Of(*hudUI);
        // The focus starts on the first move, not on the pause button above it.
        buttons.defaultSelected = [this]() -> engine::Selectable* {
            // Goes through the moves in a fixed order and returns the first that is shown and
            // interactable, so in the finisher, with the other three unusable, the focus lands on
            // the attack button. Null means no move can take it.
            for (FinalBattleButton* move : {dashButton, jumpButton, blockButton, attackButton}) {
                auto* control = move ? move->gameObject().GetComponent<engine::Selectable>() : nullptr;
                if (control != nullptr && control->gameObject().activeInHierarchy() && control->IsInteractable()) return control;
            }
            return nullptr;
        };
        buttons.yEvent = [this] { Pause(); };
        buttons.xEvent = [this] {
            // The gamepad reaches the handler without going through the button, so the checks a
            // click would have to pass are made here. QuickTimeButtonPress checks the time window
            // itself.
            if (quicktimeButton != nullptr && quicktimeButton->gameObject().activeInHierarchy() && quicktimeButton->IsInteractable()) {
                QuickTimeButtonPress();
            }
        };
    }
    if (pauseUI != nullptr) {
        ControllerButtonInput& buttons = ScreenInput::Of(*pauseUI);
        buttons.bEvent = [this] { Resume(); };
        buttons.yEvent = [this] { Resume(); };
    }
    ScreenInput::GamepadTo(hudUI);
}

void FinalBattleController::OnDestroy() {
    // Another controller may have claimed the instance in its Awake before this one is destroyed;
    // the test keeps that newer pointer.
    if (mInstance == this) mInstance = nullptr;
}

// Level 0 deals 0.1 and level 3 deals 0.25.
float FinalBattleController::SwordDamage() const { return 0.1f + 0.05f * static_cast<float>(weaponLevel); }

float FinalBattleController::ArmoredDamage() const {
    // With the default dragon damage of 0.3, armour level 2 lets 0.2 through and level 6 about
    // nothing; beyond that the clamp stops a hit from healing the titan. dragonDamage must not be
    // negative, as std::clamp needs its lower bound to be no greater than the upper.
    return std::clamp(dragonDamage - 0.05f * static_cast<float>(armorLevel), 0.0f, dragonDamage);
}

float FinalBattleController::QuickTimeWindowLeft() const {
    // The status turns to QuickTimeEvent a second before the window opens. During that second
    // mQuickTimeEnds is still -1, so both tests are needed to report 0.
    if (currentStatus != Status::QuickTimeEvent || mQuickTimeEnds < 0.0) return 0.0f;
    return static_cast<float>(std::max(0.0, mQuickTimeEnds - engine::Time::time()));
}

FinalBattleButton* FinalBattleController::ButtonFor(FinalBattleActions move) const {
    switch (move) {
        case Actions::DashAttack: return dashButton;
        case Actions::HighAttack: return jumpButton;
        case Actions::Block: return blockButton;
        case Actions::Attack: return attackButton;
    }
    return nullptr;
}

bool FinalBattleController::IsMovePressable(FinalBattleActions move) const {
    // Between exchanges, or stabbing in the finisher: at any other moment a
    // press only clicks, and the buttons are greyed for it.
    if (currentStatus != Status::Idle && currentStatus != Status::ButtonMash) return false;
    const FinalBattleButton* button = ButtonFor(move);
    if (button == nullptr || !button->gameObject().activeInHierarchy()) return false;
    const engine::Button* control = button->gameObject().GetComponent<engine::Button>();
    return control != nullptr && control->interactable();
}

bool FinalBattleController::IsQuickTimePressable() const {
    if (QuickTimeWindowLeft() <= 0.0f) return false;
    // A scene without the button still counts as pressable while the window is open, because
    // QuickTimeButtonPress works without one.
    return quicktimeButton == nullptr ||
           (quicktimeButton->gameObject().activeInHierarchy() && quicktimeButton->interactable());
}

// Entry point for all four action buttons. What a press does depends on the status: a stab in the
// finisher, a new exchange when Idle, and otherwise just the click sound.
void FinalBattleController::OnTaskButtonClicked(FinalBattleActions doTask) {
    PlaySound(buttonClickSound);
    engine::Log::Debug("final battle: ", EnumName(doTask), " pressed while ", EnumName(currentStatus));
    if (currentStatus == Status::ButtonMash) {
        FinisherStab();
        return;
    }
    if (currentStatus != Status::Idle) return;
    // Set before anything else happens, so that a second press cannot start another waitForTask
    // alongside this one.
    currentStatus = Status::DoingTask;

    switch (doTask) {
        case Actions::DashAttack:
            PlaySound(titanDashSound);
            // The one-second bar matches the two half-second waits in waitForTask, so it fills
            // just as the exchange ends. Change the two together.
            if (dashButton != nullptr) dashButton->Activate(1.0f);
            if (blockButton != nullptr) blockButton->Deactivate(false);
            if (jumpButton != nullptr) jumpButton->Deactivate(false);
            Fire(titan, "Dash");
            break;
        case Actions::HighAttack:
            PlaySound(titanAttackHighSound);
            if (jumpButton != nullptr) jumpButton->Activate(1.0f);
            if (blockButton != nullptr) blockButton->Deactivate(false);
            if (dashButton != nullptr) dashButton->Deactivate(false);
            Fire(titan, "Jump");
            break;
        case Actions::Block:
            PlaySound(titanBlockSound);
            if (blockButton != nullptr) blockButton->Activate(1.0f);
            if (dashButton != nullptr) dashButton->Deactivate(false);
            if (jumpButton != nullptr) jumpButton->Deactivate(false);
            Fire(titan, "Block");
            break;
        // Attack has no titan move outside the finisher. If it arrives while Idle the dragon still
        // moves, and the exchange ends in Outcome::None with nobody hurt.
        case Actions::Attack:
            break;
    }

    // The draw is made after the player's move is fixed and does not depend on it. The result is
    // kept in mLastDragonMove for lastDragonMove().
    const Actions dragonMove = MemberAt<Actions>(static_cast<std::size_t>(engine::Random::Range(0, 3)));
    mLastDragonMove = dragonMove;
    switch (dragonMove) {
        case Actions::DashAttack:
            PlaySound(DargonDashSound);
            Fire(dragon, "Dash");
            break;
        case Actions::HighAttack:
            PlaySound(DragonAttackHighSound);
            Fire(dragon, "Jump");
            break;
        default:
            PlaySound(DragonBlockSound);
            Fire(dragon, "Block");
            break;
    }
    StartRoutine(waitForTask(doTask, dragonMove));
}

// Carries one exchange from the press to its consequences. The moves are passed as arguments, so
// the result rests on what was chosen at the press and not on later state.
engine::Routine FinalBattleController::waitForTask(FinalBattleActions titanAction, FinalBattleActions dragonAction) {
    engine::Log::Debug("final battle: titan ", EnumName(titanAction), " against dragon ", EnumName(dragonAction));
    // The hit lands halfway through the one-second exchange, leaving the second half for the bars
    // and animations before the next state is chosen.
    co_await engine::WaitForSeconds{0.5f};
    AttackResult(titanAction, dragonAction);
    co_await engine::WaitForSeconds{0.5f};

    // An exchange hurts at most one side, so this and the dragon's threshold below are not reached
    // by the same hit. At the default damage of 0.3 and armour level 0, the titan's health goes
    // 0.7, 0.4, 0.1 and falls below zero on the fourth hit.
    if (titanHealth <= 0.0f) {
        TitanDies();
        Fire(dragon, "Idle");
        co_await engine::WaitForSeconds{1.0f};
        DefeatEnding();
        co_return;
    }
    // The threshold is raw health, not the share shown on the bar. At sword level 3 the seventh
    // hit takes the dragon from 2.0 to 0.25 and the fight goes on; the eighth brings it to about 0
    // and starts the laser.
    if (dragonHealth >= 0.1f) {
        // The status is Idle before the buttons are enabled again, so a button that looks
        // pressable is also accepted.
        currentStatus = Status::Idle;
        for (FinalBattleButton* button : {jumpButton, blockButton, dashButton}) {
            if (button != nullptr) button->Deactivate(true);
        }
        Fire(titan, "Idle");
        Fire(dragon, "Idle");
        co_return;
    }

    // The dragon is nearly beaten: it charges its laser.
    currentStatus = Status::QuickTimeEvent;
    SetTransitionValue(225.0f);
    Fire(titan, "Idle");
    Fire(dragon, "Idle");
    co_await engine::WaitForSeconds{1.0f};

    if (quickTimeTimeline != nullptr) quickTimeTimeline->Rewind();
    if (quickTimeTimeline != nullptr) quickTimeTimeline->Play();
    // Cleared before the window opens, so only a press made during this window can count.
    quickTimePass = false;
    PlaySound(DragonChargesLaserSound);
    mQuickTimeEnds = engine::Time::time() + kQuickTimeWindow;
    // The routine waits out the whole window even after an early press; quickTimePass is looked at
    // only when the time is up.
    co_await engine::WaitForSeconds{kQuickTimeWindow};
    mQuickTimeEnds = -1.0;

    if (quickTimePass) {
        // Set ahead of the two-second wait, so action presses count as stabs from this moment and
        // not only once the dragon reaches its FinalIdle pose.
        currentStatus = Status::ButtonMash;
        SetTransitionValue(230.0f);
        if (buttonMashTimeTimeline != nullptr) buttonMashTimeTimeline->Rewind();
        if (buttonMashTimeTimeline != nullptr) buttonMashTimeTimeline->Play();
        if (titan != nullptr) titan->gameObject().SetActive(false);
        Show(dragonFire, false);
        co_await engine::WaitForSeconds{2.0f};
        if (titan != nullptr) titan->gameObject().SetActive(false);
        Show(dragonFire, false);
        Fire(dragon, "FinalIdle");
        co_return;
    }
    PlaySound(DragonShootsLaserSound);
    TitanDies();
    co_await engine::WaitForSeconds{1.0f};
    DefeatEnding();
}

// Changes at most one health, and refreshes the bars even when nobody was hit.
void FinalBattleController::AttackResult(FinalBattleActions titanAction, FinalBattleActions dragonAction) {
    switch (ExchangeOutcome(titanAction, dragonAction)) {
        case Outcome::DragonHit:
            PlaySound(DragonGotHitSound);
            dragonHealth -= SwordDamage();
            engine::Log::Debug("final battle: the dragon is hit, its health is ", dragonHealth);
            break;
        case Outcome::TitanHit:
            PlaySound(TitanGotHitSound);
            titanHealth -= ArmoredDamage();
            engine::Log::Debug("final battle: the titan is hit, its health is ", titanHealth);
            break;
        case Outcome::Tie:
            engine::Log::Debug("final battle: both blocked");
            break;
        case Outcome::None:
            break;
    }
    RefreshBars();
}

void FinalBattleController::QuickTimeButtonPress() {
    // Only the open window takes the press (the timeline shows the button for it alone).
    if (QuickTimeWindowLeft() <= 0.0f) {
        engine::Log::Debug("final battle: quick-time press outside the window ignored");
        return;
    }
    PlaySound(TitanLandsOnDragonSound);
    // Once the button is disabled, IsQuickTimePressable and the gamepad's check both turn false,
    // so the leap is not triggered twice through them.
    if (quicktimeButton != nullptr) quicktimeButton->SetInteractable(false);
    quickTimePass = true;
    Fire(titan, "JumpFromLasers");
}

// Shared by a lost exchange and a missed laser leap. Setting Defeat here blocks further moves
// during the second that passes before DefeatEnding.
void FinalBattleController::TitanDies() {
    currentStatus = Status::Defeat;
    SetTransitionValue(243.0f);
    PlaySound(TitanDeath);
    Fire(titan, "Dead");
}

void FinalBattleController::DefeatEnding() {
    if (SaveLoadUtility* saves = SaveLoadUtility::GetInstance()) saves->ResetSaveIfHardcore();
    // Callers do their waiting before this call: with the time scale at 0, a wait in game time
    // would not finish. The scale stays at 0 until a way off the defeat screen sets it back to 1.
    engine::Time::SetTimeScale(0.0f);
    Show(hudUI, false);
    Show(defeateUI, true);
    ScreenInput::GamepadTo(defeateUI);
}

void FinalBattleController::FinisherStab() {
    // Once the last stab has landed the dragon is falling: nothing more to hit.
    if (dragonFinalHealth < 0.1f) return;
    PlaySound(TitanStabsDragonSound);
    Fire(dragon, "FinalAttacks");
    if (attackButton != nullptr) attackButton->Activate(0.5f);
    // From the default 1.0, nine stabs in single precision leave just under 0.1, so the ninth is
    // the last and the guard above turns away a tenth.
    dragonFinalHealth -= 0.1f;
    if (dragonFinalHealthBar != nullptr) dragonFinalHealthBar->SetValueWithoutNotify(dragonFinalHealth);
    Trail(dragonFinalHealthBarBg, dragonFinalHealth, mFinalTrail);
    StartRoutine(deactivateAttack(0.5f));
}

// Each stab starts its own run of this routine. After the stab's half second it either frees the
// attack button for the next one or, when the health is used up, plays the dragon's death and the
// victory.
engine::Routine FinalBattleController::deactivateAttack(float duration) {
    co_await engine::WaitForSeconds{duration};
    if (dragonFinalHealth >= 0.1f) {
        if (attackButton != nullptr) attackButton->Deactivate(true);
        Fire(dragon, "FinalIdle");
        co_return;
    }
    SetTransitionValue(237.0f);
    PlaySound(DragonDeath);
    Show(hudUI, false);
    Fire(dragon, "Dead");
    co_await engine::WaitForSeconds{3.0f};
    // Time stops only after the three-second wait, which gives the death animation room to play
    // and lets the wait itself end.
    engine::Time::SetTimeScale(0.0f);
    Show(victoryUI, true);
    ScreenInput::GamepadTo(victoryUI);
}

// The titan's health goes to its bar as it is, while the dragon's is divided by its starting
// value: one level 0 hit takes 2.0 to 1.9, shown as 0.95.
void FinalBattleController::RefreshBars() {
    if (titanHealthBar != nullptr) titanHealthBar->SetValueWithoutNotify(titanHealth);
    Trail(titanHealthBarBg, titanHealth, mTitanTrail);
    const float dragonShare = dragonHealth / dragonInitialHealth;
    if (dragonHealthBar != nullptr) dragonHealthBar->SetValueWithoutNotify(dragonShare);
    Trail(dragonHealthBarBg, dragonShare, mDragonTrail);
}

// Lets the background bar follow the front bar slowly, so that the lost health stays visible for a
// moment. Each bar needs its own handle, which is overwritten here.
void FinalBattleController::Trail(engine::Slider* bar, float value, engine::TweenHandle& tween) {
    if (bar == nullptr) return;
    engine::TweenManager& tweens = engine::TweenManager::Get();
    // A hit during an earlier trail replaces it; two tweens writing one slider would pull it
    // towards different values. The new one starts from wherever the bar stands.
    if (tween.IsValid()) tweens.Kill(tween);
    tween = tweens
                .FloatTo([bar] { return bar->value(); }, [bar](float v) { bar->SetValueWithoutNotify(v); }, value,
                         1.0f)
                .SetDelay(0.1f)
                .SetOwner(LifetimeToken())
                .handle();
}

// Leaves currentStatus and the running routines as they are, so Resume goes on from the same point
// of the fight.
void FinalBattleController::Pause() {
    PlaySound(buttonClickSound);
    engine::Time::SetTimeScale(0.0f);
    Show(hudUI, false);
    Show(pauseUI, true);
    ScreenInput::GamepadTo(pauseUI);
}

void FinalBattleController::Resume() {
    PlaySound(buttonClickSound);
    engine::Time::SetTimeScale(1.0f);
    Show(hudUI, true);
    Show(pauseUI, false);
    ScreenInput::GamepadTo(hudUI);
}

void FinalBattleController::MainMenu(bool /*isBattleUI*/) {
    PlaySound(buttonClickSound);
    // The screens that lead out of the fight have stopped time, so it has to run again before the
    // next scene loads.
    engine::Time::SetTimeScale(1.0f);
    engine::Engine::Get().scenes().LoadScene("MainMenu");
}

void FinalBattleController::RestartFight() {
    // A hardcore defeat has deleted the slot: a new fight would have no titan levels to read.
    if (SaveLoadUtility::CurrentSaveSlot() == nullptr) {
        engine::Log::Warning("final battle: no save slot left to restart the fight from");
        return;
    }
    SetTransitionValue(267.0f);
    PlaySound(buttonClickSound);
    engine::Time::SetTimeScale(1.0f);
    engine::Engine::Get().scenes().LoadScene("bossFight");
}

void FinalBattleController::ReloadDay(bool /*isBattleUI*/) {
    SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    // Checked before anything changes, so a refused reload leaves the current screen and its
    // stopped time as they were.
    if (saves == nullptr || saves->GetCurrentSaveSlot() == nullptr) {
        engine::Log::Warning("final battle: no save slot left to reload a day from");
        return;
    }
    PlaySound(buttonClickSound);
    engine::Time::SetTimeScale(1.0f);
    // The slot is reloaded before the world scene is requested, so the scene does not start from
    // the state the fight was entered with.
    saves->Reload();
    engine::Log::Info("final battle: back to the last stored day of ", SaveLoadUtility::StoreKey(saves->currentSlot));
    engine::Engine::Get().scenes().LoadScene("world");
}

void FinalBattleController::PlaySound(const std::string& eventPath) {
    // A sound left unset in the scene is neither played nor recorded.
    if (eventPath.empty()) return;
    engine::AudioSystem::Get().PlayOneShot(eventPath, transform().position());
    // Drops the oldest entry at the limit, so the list stays in order and never holds more than
    // kSoundsKept.
    if (mPlayedSounds.size() == kSoundsKept) mPlayedSounds.erase(mPlayedSounds.begin());
    mPlayedSounds.push_back(eventPath);
}

void FinalBattleController::SetTransitionValue(float value) {
    if (WorldMusic* music = WorldMusic::GetInstance()) music->SetTransitionValue(value);
}

void FinalBattleController::Fire(engine::Animator* fighter, const std::string& trigger) {
    if (fighter != nullptr) fighter->SetTrigger(trigger);
}

}  // namespace game
