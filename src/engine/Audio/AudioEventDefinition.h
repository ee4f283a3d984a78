#pragma once
// What an event path plays, as assets/audio/events.json defines it:
//
//   "event:/UI/Click": {"bus": "bus:/UI", "sound": "synth:click", "volume": 0.8,
//                       "loop": false, "spatial": {"min": 4, "max": 30}, "maxVoices": 3,
//                       "parameters": {"Transition_1": {"min": 0, "max": 100, "default": 0,
//                                      "volume": [[0, 1.0], [100, 0.4]]}}}
//
// "sound" is "synth:<name>" or an OGG (or WAV) path under assets/audio;
// "stream": true streams the event's files from disk instead of holding
// them in memory (music, ambience). "spatial" makes the event 3D: full
// volume within min world units of the listener, silent beyond max, panned
// by side. A parameter may scale the volume through a piecewise-linear curve
// of [value, volume] points.
//
// Two kinds of event play several sounds:
//   "layers": [{"sound": "...", "parameter": "Rain", "volume": [[0, 0], [1, 1]]}]
//       every layer loops at once, its level following its parameter;
//   "sectionParameter": "Transition_1",
//   "sections": [{"name": "day", "from": 50, "to": 69, "sound": "...",
//                 "loop": true, "fade": 4}]
//       the parameter's value picks the one section that plays; moving into
//       another section cross-fades to it over that section's "fade" seconds
//       (a value in no section fades to silence). A section that does not
//       loop plays once and then holds silent until the value moves on.
// "filterParameter" names the parameter that sets the low-pass (0..1).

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

struct AudioLayerDefinition {
    std::string sound;
    std::string parameter;
    std::vector<std::pair<float, float>> volumeCurve;  // empty: the value itself
    float LevelAt(float value) const;
};

struct AudioSectionDefinition {
    std::string name;
    float from = 0.0f;
    float to = 0.0f;
    std::string sound;  // empty: silence
    bool loop = true;
    float fade = 2.0f;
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
    bool stream = false;
    std::vector<AudioLayerDefinition> layers;
    std::string sectionParameter;
    std::vector<AudioSectionDefinition> sections;
    std::string filterParameter;

    // The section the value picks, or -1 for silence.
    int SectionAt(float value) const;
    // Every sound the event can play.
    std::vector<std::string> sounds() const;
};

struct AudioDefinitions {
    std::vector<std::string> buses;
    std::map<std::string, AudioEventDefinition> events;

    // Reads the document; each faulty entry is reported and left out.
    static AudioDefinitions FromJson(const nlohmann::json& document);
};

}  // namespace engine
