#pragma once
// The one way the rules move the soundtrack: the world music (WorldMusic)
// implements it.

#include "game/Core/Building.h"
#include "game/Core/DayPhase.h"
#include "game/Core/Item.h"
#include "game/Core/Notice.h"

namespace game {

class MusicNotice : public Notice<MusicNotice> {
public:
    static constexpr std::string_view kListenerName = "world music (WorldMusic)";

    virtual void OnDayPhaseChange(DayPhase newPhase) = 0;
    virtual void OnBuildingComplete(Building building) = 0;
    virtual void OnItemDiscovered(Item item) = 0;
    virtual void DramaticMusic() = 0;
    virtual void MoreDramticMusic() = 0;
    virtual void BattleDefeat() = 0;

protected:
    ~MusicNotice() = default;
};

}  // namespace game
