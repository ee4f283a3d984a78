/*
 * Computes short sounds sample by sample from sines, a triangle wave and noise, shaped by decaying
 * envelopes. ForSource picks the generator by exact name, and both generators pass each value
 * through AddSample. No state is kept between calls, so a given name yields the same samples each
 * time.
 */
#include "engine/Audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

void AddSample(Sound& sound, float value) {
    // Clamping first keeps the cast within 16 bits: 1 becomes 32767 and -1 becomes -32767. The
    // value is pushed twice, once for each stereo side.
    const auto sample = static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
    sound.samples.push_back(sample);
    sound.samples.push_back(sample);
}

}  // namespace

Sound SoundSynth::Click() {
    Sound sound;
    sound.source = "synth:click";
    // Integer arithmetic gives 1543 frames, just under 35 ms.
    const int frames = Sound::kRate * 35 / 1000;
    std::uint32_t noise = 22222;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / Sound::kRate;
        noise = noise * 1664525u + 1013904223u;
        // The top 23 bits of the wrapping 32-bit state fit a float exactly and map to -1 up to,
        // but not including, 1.
        const float hiss = (static_cast<float>(noise >> 9) / static_cast<float>(1u << 23)) * 2.0f - 1.0f;
        // A bright tick that dies within a few milliseconds, over a tone.
        const float value = 0.5f * std::sin(kTwoPi * 1800.0f * t) * std::exp(-t * 140.0f) + 0.25f * hiss * std::exp(-t * 600.0f);
        AddSample(sound, value);
    }
    return sound;
}

Sound SoundSynth::Tune() {
    Sound sound;
    sound.source = "synth:tune";
    // A pentatonic phrase in A minor, one note per beat at 120 beats a minute.
    constexpr float kNotes[] = {440.0f, 523.25f, 587.33f, 659.25f, 587.33f, 523.25f, 440.0f, 392.0f};
    constexpr float kBeat = 0.375f;
    for (float frequency : kNotes) {
        const int frames = static_cast<int>(kBeat * Sound::kRate);
        for (int i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / Sound::kRate;
            // The attack ramp reaches full level after 12.5 ms while the decay runs from the
            // start. Because t restarts with each note, every note begins at zero.
            const float envelope = std::min(1.0f, t * 80.0f) * std::exp(-t * 4.0f);
            // A soft triangle with a quiet octave above.
            const float phase = std::fmod(frequency * t, 1.0f);
            // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1, then the wave climbs back to 1.
            const float triangle = 4.0f * std::abs(phase - 0.5f) - 1.0f;
            const float value = envelope * (0.35f * triangle + 0.1f * std::sin(kTwoPi * 2.0f * frequency * t));
            AddSample(sound, value);
        }
    }
    return sound;
}

std::optional<Sound> SoundSynth::ForSource(std::string_view source) {
    if (source == "synth:click") return Click();
    if (source == "synth:tune") return Tune();
    return std::nullopt;
}

}  // namespace engine
