#pragma once
// The soundtrack: one event of the audio middleware, started when the game
// starts and never stopped, steered by a single value. transitionValueUpdate
// is written to the event's "Transition_1" every frame; what each value
// plays (and how one section turns into the next) is the soundtrack's own
// content (docs/audio.md). The value carries over from scene to scene, which
// the scene-start rules (MainMenuMusic, BattleAudio, PlaySoundTrack) rely on,
// so the one WorldMusic lives in the boot scene's persistent objects.
//
// Day phases, buildings, discoveries, the dramatic commands and the night
// battles move the value: fades (one at a time, a new one or a set replaces
// it) and delayed writes (several may wait at once; each writes when its wait
// ends). The battle writes go straight to the value and leave a running fade
// alone. All waits and fades run on game time.
//
// The lists at the end record what the music was told, for the console and
// the tests of the rules that call it.

#include <string>
#include <vector>

#include "engine/Audio/EventInstance.h"
#include "engine/Scene/Component.h"
#include "game/Core/MusicNotice.h"
#include "engine/Tween/Tween.h"
#include "game/Core/Building.h"
#include "game/Core/DayPhase.h"
#include "game/Core/Item.h"

namespace engine {
class Scene;
}

namespace game {

class WorldMusic : public engine::Component, public MusicNotice {
public:
    static WorldMusic* GetInstance() { return mInstance; }
    // The game's one WorldMusic, made in the boot scene (or the existing one).
    static WorldMusic& Spawn(engine::Scene& scene);

    // Scene value: the soundtrack's event path.
    std::string soundtrack;

    // Run-time state.
    engine::EventInstance soundtrackEvent;
    bool isDay = false;
    float transitionValueUpdate = 0.0f;
    float transitionValueBeforeBattle = 0.0f;
    float morningValue = 0.0f;  // not read
    engine::TweenHandle mySequence;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetTransitionValue(float value);
    void FadeTransitionValue(float value, float duration);
    bool fading() const;

    void OnDayPhaseChange(DayPhase newPhase);
    void OnBuildingComplete(Building building);
    void OnItemDiscovered(Item item);
    void DramaticMusic();
    void MoreDramticMusic();
    void BattleStart(float value);
    void BattleVictory();
    void BattleDefeat();
    void CutoffOn();
    void CutoffOff();
    float cutoff() const { return mCutoff; }

    std::vector<DayPhase> phases;
    std::vector<Building> buildings;
    std::vector<Item> items;
    int dramaticCues = 0;
    int moreDramaticCues = 0;
    int defeats = 0;
    std::vector<float> transitionValues;  // every value set, in order

private:
    engine::Routine changeAfterDelay(float value, float delay);
    engine::Routine earlyDayTransition(float delay);
    engine::Routine earlyNightTransition();
    // The day or the night value of an event-driven change, faded over 2 s.
    void EventCue(float dayValue, float nightValue);
    void KillFade();

    static inline WorldMusic* mInstance = nullptr;
    float mCutoff = 0.0f;
};

}  // namespace game
