#pragma once
// The night's battle cues: the announcement of each kind of wave and the
// victory music when the last monster falls. For now it records what it is
// told; a later change plays the cues through the audio middleware.

#include <vector>

#include "engine/Scene/Component.h"

namespace game {

class BattleAudio : public engine::Component {
public:
    static BattleAudio* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    enum class Cue { WolfAnnouncement, ChupacabraAnnouncement, SpiderAnnouncement, BattleVictory };

    void PlayWolfAnnouncement() { cues.push_back(Cue::WolfAnnouncement); }
    void PlayChupacabraAnnouncement() { cues.push_back(Cue::ChupacabraAnnouncement); }
    void PlaySpiderAnnouncementSound() { cues.push_back(Cue::SpiderAnnouncement); }
    void BattleVictory() { cues.push_back(Cue::BattleVictory); }

    std::vector<Cue> cues;  // every cue asked for, in order

private:
    static inline BattleAudio* mInstance = nullptr;
};

}  // namespace game
