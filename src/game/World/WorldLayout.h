#pragma once
// The village strip as authored in scenes/world.json: the four areas (centre,
// extent, side of the start, settlement trigger box), where each building
// stands, the trees, the walking edges and spawn points, the resource icons
// and the day-night clock's tuning. Everything read is checked; a wrong value
// keeps the default below with a diagnostic, and a building placed outside
// its own area is reported.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Core/Math.h"
#include "game/Core/Building.h"
#include "game/Core/Buildings.h"
#include "game/Core/DayPhase.h"
#include "game/Core/GameArea.h"
#include "game/Core/Resource.h"
#include "game/Core/SpatialIndices.h"

namespace game {

class JsonReader;

struct AreaLayout {
    float position = 0.0f;  // the area's centre
    float left = 0.0f;      // its land, left and right ends
    float right = 0.0f;
    SpatialIndices spatialIndex = SpatialIndices::Center;
    float triggerWidth = 1.0f;  // the settlement box, centred on the area
    float triggerHeight = 10.0f;
};

struct SkyPhase {
    engine::Color top, mid, bot;
    float middle = 0.5f;
    engine::Color light;  // ambient light at the start of the phase
};

struct ClockTuning {
    float dayCycleLength = 120.0f;
    float startTime = 0.0f;
    DayPhase startPhase = DayPhase::Night;
    PerMember<DayPhase, SkyPhase> phases{};
};

class WorldLayout {
public:
    PerMember<GameArea, AreaLayout> areas{};
    PerMember<Building, float> buildingX{};
    std::vector<float> trees;
    float groundY = 0.0f;
    float leftEdge = -10.0f;
    float rightEdge = 10.0f;
    float wandererSpawn = 10.0f;
    float monsterSpawn = 10.0f;
    float strangerSpawn = 10.0f;
    float shipSpawn = 0.0f;
    float shipDestination = 0.0f;
    PerMember<Resource, std::string> resourceIcons{};
    ClockTuning clock;

    static WorldLayout Read(const nlohmann::json& document, const std::string& place);
    static WorldLayout Load();  // assets/scenes/world.json

    // Reports every building whose place lies outside the area it is built in.
    int CheckBuildingsInTheirAreas(const PerMember<Building, Buildings>& buildings) const;

    // "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static bool ParseColor(const std::string& text, engine::Color& colour);

private:
    void ReadClock(JsonReader& reader);
};

}  // namespace game
