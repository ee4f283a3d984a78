#pragma once
// The village's battle cues. On its first frame it sets the soundtrack for
// the village from the value the previous scene left (a menu value, a
// battle, the dungeon or the boss fight: some pass through a short return
// value for 2 s first). The monster spawner calls it when a night wave
// begins: the wave's announcement plays at once and the battle music starts
// a few seconds later; and when the last monster falls, for the victory.
//
// cues records what it was asked to play, in order, for the tests of the
// spawner and the console.

#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "game/Core/BattleCueNotice.h"

namespace game {

class BattleAudio : public engine::Component, public BattleCueNotice {
public:
    static BattleAudio* GetInstance() { return mInstance; }

    // One-shot event paths (scene values).
    std::string wolfAnnouncement;
    std::string chupacabraAnnouncement;
    std::string spiderAnnouncement;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
        StopListening();
    }

    // The village's soundtrack value for the value v carried into it, and the
    // return value played for 2 s before it (or v's own result when none).
    struct SceneStart {
        float first = 55.0f;
        bool thenDay = false;  // 55 follows after 2 s
    };
    static SceneStart ValueOnEntering(float v);

    enum class Cue { WolfAnnouncement, ChupacabraAnnouncement, SpiderAnnouncement, TribeAnnouncement, BattleVictory, BattleDefeat };

    void PlayWolfAnnouncement();
    void PlayChupacabraAnnouncement();
    void PlaySpiderAnnouncementSound();
    void PlayTribeAnnouncement();
    void BattleVictory();
    void BattleDefeat();

    std::vector<Cue> cues;

private:
    void Announce(Cue cue, const std::string& eventPath, float battleValue, float delay);
    engine::Routine StartBattleAfter(float value, float delay);
    engine::Routine SetAfter(float value, float delay);

    static inline BattleAudio* mInstance = nullptr;
};

}  // namespace game
