#pragma once
// A sound's samples: 16-bit signed, interleaved stereo at 44.1 kHz. Made by
// the synthesizer or read from a WAV under assets/audio; each backend turns
// it into whatever its device plays.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Sound {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    std::string source;  // "synth:click", "sounds/door.wav"
    std::vector<std::int16_t> samples;

    float seconds() const { return static_cast<float>(samples.size()) / (kRate * kChannels); }
    // The samples as a RIFF/WAVE file in memory.
    std::vector<std::uint8_t> ToWav() const;
};

}  // namespace engine
