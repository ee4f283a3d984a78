/*
 * Drives one soundtrack event through a single number, transitionValueUpdate, which Update sends
 * to it each frame. SetTransitionValue jumps to a value, FadeTransitionValue tweens towards one,
 * and the battle and day routines change it after waits. isDay, switched by phase changes and by
 * those routines, chooses between the day and night value of a cue. transitionValueBeforeBattle
 * holds what the music returns to after a victory. The first instance stays across scenes and owns
 * the event.
 */
#include "game/Audio/WorldMusic.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Engine.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenManager.h"
#include "game/Audio/AudioSceneValues.h"
#include "game/World/DayNightController.h"
#include "game/Core/RecentRecord.h"

namespace game {
namespace {

constexpr const char* kTransition = "Transition_1";
constexpr const char* kCutoff = "Cutoff_Filter";
constexpr float kCueFade = 2.0f;
constexpr float kCutoffOn = 0.6f;

}  // namespace

WorldMusic& WorldMusic::Spawn(engine::Scene& scene) {
    if (mInstance != nullptr) return *mInstance;
    engine::GameObject& object = scene.CreateObject("WorldMusic");
    auto& music = object.AddComponent<WorldMusic>();
    return music;
}

void WorldMusic::Awake() {
    if (mInstance != nullptr && mInstance != this) {
        gameObject().Destroy();  // a later scene's copy: the first plays on
        return;
    }
    mInstance = this;
    Listen();
    if (engine::Engine::Exists()) engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject());
    if (soundtrack.empty()) soundtrack = AudioSceneValues::Get().soundtrack;
    soundtrackEvent = engine::AudioSystem::Get().CreateInstance(soundtrack);
    soundtrackEvent.Start();
}

void WorldMusic::Update() { soundtrackEvent.SetParameter(kTransition, transitionValueUpdate); }

void WorldMusic::OnDestroy() {
    // A surplus copy left Awake before it created an event or began listening, so it has nothing
    // to undo and must not clear the pointer to the real instance.
    if (mInstance != this) return;
    // The tween's callback writes through this object, so it has to end before the object does.
    KillFade();
    soundtrackEvent.Stop();
    soundtrackEvent.Release();
    mInstance = nullptr;
    StopListening();
}

void WorldMusic::KillFade() {
    if (mySequence.IsValid()) engine::TweenManager::Get().Kill(mySequence);
    mySequence = {};
}

bool WorldMusic::fading() const { return mySequence.IsValid() && engine::TweenManager::Get().IsAlive(mySequence); }

// Ends a running fade first; otherwise the tween's next step would overwrite the new value.
void WorldMusic::SetTransitionValue(float value) {
    AppendRecent(transitionValues, value);
    KillFade();
    transitionValueUpdate = value;
}

// Starts from the current value, so a fade that replaces an unfinished one carries on from where
// that one had got to.
void WorldMusic::FadeTransitionValue(float value, float duration) {
    KillFade();
    mySequence = engine::TweenManager::Get()
                     .Float(transitionValueUpdate, value, duration, [this](float v) { transitionValueUpdate = v; })
                     .handle();
}

void WorldMusic::OnDayPhaseChange(DayPhase newPhase) {
    phases.push_back(newPhase);
    switch (newPhase) {
        case DayPhase::Dawn:
            isDay = true;
            engine::Log::Info("music at dawn: ", transitionValueUpdate);
            break;
        case DayPhase::Day:
            isDay = true;
            if (DayNightController::Find("WorldMusic") != nullptr) StartRoutine(earlyNightTransition());
            break;
        case DayPhase::Dusk:
        case DayPhase::Night: isDay = false; break;
    }
}

