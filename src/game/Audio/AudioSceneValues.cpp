/*
 * Turns the scene sound file into one AudioSceneValues that lives as long as the program. Get
 * reads the file on its first call and hands out the same constant object afterwards, so later
 * changes to the file are not picked up. Reading starts from the struct's defaults and replaces
 * what the document supplies, entry by entry, so one entry of the wrong kind is skipped while the
 * others still count.
 */
#include "game/Audio/AudioSceneValues.h"

#include <optional>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"

namespace game {
namespace {

// Leaves the target untouched when the key is absent or holds something other than a string; only
// the second case is logged. The warning can therefore print the target as the value that was
// kept.
void ReadPath(const nlohmann::json& document, const char* key, std::string& into) {
    auto found = document.find(key);
    if (found == document.end()) return;
    if (found->is_string()) {
        into = found->get<std::string>();
    } else {
        engine::Log::Warning("scenes/audio.json: \"", key, "\" is not a string; kept '", into, "'");
    }
}

AudioSceneValues Read() {
    AudioSceneValues values;
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson("scenes/audio.json");
    // Without a JSON object at the top there is nothing to look up, so the plain defaults go back.
    if (!document || !document->is_object()) return values;
    ReadPath(*document, "soundtrack", values.soundtrack);
    ReadPath(*document, "ambience", values.ambience);
    ReadPath(*document, "wolfAnnouncement", values.wolfAnnouncement);
    ReadPath(*document, "chupacabraAnnouncement", values.chupacabraAnnouncement);
    ReadPath(*document, "spiderAnnouncement", values.spiderAnnouncement);
    if (auto scenes = document->find("sceneValueForTransition"); scenes != document->end() && scenes->is_object()) {
        for (const auto& [scene, value] : scenes->items()) {
            if (value.is_number()) {
                values.sceneValueForTransition[scene] = value.get<float>();
            } else {
                engine::Log::Warning("scenes/audio.json: the value of scene '", scene, "' is not a number; left out");
            }
        }
    }
    if (auto scenes = document->find("emitters"); scenes != document->end() && scenes->is_object()) {
        for (const auto& [scene, list] : scenes->items()) {
            if (!list.is_array()) continue;
            for (const auto& entry : list) {
                // The event is the one required field. A missing name becomes "Emitter" and
                // missing coordinates become 0, so an entry with only an event sits at the origin.
                if (!entry.is_object() || !entry.contains("event") || !entry["event"].is_string()) {
                    engine::Log::Warning("scenes/audio.json: an emitter of scene '", scene, "' has no \"event\"; left out");
                    continue;
                }
                values.emitters[scene].push_back({entry.value("name", std::string("Emitter")), entry["event"].get<std::string>(),
                                                  entry.value("x", 0.0f), entry.value("y", 0.0f)});
            }
        }
    }
    return values;
}

}  // namespace

const AudioSceneValues& AudioSceneValues::Get() {
    static const AudioSceneValues values = Read();
    return values;
}

// The fallback also tells the caller that a scene is missing: PlaySoundTrack passes -1 and tests
// for a negative result.
float AudioSceneValues::SceneValue(const std::string& sceneName, float fallback) {
    const auto& scenes = Get().sceneValueForTransition;
    auto found = scenes.find(sceneName);
    return found == scenes.end() ? fallback : found->second;
}

}  // namespace game
