#pragma once
// One saved game: the live state of the world while it is being played. The
// managers read and change the current slot directly (stocks, buildings,
// areas, tasks, tabs, cities, counters); SaveDocument turns it into the stored
// JSON text and back. Field order is the order of the save document.

#include <string>
#include <vector>

#include "game/Core/BottomUIState.h"
#include "game/Core/Tasks.h"
#include "game/Core/Building.h"
#include "game/Core/CityData.h"
#include "game/Core/GameArea.h"
#include "game/Core/Item.h"
#include "game/Core/Resource.h"
#include "game/Core/WorkerData.h"

namespace game {

struct SaveData {
    int gameDays = 0;
    bool isHardCore = false;
    std::string lastPlayed;  // "yyyy/MM/dd HH:mm:ss", local time of the last save
    PerMember<Building, bool> isBuilt{};
    PerMember<Resource, int> resourceQuantity{};
    PerMember<Resource, bool> hasResourceBeenDiscovered{};
    PerMember<Item, int> itemQuantity{};
    PerMember<Item, bool> hasItemBeenDiscovered{};
    PerMember<Tasks, bool> taskButtonAvailable{};
    PerMember<BottomUIState, bool> isUIOptionUnlocked{};
    std::vector<int> dayExplorerReturnsList;
    std::vector<WorkerData> workerSaveData;
    std::vector<WorkerData> dungeonWarriorData;
    std::vector<WorkerData> dungeonAlchemistData;
    PerMember<GameArea, bool> capturedAreas{};
    std::vector<CityData> discoveredCities;
    int titanSwordUpgradeLevel = 0;
    int titanArmorUpgradeLevel = 0;
    int workersDied = 0;
    int numberOfTheives = 0;
    int strangersHelped = 0;
    int numberOfInsaneWorkers = 0;
    int wolvesKilled = 0;
    int chupacabraKilled = 0;
    int tribalsKilled = 0;
    int spidersKilled = 0;
    int dungonesCleared = 0;

    // A fresh game: only the Shelter stands, only the Shelter area is held,
    // only GatherWood is offered and only the Tasks tab is open.
    static SaveData NewSlot(bool isHardCore, std::string lastPlayed);

    bool isAreaCaptured(GameArea area) const { return At(capturedAreas, area); }
    // The three huts (by the river, by the temple, by the woods) that stand.
    int GetHutsBuilt() const;
    // Submitted to the leaderboard at every dawn: kills weighted by danger,
    // less one point per day survived.
    long GetDailyScore() const;
    // The score sheet after the final battle.
    long GetFinalScore() const;

    friend bool operator==(const SaveData&, const SaveData&) = default;
};

}  // namespace game
