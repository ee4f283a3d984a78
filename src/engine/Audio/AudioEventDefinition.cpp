/*
 * Turns the parsed JSON of the audio events into the definitions that AudioSystem plays from, and
 * answers what they mean for a parameter value. FromJson hands each entry to ReadEvent, which uses
 * ReadParts for layers and sections and ReadParameter for parameters; both read curves through
 * ReadCurve. Wrong types mostly fall back to defaults and numbers are forced into range while
 * reading, so playback code need not check them again. CurveAt, LevelAt and SectionAt later
 * evaluate the stored data without changing it.
 */
#include "engine/Audio/AudioEventDefinition.h"

#include <algorithm>

#include "engine/Core/Log.h"

namespace engine {
namespace {

// A key that is absent and a key of the wrong type both give the fallback, so "volume": "loud"
// reads like no volume at all.
float NumberOr(const nlohmann::json& object, const char* key, float fallback) {
    auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

std::string StringOr(const nlohmann::json& object, const char* key, std::string fallback) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// Bad points are dropped one by one and the rest of the curve is kept. With no points left the
// curve is empty, which CurveAt reads as full volume and LevelAt as the value itself.
std::vector<std::pair<float, float>> ReadCurve(const std::string& event, const std::string& name, const nlohmann::json& curve) {
    std::vector<std::pair<float, float>> points;
    if (!curve.is_array()) return points;
    for (const auto& point : curve) {
        if (point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number()) {
            points.emplace_back(point[0].get<float>(), point[1].get<float>());
        } else {
            Log::Warning("audio event '", event, "': a volume point of '", name, "' is not [value, volume]");
        }
    }
    // CurveAt walks neighbouring points and needs them in rising order of value, whatever order
    // the document lists them in.
    std::sort(points.begin(), points.end());
    return points;
}

// Outside the points the curve stays flat at its first or last volume. Two points at the same
// value make a step: with [0, 0], [5, 0], [5, 1], [10, 1] the value 5 gives 0 and anything just
// above it gives 1.
float CurveAt(const std::vector<std::pair<float, float>>& curve, float value) {
    if (curve.empty()) return 1.0f;
    if (value <= curve.front().first) return curve.front().second;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const auto& [x1, y1] = curve[i];
        if (value <= x1) {
            const auto& [x0, y0] = curve[i - 1];
            // Linear between the two points around the value: for [0, 1.0] and [100, 0.4], the
            // value 50 gives 1.0 - 0.6 * 50 / 100 = 0.7.
            return x1 > x0 ? y0 + (y1 - y0) * (value - x0) / (x1 - x0) : y1;
        }
    }
    return curve.back().second;
}

AudioParameterDefinition ReadParameter(const std::string& event, const std::string& name, const nlohmann::json& entry) {
    AudioParameterDefinition parameter;
    if (!entry.is_object()) {
        Log::Warning("audio event '", event, "': parameter '", name, "' is not an object");
        return parameter;
    }
    parameter.min = NumberOr(entry, "min", 0.0f);
    // Keeps max at or above min, so Clamp has a valid range: min 10 with max 5 becomes 10..10. The
    // default is clamped after this because it needs both ends.
    parameter.max = std::max(parameter.min, NumberOr(entry, "max", 1.0f));
    parameter.defaultValue = parameter.Clamp(NumberOr(entry, "default", parameter.min));
    if (auto curve = entry.find("volume"); curve != entry.end()) parameter.volumeCurve = ReadCurve(event, name, *curve);
    return parameter;
}

// Layers and sections keep the document's order, and strands refer to them by index. Entries left
// out take no index.
void ReadParts(const std::string& path, const nlohmann::json& entry, AudioEventDefinition& event) {
    if (auto layers = entry.find("layers"); layers != entry.end() && layers->is_array()) {
        for (const auto& layer : *layers) {
            if (!layer.is_object() || StringOr(layer, "sound", "").empty() || StringOr(layer, "parameter", "").empty()) {
                Log::Warning("audio event '", path, "': a layer without \"sound\" or \"parameter\"; left out");
                continue;
            }
            AudioLayerDefinition part{StringOr(layer, "sound", ""), StringOr(layer, "parameter", ""), {}};
            if (layer.contains("volume")) part.volumeCurve = ReadCurve(path, part.parameter, layer["volume"]);
            event.layers.push_back(std::move(part));
        }
    }
    event.sectionParameter = StringOr(entry, "sectionParameter", "");
    if (auto sections = entry.find("sections"); sections != entry.end() && sections->is_array()) {
        for (const auto& section : *sections) {
            if (!section.is_object() || !section.contains("from") || !section.contains("to")) {
                Log::Warning("audio event '", path, "': a section without \"from\" and \"to\"; left out");
                continue;
            }
            AudioSectionDefinition part;
            part.name = StringOr(section, "name", "");
            part.from = NumberOr(section, "from", 0.0f);
            part.to = NumberOr(section, "to", part.from);
            // A section without a sound is kept on purpose of its fade: moving into it fades out
            // what was playing over that time and starts nothing.
            part.sound = StringOr(section, "sound", "");
            if (auto loop = section.find("loop"); loop != section.end() && loop->is_boolean()) part.loop = loop->get<bool>();
            part.fade = std::max(0.0f, NumberOr(section, "fade", 2.0f));
            event.sections.push_back(std::move(part));
        }
    }
    event.filterParameter = StringOr(entry, "filterParameter", "");
}

// A plain event must have a "sound" string; one with "layers" or "sections" may do without, as its
// sounds come from those. nullopt tells FromJson to leave the event out.
std::optional<AudioEventDefinition> ReadEvent(const std::string& path, const nlohmann::json& entry) {
    const bool hasParts = entry.is_object() && (entry.contains("layers") || entry.contains("sections"));
    if (!entry.is_object() || (!hasParts && (!entry.contains("sound") || !entry["sound"].is_string()))) {
        Log::Warning("audio event '", path, "' has no \"sound\"; left out");
        return std::nullopt;
    }
    AudioEventDefinition event;
    event.path = path;
    event.sound = StringOr(entry, "sound", "");
    if (auto stream = entry.find("stream"); stream != entry.end() && stream->is_boolean()) event.stream = stream->get<bool>();
    ReadParts(path, entry, event);
    if (auto bus = entry.find("bus"); bus != entry.end() && bus->is_string()) event.bus = bus->get<std::string>();
    event.volume = std::clamp(NumberOr(entry, "volume", 1.0f), 0.0f, 1.0f);
    if (auto loop = entry.find("loop"); loop != entry.end() && loop->is_boolean()) event.loop = loop->get<bool>();
    if (auto spatial = entry.find("spatial"); spatial != entry.end() && spatial->is_object()) {
        event.spatial = true;
        event.minDistance = std::max(0.0f, NumberOr(*spatial, "min", 1.0f));
        // Refresh divides by max minus min, so the two are held apart: min 4 with max 4 becomes 4
        // and 4.001.
        event.maxDistance = std::max(event.minDistance + 0.001f, NumberOr(*spatial, "max", 20.0f));
    }
    // Fractions are cut off, so 2.9 allows two voices, and a negative number becomes 0, which
    // means no limit.
    event.maxVoices = std::max(0, static_cast<int>(NumberOr(entry, "maxVoices", 0.0f)));
    if (auto parameters = entry.find("parameters"); parameters != entry.end() && parameters->is_object()) {
        for (const auto& [name, value] : parameters->items()) event.parameters[name] = ReadParameter(path, name, value);
    }
    return event;
}

}  // namespace

float AudioParameterDefinition::VolumeAt(float value) const { return CurveAt(volumeCurve, value); }

// Without a curve a layer follows its parameter directly, silent at 0 and full at 1, unlike
// VolumeAt, where no curve means no scaling.
float AudioLayerDefinition::LevelAt(float value) const {
    return volumeCurve.empty() ? std::clamp(value, 0.0f, 1.0f) : CurveAt(volumeCurve, value);
}

// Both ends belong to a section and the first match wins: with 50..69 and 69..80, the value 69
// picks the first. With 50..69 and 70..80, 69.5 lies in neither and gives -1.
int AudioEventDefinition::SectionAt(float value) const {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (value >= sections[i].from && value <= sections[i].to) return static_cast<int>(i);
    }
    return -1;
}

// A sound used by several layers or sections appears once for each use. Silent sections add
// nothing.
std::vector<std::string> AudioEventDefinition::sounds() const {
    std::vector<std::string> all;
    if (!sound.empty()) all.push_back(sound);
    for (const auto& layer : layers) all.push_back(layer.sound);
    for (const auto& section : sections) {
        if (!section.sound.empty()) all.push_back(section.sound);
    }
    return all;
}

AudioDefinitions AudioDefinitions::FromJson(const nlohmann::json& document) {
    AudioDefinitions definitions;
    if (!document.is_object()) {
        Log::Error("audio definitions: the document is not an object");
        return definitions;
    }
    if (auto buses = document.find("buses"); buses != document.end() && buses->is_array()) {
        for (const auto& bus : *buses) {
            if (bus.is_string()) definitions.buses.push_back(bus.get<std::string>());
        }
    }
    if (auto events = document.find("events"); events != document.end() && events->is_object()) {
        for (const auto& [path, entry] : events->items()) {
            if (auto event = ReadEvent(path, entry)) definitions.events.emplace(path, std::move(*event));
        }
    }
    return definitions;
}

}  // namespace engine
