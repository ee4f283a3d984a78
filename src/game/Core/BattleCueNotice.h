#pragma once
// The night's battle cues: the battle audio (BattleAudio) announces each
// kind of wave and plays the victory.

#include "game/Core/Notice.h"

namespace game {

class BattleCueNotice : public Notice<BattleCueNotice> {
public:
    static constexpr std::string_view kListenerName = "battle audio (BattleAudio)";

    virtual void PlayWolfAnnouncement() = 0;
    virtual void PlayChupacabraAnnouncement() = 0;
    virtual void PlaySpiderAnnouncementSound() = 0;
    virtual void BattleVictory() = 0;

protected:
    ~BattleCueNotice() = default;
};

}  // namespace game
