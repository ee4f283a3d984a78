#pragma once
// What an event path plays, as assets/audio/events.json defines it:
//
//   "event:/UI/Click": {"bus": "bus:/UI", "sound": "synth:click", "volume": 0.8,
//                       "loop": false, "spatial": {"min": 4, "max": 30}, "maxVoices": 3,
//                       "parameters": {"Transition_1": {"min": 0, "max": 100, "default": 0,
//                                      "volume": [[0, 1.0], [100, 0.4]]}}}
//
// "sound" is "synth:<name>" or a WAV path under assets/audio. "spatial"
// makes the event 3D: full volume within min world units of the listener,
// silent beyond max, panned by side. A parameter may scale the volume
// through a piecewise-linear curve of [value, volume] points.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AudioParameterDefinition {
    float min = 0.0f;
    float max = 1.0f;
    float defaultValue = 0.0f;
    std::vector<std::pair<float, float>> volumeCurve;  // [value, volume], by value

    float Clamp(float value) const { return value < min ? min : (value > max ? max : value); }
    float VolumeAt(float value) const;
};

struct AudioEventDefinition {
    std::string path;
    std::string bus = "bus:/";
    std::string sound;
    float volume = 1.0f;
    bool loop = false;
    bool spatial = false;
    float minDistance = 1.0f;
    float maxDistance = 20.0f;
    // The most instances of the event that sound at once; starting one more
    // stops the oldest ("maxVoices"; 0 = no limit).
    int maxVoices = 0;
    std::map<std::string, AudioParameterDefinition> parameters;
};

struct AudioDefinitions {
    std::vector<std::string> buses;
    std::map<std::string, AudioEventDefinition> events;

    // Reads the document; each faulty entry is reported and left out.
    static AudioDefinitions FromJson(const nlohmann::json& document);
};

}  // namespace engine
