#include "game/World/SaveData.h"

#include <utility>

namespace game {

SaveData SaveData::NewSlot(bool isHardCore, std::string lastPlayed) {
    SaveData slot;
    slot.isHardCore = isHardCore;
    slot.lastPlayed = std::move(lastPlayed);
    At(slot.isBuilt, Building::Shelter) = true;
    At(slot.taskButtonAvailable, Tasks::GatherWood) = true;
    At(slot.isUIOptionUnlocked, BottomUIState::Tasks) = true;
    At(slot.capturedAreas, GameArea::Shelter) = true;
    return slot;
}

int SaveData::GetHutsBuilt() const {
    int huts = 0;
    for (Building hut : {Building::HutByTheRiver, Building::HutByTheTemple, Building::HutByTheWoods}) {
        if (At(isBuilt, hut)) ++huts;
    }
    return huts;
}

// Counters are widened before any arithmetic, so that no sum of saved values
// can overflow an int.
long SaveData::GetDailyScore() const {
    const long wolves = wolvesKilled, spiders = spidersKilled, chupacabras = chupacabraKilled,
               tribals = tribalsKilled, days = gameDays;
    return wolves + 10 * spiders + 5 * (chupacabras + tribals) - days;
}

long SaveData::GetFinalScore() const {
    const long cities = static_cast<long>(discoveredCities.size());
    const long spiders = spidersKilled, helped = strangersHelped, insane = numberOfInsaneWorkers,
               dungeons = dungonesCleared, wolves = wolvesKilled, chupacabras = chupacabraKilled,
               tribals = tribalsKilled, days = gameDays, thieves = numberOfTheives, died = workersDied;
    return 10 * (spiders + helped - insane) + 50 * (dungeons + cities) + wolves + 5 * (chupacabras + tribals) - days -
           thieves - 20 * died;
}

}  // namespace game
