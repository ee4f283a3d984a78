/*
 * Turns the JSON of the village strip into a WorldLayout and checks it. Load fetches the document
 * and passes it to Read, which starts from a default-built layout and lets a JsonReader fill in
 * one section after another through the small Read helpers. Some checks here repair a value and
 * others only log it, so callers can still receive an area whose centre lies outside its ends.
 * CheckBuildingsInTheirAreas is a separate step, run on a finished layout with the table that
 * names each building's area.
 */
#include "game/World/WorldLayout.h"

#include <cstdlib>
#include <optional>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

void ReadColor(JsonReader& reader, const char* key, engine::Color& colour) {
    std::string text;
    reader.String(key, text);
    // When no text was read, the default already in colour stands, without a warning from here.
    if (text.empty()) return;
    if (!WorldLayout::ParseColor(text, colour)) {
        engine::Log::Warning(reader.place(), ".", key, " \"", text, "\" is not a colour #RRGGBB or #RRGGBBAA");
    }
}

AreaLayout ReadArea(JsonReader& reader) {
    AreaLayout area;
    reader.Float("position", area.position);
    reader.Float("left", area.left);
    reader.Float("right", area.right);
    reader.Enum("spatialIndex", area.spatialIndex);
    reader.Float("triggerWidth", area.triggerWidth);
    reader.Float("triggerHeight", area.triggerHeight);
    // Negated so that a NaN, which fails these comparisons, is reported as well; the values are
    // kept as read.
    if (!(area.left <= area.position && area.position <= area.right)) {
        engine::Log::Warning(reader.place(), ": the centre ", area.position, " is not between ", area.left, " and ",
                             area.right);
    }
    return area;
}

float ReadBuildingX(JsonReader& reader) {
    float x = 0.0f;
    reader.Float("x", x);
    return x;
}

SkyPhase ReadSkyPhase(JsonReader& reader) {
    SkyPhase phase;
    ReadColor(reader, "top", phase.top);
    ReadColor(reader, "mid", phase.mid);
    ReadColor(reader, "bot", phase.bot);
    reader.Float("middle", phase.middle);
    ReadColor(reader, "light", phase.light);
    return phase;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool WorldLayout::ParseColor(const std::string& text, engine::Color& colour) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // "#FF8000" has 7 characters, so (7 - 1) / 2 = 3 channels are read: 255, 128 and 0, with alpha
    // left at 255.
    const std::size_t count = (text.size() - 1) / 2;  // three or four channels
    for (std::size_t i = 0; i < count; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // Assigned only once all digits have passed, which is why ReadColor can keep its default after
    // a failure.
    colour = engine::Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

void WorldLayout::ReadClock(JsonReader& reader) {
    reader.Float("dayCycleLength", clock.dayCycleLength);
    // The negated test catches NaN along with zero and negative lengths.
    if (!(clock.dayCycleLength > 0.0f)) {
        engine::Log::Warning(reader.place(), ".dayCycleLength must be positive; the day lasts 120 s");
        clock.dayCycleLength = 120.0f;
    }
    reader.Float("startTime", clock.startTime);
    reader.Enum("startPhase", clock.startPhase);
    reader.PerMemberRecords<DayPhase, SkyPhase>("phases", clock.phases, ReadSkyPhase);
}

WorldLayout WorldLayout::Read(const nlohmann::json& document, const std::string& place) {
    WorldLayout layout;
    JsonReader reader(document, place, JsonReader::Rules::Content);
    reader.PerMemberRecords<GameArea, AreaLayout>("areas", layout.areas, ReadArea);
    reader.PerMemberRecords<Building, float>("buildings", layout.buildingX, ReadBuildingX);
    // The key is tested first because operator[] on a const json must not be given a missing one.
    if (document.is_object() && document.contains("trees") && document["trees"].is_array()) {
        for (const nlohmann::json& tree : document["trees"]) {
            // A bad entry drops only that tree; later ones move up, so indices in trees can differ
            // from the document's.
            if (std::optional<float> x = reader.Convert<float>(tree)) {
                layout.trees.push_back(*x);
            } else {
                engine::Log::Warning(place, ".trees holds ", tree.dump(), ", which is not a position; left out");
            }
        }
    }
    reader.Float("groundY", layout.groundY);
    reader.Object("walkingEdges", [&](JsonReader& edges) {
        edges.Float("left", layout.leftEdge);
        edges.Float("right", layout.rightEdge);
    });
    reader.Object("spawnPoints", [&](JsonReader& points) {
        points.Float("wanderers", layout.wandererSpawn);
        points.Float("monsters", layout.monsterSpawn);
        points.Float("strangers", layout.strangerSpawn);
        points.Float("ship", layout.shipSpawn);
        points.Float("shipDestination", layout.shipDestination);
    });
    reader.Array("resourceIcons", layout.resourceIcons);
    reader.Object("clock", [&](JsonReader& clock) { layout.ReadClock(clock); });
    return layout;
}

WorldLayout WorldLayout::Load() {
    std::optional<nlohmann::json> document = engine::Assets::LoadJson("scenes/world.json");
    // Without a document the world falls back to the built-in defaults, such as walking edges at
    // -10 and 10.
    if (!document) return WorldLayout{};
    return Read(*document, "scenes/world.json");
}

int WorldLayout::CheckBuildingsInTheirAreas(const PerMember<Building, Buildings>& buildings) const {
    int misplaced = 0;
    for (Building building : AllMembers<Building>()) {
        const AreaLayout& area = At(areas, At(buildings, building).buildingArea);
        const float x = At(buildingX, building);
        // Both ends belong to the area: with land from -4 to 4, a building at 4 is in place and
        // one at 4.5 is counted.
        if (x >= area.left && x <= area.right) continue;
        ++misplaced;
        engine::Log::Warning("building ", EnumName(building), " stands at ", x, ", outside its area ",
                             EnumName(At(buildings, building).buildingArea), " (", area.left, " to ", area.right, ")");
    }
    return misplaced;
}

}  // namespace game
