/*
 * Steers the soundtrack into and out of village battles. Start translates the value carried over
 * from the previous scene, and the Play calls go through Announce, which records the cue, plays a
 * sound if it has one and starts a delayed routine for the music. The music itself belongs to
 * WorldMusic, which is looked up again after each wait, so a cue passes silently when none exists
 * by then.
 */
#include "game/Audio/BattleAudio.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scene/Transform.h"
#include "game/Audio/AudioSceneValues.h"
#include "game/Audio/WorldMusic.h"

namespace game {
namespace {

bool Within(float v, float low, float high) { return v >= low && v <= high; }

}  // namespace

void BattleAudio::Awake() {
    mInstance = this;
    Listen();
    const AudioSceneValues& values = AudioSceneValues::Get();
    // Paths that were filled in before Awake win over those of the scene file.
    if (wolfAnnouncement.empty()) wolfAnnouncement = values.wolfAnnouncement;
    if (chupacabraAnnouncement.empty()) chupacabraAnnouncement = values.chupacabraAnnouncement;
    if (spiderAnnouncement.empty()) spiderAnnouncement = values.spiderAnnouncement;
}

// Order matters where tests overlap: 197 also lies within 180 to 210 but gives 55 at once, and 230
// meets two ranges and takes the earlier one, 247. A carried 140 gives 199 first, with 55 to
// follow.
BattleAudio::SceneStart BattleAudio::ValueOnEntering(float v) {
    // Tested in this order; 197 (not the menu's 196) is taken for a menu value.
    if (Within(v, 0.0f, 5.0f) || v == 175.0f || v == 197.0f || v == 213.0f || v == 253.0f || v == 257.0f) return {55.0f, false};
    if (Within(v, 180.0f, 210.0f)) return {203.0f, true};
    if (Within(v, 130.0f, 170.0f)) return {199.0f, true};
    if (Within(v, 220.0f, 230.0f)) return {247.0f, true};
    if (Within(v, 230.0f, 245.0f)) return {264.0f, true};
    return {55.0f, false};
}

void BattleAudio::Start() {
    WorldMusic* music = WorldMusic::GetInstance();
    if (music == nullptr) return;
    const SceneStart start = ValueOnEntering(music->transitionValueUpdate);
    music->SetTransitionValue(start.first);
    if (start.thenDay) StartRoutine(SetAfter(55.0f, 2.0f));
}

engine::Routine BattleAudio::SetAfter(float value, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (WorldMusic* music = WorldMusic::GetInstance()) music->SetTransitionValue(value);
}

engine::Routine BattleAudio::StartBattleAfter(float value, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (WorldMusic* music = WorldMusic::GetInstance()) music->BattleStart(value);
}

// The delay runs up to WorldMusic::BattleStart, which sets 125 and moves to battleValue 2 s later.
// A wolf wave thus reaches 125 after 5 s and 140 after 7 s.
void BattleAudio::Announce(Cue cue, const std::string& eventPath, float battleValue, float delay) {
    cues.push_back(cue);
    if (!eventPath.empty()) engine::AudioSystem::Get().PlayOneShot(eventPath, transform().position());
    StartRoutine(StartBattleAfter(battleValue, delay));
}

void BattleAudio::PlayWolfAnnouncement() { Announce(Cue::WolfAnnouncement, wolfAnnouncement, 140.0f, 5.0f); }
void BattleAudio::PlayChupacabraAnnouncement() { Announce(Cue::ChupacabraAnnouncement, chupacabraAnnouncement, 150.0f, 5.0f); }
void BattleAudio::PlaySpiderAnnouncementSound() { Announce(Cue::SpiderAnnouncement, spiderAnnouncement, 160.0f, 5.0f); }
// The empty path means no one-shot is played; the cue is still recorded and the music follows
// after 10 s.
void BattleAudio::PlayTribeAnnouncement() { Announce(Cue::TribeAnnouncement, {}, 140.0f, 10.0f); }

void BattleAudio::BattleVictory() {
    cues.push_back(Cue::BattleVictory);
    if (WorldMusic* music = WorldMusic::GetInstance()) music->BattleVictory();
}

void BattleAudio::BattleDefeat() {
    cues.push_back(Cue::BattleDefeat);
    if (WorldMusic* music = WorldMusic::GetInstance()) music->BattleDefeat();
}

}  // namespace game
