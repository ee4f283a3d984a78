/*
 * Fills a DungeonTuning from the scene's JSON file once and shares it for the rest of the run.
 * Loading starts from the defaults written in the struct and overwrites what the file supplies, so
 * a partial file is enough. Numbers and plain texts go through JsonReader, while colours and
 * picture lists have helpers here that check their form and log what they refuse.
 */
#include "game/Scenes/DungeonTuning.h"

#include <optional>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "game/Core/JsonReader.h"
#include "game/World/WorldLayout.h"

namespace game {
namespace {

// Serves both as the path to load and as the start of each warning, which then reads like
// "scenes/dungeon.json.light is not a colour".
constexpr const char* kAsset = "scenes/dungeon.json";

void ReadColor(JsonReader& reader, const nlohmann::json& object, const char* key, engine::Color& colour) {
    std::string text;
    // An absent key returns before the reader is asked, leaving the default colour in place
    // without a warning.
    if (!object.contains(key)) return;
    reader.String(key, text);
    // The text stays empty when no string was read, and then it is not parsed, so this warning is
    // kept for texts that are present but malformed.
    if (!text.empty() && !WorldLayout::ParseColor(text, colour)) {
        engine::Log::Warning(kAsset, ".", key, " is not a colour \"#RRGGBB\"; the default serves");
    }
}

void ReadArtList(const nlohmann::json& object, const char* key, std::vector<std::string>& list) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_array()) {
        engine::Log::Warning(kAsset, ".", key, " is not a list of pictures; the default serves");
        return;
    }
    // Entries are gathered apart from the defaults, so that a list in the file replaces the
    // default list instead of adding to it.
    std::vector<std::string> read;
    for (const nlohmann::json& entry : *found) {
        if (entry.is_string()) {
            read.push_back(entry.get<std::string>());
        } else {
            engine::Log::Warning(kAsset, ".", key, " holds ", entry.dump(), ", not a picture; it is left out");
        }
    }
    // A list with no usable entry keeps the default: ["a.svg", 7] leaves one picture, while [] or
    // [7] changes nothing. The file therefore cannot empty a decoration set.
    if (!read.empty()) list = std::move(read);
}

DungeonTuning Load() {
    DungeonTuning t;
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kAsset);
    if (!document || !document->is_object()) return t;  // reported by the loader; defaults serve
    // The reader and this reference both work on the JSON held by document, which must stay alive
    // until the last key is read.
    const nlohmann::json& d = *document;
    JsonReader reader(d, kAsset, JsonReader::Rules::Content);
    reader.Float("orthographicSize", t.orthographicSize);
    reader.Float("cameraY", t.cameraY);
    ReadColor(reader, d, "background", t.background);
    ReadColor(reader, d, "light", t.light);
    reader.Float("playerStart", t.playerStart);
    reader.String("wall", t.wall);
    reader.String("floor", t.floor);
    reader.Float("backdropLeft", t.backdropLeft);
    reader.Float("backdropRight", t.backdropRight);
    ReadArtList(d, "backgroundProps", t.backgroundProps);
    ReadArtList(d, "groundProps1", t.groundProps1);
    ReadArtList(d, "groundProps2", t.groundProps2);
    reader.Float("backgroundPropX", t.backgroundPropX);
    reader.Float("backgroundPropY", t.backgroundPropY);
    reader.Float("groundProps1X", t.groundProps1X);
    reader.Float("groundProps2X", t.groundProps2X);
    reader.String("sack", t.sack);
    reader.String("pile", t.pile);
    reader.String("stoneScript", t.stoneScript);
    reader.String("snake", t.snake);
    reader.String("snake2", t.snake2);
    reader.String("searchSound", t.searchSound);
    reader.String("snakeSound", t.snakeSound);
    reader.String("wolfAnnouncement", t.wolfAnnouncement);
    reader.String("chupacabraAnnouncement", t.chupacabraAnnouncement);
    reader.String("spiderAnnouncement", t.spiderAnnouncement);
    reader.String("buttonClick", t.buttonClick);
    // The "hud" group exists in the file only; its values land in the same flat struct. A key such
    // as floatingTextSize is looked up inside this group, not at the top level.
    reader.Object("hud", [&](JsonReader& hud) {
        hud.Float("margin", t.margin);
        hud.Float("buttonWidth", t.buttonWidth);
        hud.Float("buttonHeight", t.buttonHeight);
        hud.Float("buttonSpacing", t.buttonSpacing);
        hud.Float("buttonFontSize", t.buttonFontSize);
        hud.Float("pointSize", t.pointSize);
        hud.Float("pointSpacing", t.pointSpacing);
        hud.Float("messageWidth", t.messageWidth);
        hud.Float("messageHeight", t.messageHeight);
        hud.Float("messageFontSize", t.messageFontSize);
        hud.Float("pauseSize", t.pauseSize);
        hud.Float("menuWidth", t.menuWidth);
        hud.Float("menuButtonWidth", t.menuButtonWidth);
        hud.Float("lootRowHeight", t.lootRowHeight);
        hud.Float("floatingTextSize", t.floatingTextSize);
    });
    return t;
}

}  // namespace

const DungeonTuning& DungeonTuning::Get() {
    // Loaded on the first call and constant afterwards, so edits to the file show after a restart.
    // The reference stays valid until the program ends, which lets callers hold on to it.
    static const DungeonTuning tuning = Load();
    return tuning;
}

}  // namespace game
