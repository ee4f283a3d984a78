/*
 * Turns a JSON document into a ViewTuning, starting from the defaults in the structs and
 * overwriting them field by field. Get loads the file on first use and hands its document to Read,
 * which walks the nested objects, then the building and scenery records, then the loose positions.
 * Two range checks run last, on the values as read. Callers of Get share one constant instance.
 */
#include "game/Effects/ViewTuning.h"

#include <optional>

#include "engine/Core/Assets.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

constexpr const char* kFile = "scenes/views.json";

// The two coordinates are read separately, so a bad one does not disturb the other.
void ReadPoint(JsonReader& reader, const char* x, const char* y, engine::Vector2& point) {
    reader.Float(x, point.x);
    reader.Float(y, point.y);
}

}  // namespace

ViewTuning ViewTuning::Read(const nlohmann::json& document, const std::string& place) {
    // Begins with every default in place, which is why the readers below write straight into its
    // fields.
    ViewTuning tuning;
    JsonReader reader(document, place, JsonReader::Rules::Content);
    reader.Object("camera", [&](JsonReader& camera) {
        camera.Float("orthographicSize", tuning.camera.orthographicSize);
        camera.Float("y", tuning.camera.y);
    });
    reader.Object("sky", [&](JsonReader& sky) {
        SkyTuning& s = tuning.sky;
        sky.Float("bottom", s.bottom);
        sky.Float("arcCentreY", s.arcCentreY);
        sky.Float("arcRadiusX", s.arcRadiusX);
        sky.Float("arcRadiusY", s.arcRadiusY);
        sky.Float("sunAngle", s.sunAngle);
        sky.Float("bodiesParallax", s.bodiesParallax);
        sky.Int("stars", s.stars, 0);
        sky.Float("starsLow", s.starsLow);
        sky.Float("starsHigh", s.starsHigh);
        sky.Int("clouds", s.clouds, 0);
        sky.Float("cloudsLow", s.cloudsLow);
        sky.Float("cloudsHigh", s.cloudsHigh);
        sky.Float("cloudSpeed", s.cloudSpeed);
    });
    reader.Object("water", [&](JsonReader& water) {
        WaterTuning& w = tuning.water;
        water.Float("top", w.top);
        water.Float("mirrorHeight", w.mirrorHeight);
        water.Float("mirrorAlpha", w.mirrorAlpha);
        water.Float("resolution", w.resolution);
        water.Float("wobble", w.wobble);
        water.Float("stripAlpha", w.stripAlpha);
        water.Int("refreshEvery", w.refreshEvery, 1);
    });
    reader.Object("backdrop", [&](JsonReader& backdrop) {
        BackdropTuning& b = tuning.backdrop;
        backdrop.Float("farBase", b.farBase);
        backdrop.Float("midBase", b.midBase);
        backdrop.Float("farParallax", b.farParallax);
        backdrop.Float("midParallax", b.midParallax);
        backdrop.Float("crossfade", b.crossfade);
        backdrop.Float("groundSeam", b.groundSeam);
    });
    // Each record starts from a fresh BuildingTuning, so a value set for one building cannot leak
    // into the next.
    reader.PerMemberRecords<Building, BuildingTuning>("buildings", tuning.buildings, [](JsonReader& entry) {
        BuildingTuning building;
        ReadPoint(entry, "smokeX", "smokeY", building.smoke);
        ReadPoint(entry, "lightX", "lightY", building.light);
        entry.Float("lightScale", building.lightScale);
        entry.Bool("sparks", building.sparks);
        return building;
    });
    // A piece likewise starts at x 0, y 0 and behind the actors, with an empty art path, until its
    // entry says otherwise.
    reader.RecordList<SceneryPiece>("scenery", tuning.scenery, [](JsonReader& entry) {
        SceneryPiece piece;
        entry.String("art", piece.art);
        entry.Float("x", piece.x);
        entry.Float("y", piece.y);
        entry.Bool("front", piece.front);
        return piece;
    });
    reader.Float("ravineX", tuning.ravineX);
    reader.Float("pathBlockerX", tuning.pathBlockerX);
    reader.Float("windmillX", tuning.windmillX);
    // The comparison is negated so that NaN fails it too. A size of 0.5 or less goes back to 5.1,
    // while 0.6 stays.
    if (!(tuning.camera.orthographicSize > 0.5f)) tuning.camera.orthographicSize = CameraFraming{}.orthographicSize;
    // The resolution is a share of the screen's pixels: 1.0 is accepted, but 1.5, 0.05 and NaN all
    // become 0.5.
    if (!(tuning.water.resolution > 0.05f && tuning.water.resolution <= 1.0f)) tuning.water.resolution = 0.5f;
    return tuning;
}

const ViewTuning& ViewTuning::Get() {
    // A function static is initialised once, even when threads race to it, so changes to the file
    // after the first call are not picked up.
    static const ViewTuning tuning = [] {
        const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kFile);
        // The empty optional is tested before it is dereferenced. A document that is not an
        // object, such as a bare array, also gives the plain defaults, with no scenery.
        if (!document || !document->is_object()) return ViewTuning{};  // reported by the loader; defaults serve
        return Read(*document, kFile);
    }();
    return tuning;
}

}  // namespace game
