#include "engine/Audio/AudioEventDefinition.h"

#include <algorithm>

#include "engine/Core/Log.h"

namespace engine {
namespace {

float NumberOr(const nlohmann::json& object, const char* key, float fallback) {
    auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

AudioParameterDefinition ReadParameter(const std::string& event, const std::string& name, const nlohmann::json& entry) {
    AudioParameterDefinition parameter;
    if (!entry.is_object()) {
        Log::Warning("audio event '", event, "': parameter '", name, "' is not an object");
        return parameter;
    }
    parameter.min = NumberOr(entry, "min", 0.0f);
    parameter.max = std::max(parameter.min, NumberOr(entry, "max", 1.0f));
    parameter.defaultValue = parameter.Clamp(NumberOr(entry, "default", parameter.min));
    if (auto curve = entry.find("volume"); curve != entry.end() && curve->is_array()) {
        for (const auto& point : *curve) {
            if (point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number()) {
                parameter.volumeCurve.emplace_back(point[0].get<float>(), point[1].get<float>());
            } else {
                Log::Warning("audio event '", event, "': a volume point of '", name, "' is not [value, volume]");
            }
        }
        std::sort(parameter.volumeCurve.begin(), parameter.volumeCurve.end());
    }
    return parameter;
}

std::optional<AudioEventDefinition> ReadEvent(const std::string& path, const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("sound") || !entry["sound"].is_string()) {
        Log::Warning("audio event '", path, "' has no \"sound\"; left out");
        return std::nullopt;
    }
    AudioEventDefinition event;
    event.path = path;
    event.sound = entry["sound"].get<std::string>();
    if (auto bus = entry.find("bus"); bus != entry.end() && bus->is_string()) event.bus = bus->get<std::string>();
    event.volume = std::clamp(NumberOr(entry, "volume", 1.0f), 0.0f, 1.0f);
    if (auto loop = entry.find("loop"); loop != entry.end() && loop->is_boolean()) event.loop = loop->get<bool>();
    if (auto spatial = entry.find("spatial"); spatial != entry.end() && spatial->is_object()) {
        event.spatial = true;
        event.minDistance = std::max(0.0f, NumberOr(*spatial, "min", 1.0f));
        event.maxDistance = std::max(event.minDistance + 0.001f, NumberOr(*spatial, "max", 20.0f));
    }
    event.maxVoices = std::max(0, static_cast<int>(NumberOr(entry, "maxVoices", 0.0f)));
    if (auto parameters = entry.find("parameters"); parameters != entry.end() && parameters->is_object()) {
        for (const auto& [name, value] : parameters->items()) event.parameters[name] = ReadParameter(path, name, value);
    }
    return event;
}

}  // namespace

float AudioParameterDefinition::VolumeAt(float value) const {
    if (volumeCurve.empty()) return 1.0f;
    if (value <= volumeCurve.front().first) return volumeCurve.front().second;
    for (std::size_t i = 1; i < volumeCurve.size(); ++i) {
        const auto& [x1, y1] = volumeCurve[i];
        if (value <= x1) {
            const auto& [x0, y0] = volumeCurve[i - 1];
            return x1 > x0 ? y0 + (y1 - y0) * (value - x0) / (x1 - x0) : y1;
        }
    }
    return volumeCurve.back().second;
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
