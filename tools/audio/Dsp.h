#pragma once
// Small sound-making helpers for the content tool: a seeded noise source,
// filters, envelopes and oscillators over mono float buffers at 44.1 kHz.
// Every sound of the game is made from these, so it can be changed here and
// made again (tools/audio/README.md).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace audiotool {

constexpr int kRate = 44100;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
using Buffer = std::vector<float>;

inline int Frames(float seconds) { return static_cast<int>(seconds * kRate); }

class Noise {
public:
    explicit Noise(std::uint32_t seed) : mState(seed * 2654435761u + 1u) {}
    float White() {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return static_cast<float>(mState) / 2147483648.0f - 1.0f;
    }
    float Range(float low, float high) { return low + (high - low) * (White() * 0.5f + 0.5f); }

private:
    std::uint32_t mState;
};

// A biquad of the usual cookbook forms.
class Biquad {
public:
    static Biquad LowPass(float frequency, float q = 0.707f) { return Make(0, frequency, q); }
    static Biquad HighPass(float frequency, float q = 0.707f) { return Make(1, frequency, q); }
    static Biquad BandPass(float frequency, float q) { return Make(2, frequency, q); }
    void Set(int kind, float frequency, float q) { *this = Make(kind, frequency, q, mZ1, mZ2); }
    float operator()(float x) {
        const float y = mB0 * x + mZ1;
        mZ1 = mB1 * x - mA1 * y + mZ2;
        mZ2 = mB2 * x - mA2 * y;
        return y;
    }

private:
    static Biquad Make(int kind, float frequency, float q, float z1 = 0.0f, float z2 = 0.0f) {
        const float w = kTwoPi * std::clamp(frequency, 10.0f, 20000.0f) / kRate;
        const float alpha = std::sin(w) / (2.0f * q), c = std::cos(w), a0 = 1.0f + alpha;
        Biquad f;
        if (kind == 0) {
            f.mB0 = (1.0f - c) / 2.0f, f.mB1 = 1.0f - c, f.mB2 = (1.0f - c) / 2.0f;
        } else if (kind == 1) {
            f.mB0 = (1.0f + c) / 2.0f, f.mB1 = -(1.0f + c), f.mB2 = (1.0f + c) / 2.0f;
        } else {
            f.mB0 = alpha, f.mB1 = 0.0f, f.mB2 = -alpha;
        }
        f.mA1 = -2.0f * c / a0, f.mA2 = (1.0f - alpha) / a0;
        f.mB0 /= a0, f.mB1 /= a0, f.mB2 /= a0;
        f.mZ1 = z1, f.mZ2 = z2;
        return f;
    }
    float mB0 = 1, mB1 = 0, mB2 = 0, mA1 = 0, mA2 = 0, mZ1 = 0, mZ2 = 0;
};

// Attack then exponential decay (time constant decay seconds).
inline float AttackDecay(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    return rise * std::exp(-std::max(0.0f, t - attack) / decay);
}

// 0 -> 1 over attack, hold, 1 -> 0 over release, for a sound of length seconds.
inline float Window(float t, float length, float attack, float release) {
    if (t < 0.0f || t > length) return 0.0f;
    float v = 1.0f;
    if (attack > 0.0f && t < attack) v = t / attack;
    if (release > 0.0f && t > length - release) v = std::min(v, (length - t) / release);
    return v * v * (3.0f - 2.0f * v);  // smooth step: no corner to click
}

inline void Mix(Buffer& into, const Buffer& add, float gain = 1.0f, float at = 0.0f) {
    const int offset = Frames(at);
    if (into.size() < add.size() + static_cast<std::size_t>(offset)) into.resize(add.size() + static_cast<std::size_t>(offset), 0.0f);
    for (std::size_t i = 0; i < add.size(); ++i) into[i + static_cast<std::size_t>(offset)] += add[i] * gain;
}

// A tone whose frequency follows f(t); shape 0 sine, 1 saw, 2 square, 3 triangle.
template <typename Frequency, typename Envelope>
Buffer Tone(float seconds, Frequency frequency, Envelope envelope, int shape = 0) {
    Buffer out(static_cast<std::size_t>(Frames(seconds)));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += frequency(t) / kRate;
        phase -= std::floor(phase);
        float v = 0.0f;
        switch (shape) {
            case 0: v = std::sin(kTwoPi * phase); break;
            case 1: v = 2.0f * phase - 1.0f; break;
            case 2: v = phase < 0.5f ? 1.0f : -1.0f; break;
            default: v = 4.0f * std::abs(phase - 0.5f) - 1.0f; break;
        }
        out[i] = v * envelope(t);
    }
    return out;
}

// Noise through a band-pass whose centre follows centre(t).
template <typename Centre, typename Envelope>
Buffer FilteredNoise(float seconds, std::uint32_t seed, Centre centre, float q, Envelope envelope) {
    Noise noise(seed);
    Biquad filter = Biquad::BandPass(centre(0.0f), q);
    Buffer out(static_cast<std::size_t>(Frames(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        if (i % 32 == 0) filter.Set(2, centre(t), q);
        out[i] = filter(noise.White()) * envelope(t);
    }
    return out;
}

// A struck metal or bell: inharmonic partials, each with its own decay.
inline Buffer Bell(float seconds, float base, const std::vector<float>& ratios, float decay, float brightness = 0.6f) {
    Buffer out(static_cast<std::size_t>(Frames(seconds)), 0.0f);
    float gain = 1.0f;
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        const float f = base * ratios[k], d = decay / (1.0f + static_cast<float>(k) * 0.6f);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            out[i] += gain * std::sin(kTwoPi * f * t) * AttackDecay(t, 0.002f, d);
        }
        gain *= brightness;
    }
    return out;
}

// A voiced sound through vowel formants: pitch(t), the formants (Hz) and an envelope.
template <typename Pitch, typename Envelope>
Buffer Voice(float seconds, Pitch pitch, std::vector<float> formants, Envelope envelope, float breath = 0.05f,
             std::uint32_t seed = 1) {
    Buffer source = Tone(seconds, pitch, [](float) { return 1.0f; }, 1);
    Noise noise(seed);
    for (float& v : source) v = 0.7f * v + breath * noise.White();
    Buffer out(source.size(), 0.0f);
    float weight = 1.0f;
    for (float formant : formants) {
        Biquad band = Biquad::BandPass(formant, 6.0f);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += weight * band(source[i]);
        weight *= 0.5f;
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= envelope(static_cast<float>(i) / kRate);
    return out;
}

// A few echoes, for space (delay seconds, each feedback times quieter).
inline void Echo(Buffer& buffer, float delay, float feedback, int repeats) {
    const std::size_t step = static_cast<std::size_t>(Frames(delay));
    buffer.resize(buffer.size() + step * static_cast<std::size_t>(repeats), 0.0f);
    for (std::size_t i = step; i < buffer.size(); ++i) buffer[i] += buffer[i - step] * feedback;
}

}  // namespace audiotool
