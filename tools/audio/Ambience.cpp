/*
 * Synthesises the ambience loops from seeded noise and small scattered sounds. A channel function
 * in MakeAmbience starts with a 13.5 second bed from Wind or FilteredNoise and, in most loops,
 * mixes in what Scatter sprinkles over it, such as chirps, crackles or drops. Layer runs that
 * function once per channel with different seeds and hands the results to Loop, which cuts them to
 * 12 seconds. The random choices come from the seeds alone, so a changed seed or an added draw
 * changes the sound.
 */
#include "Ambience.h"

#include <functional>

namespace audiotool {
namespace {

// Loop takes its fade from what lies past kLength, so kMade has to cover both: 529200 + 66150 =
// 595350 frames.
constexpr float kLength = 12.0f, kFade = 1.5f, kMade = kLength + kFade;

// Two low-passes in series dull the white noise. The swell moves between 1 - depth and 1, so depth
// 0.6 gives 0.4 to 1, and the seed shifts its phase so that the two channels do not swell
// together.
Buffer Wind(std::uint32_t seed, float cutoff, float depth, float rate) {
    Noise noise(seed);
    Biquad low = Biquad::LowPass(cutoff, 0.8f), low2 = Biquad::LowPass(cutoff, 0.6f);
    Buffer out(static_cast<std::size_t>(Frames(kMade)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float swell = 1.0f - depth * (0.5f + 0.5f * std::sin(kTwoPi * rate * t + static_cast<float>(seed)));
        out[i] = low2(low(noise.White())) * 2.5f * swell;
    }
    return out;
}

// make draws from the same noise as the placing, so successive sounds can differ. It must return
// less than 13.45 seconds, or the upper bound for the start turns negative.
Buffer Scatter(std::uint32_t seed, int count, const std::function<Buffer(Noise&)>& make) {
    Noise noise(seed);
    Buffer out(static_cast<std::size_t>(Frames(kMade)), 0.0f);
    for (int i = 0; i < count; ++i) {
        Buffer one = make(noise);
        // A sound may start after 12 seconds, and Loop then folds it onto the beginning, but it
        // ends before the buffer does: a 1.1 second owl starts at 12.35 at the latest.
        const float at = noise.Range(0.0f, kMade - static_cast<float>(one.size()) / kRate - 0.05f);
        Mix(out, one, noise.Range(0.4f, 1.0f), at);
    }
    out.resize(static_cast<std::size_t>(Frames(kMade)));
    return out;
}

Buffer Chirp(Noise& n) {
    Buffer out;
    const float base = n.Range(2500.0f, 4200.0f);
    const int notes = static_cast<int>(n.Range(2.0f, 6.0f));
    float at = 0.0f;
    for (int i = 0; i < notes; ++i) {
        const float length = n.Range(0.04f, 0.1f), f0 = base * n.Range(0.85f, 1.15f), f1 = f0 * n.Range(0.8f, 1.5f);
        Mix(out, Tone(length, [=](float t) { return f0 + (f1 - f0) * t / length; }, [=](float t) { return Window(t, length, 0.01f, 0.03f); }), 0.5f, at);
        at += length + n.Range(0.02f, 0.08f);
    }
    return out;
}

Buffer Cricket(Noise& n) {
    Buffer out;
    const float f = n.Range(4200.0f, 4800.0f);
    for (int p = 0; p < 3; ++p) Mix(out, Tone(0.025f, [f](float) { return f; }, [](float t) { return Window(t, 0.025f, 0.004f, 0.01f); }), 0.5f, 0.035f * static_cast<float>(p));
    return out;
}

// The burst gets its own seed from n, because FilteredNoise builds a new noise source and a fixed
// seed would repeat the same grain.
Buffer Crackle(Noise& n) {
    const float length = n.Range(0.005f, 0.02f);
    return FilteredNoise(length, static_cast<std::uint32_t>(n.Range(1.0f, 1e6f)), [c = n.Range(1500.0f, 6000.0f)](float) { return c; }, 1.5f,
                         [length](float t) { return AttackDecay(t, 0.0005f, length * 0.3f); });
}

Buffer Drop(Noise& n) {
    const float f = n.Range(700.0f, 1400.0f);
    Buffer drop = Tone(0.12f, [f](float t) { return f * (1.0f + 3.0f * t); }, [](float t) { return AttackDecay(t, 0.001f, 0.03f); });
    Echo(drop, 0.19f, 0.4f, 4);
    return drop;
}

// Takes no draws: the call is the same each time, and Scatter varies just its place and loudness.
Buffer Owl(Noise&) {
    Buffer owl = Voice(0.35f, [](float) { return 380.0f; }, {380.0f, 760.0f}, [](float t) { return Window(t, 0.35f, 0.05f, 0.15f); }, 0.02f, 9);
    Mix(owl, Voice(0.6f, [](float) { return 330.0f; }, {330.0f, 660.0f}, [](float t) { return Window(t, 0.6f, 0.05f, 0.3f); }, 0.02f, 10), 1.0f, 0.5f);
    return owl;
}

// The second run's seed lies 1000 higher, which makes the channels independent and lets a channel
// function tell which one it is making.
Made Layer(const std::function<Buffer(std::uint32_t)>& channel, std::uint32_t seed) {
    return Made{Loop(channel(seed), kLength, kFade), Loop(channel(seed + 1000), kLength, kFade)};
}

}  // namespace

Buffer Loop(const Buffer& longer, float length, float fade) {
    const std::size_t n = static_cast<std::size_t>(Frames(length)), f = static_cast<std::size_t>(Frames(fade));
    Buffer out(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(n));
    // The tail past the loop's end fades out over the start, which fades in:
    // equal power, so the level holds through the join.
    for (std::size_t i = 0; i < f && n + i < longer.size(); ++i) {
        // x covers a quarter turn: at 0 the tail has full gain, so the last sample of the loop
        // runs on into the one that followed it; halfway both gains are 0.707.
        const float x = static_cast<float>(i) / static_cast<float>(f);
        out[i] = out[i] * std::sin(x * kTwoPi / 4.0f) + longer[n + i] * std::cos(x * kTwoPi / 4.0f);
    }
    return out;
}

// Base seeds lie ten apart and the offsets added to them stay below ten, so the layers do not
// share a seed.
std::map<std::string, Made> MakeAmbience() {
    std::map<std::string, Made> a;
    a["ambience/day"] = Layer([](std::uint32_t s) {
        Buffer day = Wind(s, 500.0f, 0.6f, 0.09f);
        for (float& v : day) v *= 0.35f;
        Mix(day, Scatter(s + 1, 14, Chirp), 0.35f);
        return day;
    }, 200);
    a["ambience/night"] = Layer([](std::uint32_t s) {
        Buffer night = Wind(s, 350.0f, 0.5f, 0.07f);
        for (float& v : night) v *= 0.25f;
        Mix(night, Scatter(s + 2, 70, Cricket), 0.12f);
        // Just the first channel (seed 210, not 1210) gets the owl, so it calls from one side.
        if (s < 1000) Mix(night, Scatter(s + 3, 1, Owl), 0.3f);
        return night;
    }, 210);
    a["ambience/rain"] = Layer([](std::uint32_t s) {
        Buffer rain = FilteredNoise(kMade, s, [](float) { return 2500.0f; }, 0.4f, [](float) { return 1.0f; });
        Mix(rain, Scatter(s + 4, 300, [](Noise& n) { return FilteredNoise(0.01f, static_cast<std::uint32_t>(n.Range(1.0f, 1e6f)), [](float) { return 4000.0f; }, 2.0f, [](float t) { return AttackDecay(t, 0.0003f, 0.002f); }); }), 0.5f);
        return rain;
    }, 220);
    a["ambience/snowstorm"] = Layer([](std::uint32_t s) {
        Buffer storm = Wind(s, 900.0f, 0.8f, 0.13f);
        // The narrow band whistles between 600 and 1200 Hz; its pitch and loudness move at
        // different rates, so they drift against each other.
        Mix(storm, FilteredNoise(kMade, s + 5, [](float t) { return 900.0f + 300.0f * std::sin(kTwoPi * 0.21f * t); }, 8.0f, [](float t) { return 0.5f + 0.5f * std::sin(kTwoPi * 0.17f * t); }), 0.6f);
        return storm;
    }, 230);
    a["ambience/fire"] = Layer([](std::uint32_t s) {
        Buffer fire = Wind(s, 220.0f, 0.3f, 0.5f);
        for (float& v : fire) v *= 0.5f;
        Mix(fire, Scatter(s + 6, 160, Crackle), 0.8f);
        return fire;
    }, 240);
    a["ambience/water"] = Layer([](std::uint32_t s) {
        Noise wobble(s);
        const float r1 = wobble.Range(0.3f, 0.7f), r2 = wobble.Range(1.1f, 1.9f);
        Buffer water = FilteredNoise(kMade, s, [=](float t) { return 650.0f + 250.0f * std::sin(kTwoPi * r1 * t) + 150.0f * std::sin(kTwoPi * r2 * t); }, 3.0f, [](float) { return 1.0f; });
        Mix(water, Scatter(s + 7, 40, [](Noise& n) { const float f = n.Range(500.0f, 1100.0f); return Tone(0.05f, [f](float t) { return f * (1.0f + 6.0f * t); }, [](float t) { return Window(t, 0.05f, 0.005f, 0.02f); }); }), 0.3f);
        return water;
    }, 250);
    a["ambience/cave"] = Layer([](std::uint32_t s) {
        Buffer cave = Wind(s, 160.0f, 0.4f, 0.05f);
        Mix(cave, Scatter(s + 8, 6, Drop), 0.4f);
        return cave;
    }, 260);
    return a;
}

}  // namespace audiotool