// Started when Day begins. For a dayCycleLength of 240 it waits 30 s, marks the evening and then
// fades to 50 over another 30 s. The length is worked out before the wait, so the clock is not
// used after it.
engine::Routine WorldMusic::earlyNightTransition() {
    const DayNightController* clock = DayNightController::Find("WorldMusic");
    if (clock == nullptr) co_return;
    const float eighth = clock->dayCycleLength * 0.25f * 0.5f;
    co_await engine::WaitForSeconds{eighth};
    isDay = false;
    // The exact comparison works because 115 is set as a whole number by earlyDayTransition; a
    // fade passing near it does not count. From 115 the music jumps to 5 rather than fading.
    if (transitionValueUpdate == 115.0f) {
        SetTransitionValue(5.0f);
        // Remembers the goal, not the value of the moment, so a victory during the fade leads back
        // to 50 and not to something halfway.
        transitionValueBeforeBattle = 5.0f;
    } else {
        FadeTransitionValue(50.0f, eighth);
        transitionValueBeforeBattle = 50.0f;
    }
}

// The time of day is read when the cue arrives: DramaticMusic heads for 95 while isDay holds and
// for 30 otherwise, in 2 s either way.
void WorldMusic::EventCue(float dayValue, float nightValue) { FadeTransitionValue(isDay ? dayValue : nightValue, kCueFade); }

void WorldMusic::OnBuildingComplete(Building building) {
    buildings.push_back(building);
    if (building == Building::Hearthglow || building == Building::Shipyard || building == Building::WoodenBridge ||
        building == Building::RestoreTemple) {
        EventCue(75.0f, 40.0f);
    }
}

void WorldMusic::OnItemDiscovered(Item item) {
    items.push_back(item);
    if (item == Item::Cart || item == Item::Shield || item == Item::IronAxe || item == Item::WoodenShip) EventCue(75.0f, 40.0f);
}

void WorldMusic::DramaticMusic() {
    ++dramaticCues;
    EventCue(95.0f, 30.0f);
}

void WorldMusic::MoreDramticMusic() {
    ++moreDramaticCues;
    EventCue(105.0f, 20.0f);
}

// Writes 125 directly and leaves the battle's own value to a routine 2 s later. Neither write
// enters transitionValues, which SetTransitionValue alone fills.
void WorldMusic::BattleStart(float value) {
    transitionValueUpdate = 125.0f;
    StartRoutine(changeAfterDelay(value, 2.0f));
}

// Three routines run side by side: 163 at once, 303 after 1 s, the remembered value after 5 s and
// the new day's music after 6 s. The remembered value is passed as an argument now, so a change to
// it during those 5 s has no effect.
void WorldMusic::BattleVictory() {
    transitionValueUpdate = 163.0f;
    StartRoutine(changeAfterDelay(303.0f, 1.0f));
    StartRoutine(changeAfterDelay(transitionValueBeforeBattle, 5.0f));
    StartRoutine(earlyDayTransition(6.0f));
}

void WorldMusic::BattleDefeat() {
    ++defeats;
    transitionValueUpdate = 167.0f;
}

engine::Routine WorldMusic::changeAfterDelay(float value, float delay) {
    co_await engine::WaitForSeconds{delay};
    transitionValueUpdate = value;
}

// A first draw below 0.5 jumps to 115; otherwise a second draw picks 55 or 65 as the goal of a
// slow fade.
engine::Routine WorldMusic::earlyDayTransition(float delay) {
    co_await engine::WaitForSeconds{delay};
    isDay = true;
    if (engine::Random::Value() < 0.5f) {
        SetTransitionValue(115.0f);
    } else {
        const float target = engine::Random::Value() >= 0.5f ? 55.0f : 65.0f;
        const DayNightController* clock = DayNightController::Find("WorldMusic");
        // The fade lasts for the rest of the cycle: with a length of 240 and a current time of 200
        // it takes 40 s. Without a clock the value stays as it is.
        if (clock != nullptr) FadeTransitionValue(target, clock->dayCycleLength - clock->currentCycleTime);
    }
}

// The filter level is sent once when it changes, while the transition value is sent again in each
// Update. It leaves the transition value and its fades alone.
void WorldMusic::CutoffOn() {
    mCutoff = kCutoffOn;
    soundtrackEvent.SetParameter(kCutoff, mCutoff);
}

void WorldMusic::CutoffOff() {
    mCutoff = 0.0f;
    soundtrackEvent.SetParameter(kCutoff, mCutoff);
}

}  // namespace game
