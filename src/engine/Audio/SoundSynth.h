#pragma once
// Sounds made in code, so the audio chain can be heard and tested without
// any recorded file: a short interface click and a little menu tune.
// Sources "synth:click" and "synth:tune" in the event definitions.

#include <optional>
#include <string_view>

#include "engine/Audio/Sound.h"

namespace engine {

class SoundSynth {
public:
    static Sound Click();
    static Sound Tune();
    // The sound for a "synth:..." source, or nullopt for an unknown name.
    static std::optional<Sound> ForSource(std::string_view source);
};

}  // namespace engine
