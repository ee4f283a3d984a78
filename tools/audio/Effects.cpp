/*
 * Synthesises the one-shot sound effects and returns them in a map keyed by sound name. The small
 * helpers at the top return functions of time, which Tone, FilteredNoise and Voice call as they
 * run to get pitch, filter centre or loudness. The next group combines those into reusable sounds
 * such as knocks, roars and rumbles. MakeEffects layers them with Mix, whose last argument is the
 * start time in seconds, and stores the result either as one channel or through Stereo. Noise
 * seeds are fixed numbers, so the result does not vary from run to run.
 */
#include "Effects.h"

namespace audiotool {
namespace {

// The generators call their pitch and envelope arguments with a time, so a fixed value has to be
// wrapped in a function.
auto Const(float v) {
    return [v](float) { return v; };
}
// Linear, and it stays at the end value once seconds have passed: Glide(190, 260, 0.3) gives 225
// at 0.15 and still 260 at 0.38. seconds must not be zero.
auto Glide(float from, float to, float seconds) {
    return [=](float t) { return from + (to - from) * std::min(1.0f, t / seconds); };
}
// This envelope never quite reaches zero, so the sound must last several decays to end without a
// click: the 0.04 second ui_click with decay 0.008 has fallen below one percent.
auto Decay(float attack, float decay) {
    return [=](float t) { return AttackDecay(t, attack, decay); };
}
// length should match the length of the sound. A shorter one leaves silence at the end, and a
// longer one cuts the release off.
auto Hold(float length, float attack, float release) {
    return [=](float t) { return Window(t, length, attack, release); };
}

// The pitch falls during the first half and then stays: Thump(0.18, 160, 70, ...) reaches 70 Hz at
// 0.09 seconds.
Buffer Thump(float seconds, float from, float to, float decay) {
    return Tone(seconds, Glide(from, to, seconds * 0.5f), Decay(0.002f, decay));
}

// Rings for six decays, by which time the lowest partial is down to about a quarter of a percent.
// The short noise burst at three times the frequency adds the contact of the blow; seed affects
// that burst alone.
Buffer Knock(float frequency, float decay, std::uint32_t seed) {
    Buffer out = Bell(decay * 6.0f, frequency, {1.0f, 2.76f, 5.4f}, decay, 0.4f);
    Mix(out, FilteredNoise(0.03f, seed, Const(frequency * 3.0f), 1.5f, Decay(0.0005f, 0.006f)), 0.8f);
    return out;
}

// Rises for 40 percent of the time and falls for 50, so 0.22 seconds peak from 0.088 to 0.11 while
// the filter centre sweeps on.
Buffer Whoosh(float seconds, float from, float to, std::uint32_t seed) {
    return FilteredNoise(seconds, seed, Glide(from, to, seconds), 1.2f, Hold(seconds, seconds * 0.4f, seconds * 0.5f));
}

// Vowel formants: "ah", "eh", "ay", "oo", "uh".
const std::vector<float> kAh{800, 1200, 2500}, kEh{550, 1800, 2500}, kAy{450, 2100, 2800}, kOo{350, 800, 2300}, kUh{600, 1000, 2400};

Buffer Howl(float seconds, float low, float high, float vibrato, std::uint32_t seed) {
    auto pitch = [=](float t) {
        // The arc peaks at x = 1 / 2.6 and is back at zero from x = 1 / 1.3. A 2.6 second howl
        // from 380 to 720 Hz therefore tops out at 1 second and rests on 380 from 2 seconds on.
        const float x = t / seconds, arc = std::sin(std::numbers::pi_v<float> * std::min(1.0f, x * 1.3f));
        return (low + (high - low) * arc) * (1.0f + vibrato * std::sin(kTwoPi * 5.5f * t));
    };
    Buffer out = Voice(seconds, pitch, kOo, Hold(seconds, 0.25f, seconds * 0.4f), 0.1f, seed);
    // A pure tone on the same pitch curve and envelope strengthens the fundamental, moving exactly
    // with the voice.
    Mix(out, Tone(seconds, pitch, Hold(seconds, 0.25f, seconds * 0.4f)), 0.5f);
    return out;
}

// drop is the share of the pitch lost by the end: 120 Hz with drop 0.3 ends at 84. A drop of 1 or
// more would take the frequency to zero or below.
Buffer Roar(float seconds, float pitch, float drop, std::uint32_t seed) {
    Noise noise(seed);
    auto f = [=](float t) { return pitch * (1.0f - drop * t / seconds); };
    Buffer out = Voice(seconds, f, kAh, Hold(seconds, 0.08f, seconds * 0.5f), 0.4f, seed);
    Buffer grit = Tone(seconds, [&](float t) { return f(t) * 0.5f; }, Hold(seconds, 0.08f, seconds * 0.5f), 1);
    Biquad low = Biquad::LowPass(900.0f);
    // Noise shakes the gain of the lower-octave saw between 0.2 and 1. The low-pass comes after
    // that, so it also removes the hiss which the shaking adds.
    for (std::size_t i = 0; i < grit.size(); ++i) grit[i] = low(grit[i] * (0.6f + 0.4f * noise.White()));
    Mix(out, grit, 0.6f);
    return out;
}

// swell is the share of the length spent rising; the last 35 percent fades. Above 0.65 the two
// overlap and full level is not reached. A tiny value makes an impact: 0.01 of 1.2 seconds peaks
// after 12 ms.
Buffer Rumble(float seconds, float cutoff, float swell, std::uint32_t seed) {
    Noise noise(seed);
    Biquad low = Biquad::LowPass(cutoff, 0.9f), low2 = Biquad::LowPass(cutoff, 0.7f);
    Buffer out(static_cast<std::size_t>(Frames(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] = low2(low(noise.White())) * 3.0f * Window(t, seconds, seconds * swell, seconds * 0.35f);
    }
    return out;
}

// With a brightness of 0.75 the upper partials stay strong, which sounds more metallic than the
// 0.4 in Knock.
Buffer Clang(float base, float decay) { return Bell(decay * 5.0f, base, {1.0f, 2.32f, 4.25f, 6.63f, 9.38f}, decay, 0.75f); }

// Notes glide upwards by a factor of 1.2 to 1.6. The pause after the last note is not part of the
// buffer, and a count of zero returns an empty one.
Buffer Chirps(int count, float base, std::uint32_t seed) {
    Noise noise(seed);
    Buffer out;
    float at = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float f0 = base * noise.Range(0.9f, 1.3f), f1 = f0 * noise.Range(1.2f, 1.6f), length = noise.Range(0.06f, 0.12f);
        Mix(out, Tone(length, Glide(f0, f1, length), Hold(length, 0.01f, 0.04f)), 0.6f, at);
        at += length + noise.Range(0.03f, 0.12f);
    }
    return out;
}

// Plays the same sound later on the right, which the ear takes as width. The left is padded with
// silence so both channels have equal length; at 0.011 seconds that is 485 frames. Without a delay
// the right stays empty, the form that mono stores. Echoes and filters must be applied before this
// call, as it copies the sound.
Made Stereo(Buffer mono, float delay = 0.0f) {
    Made made;
    made.left = mono;
    if (delay > 0.0f) {
        made.right.assign(static_cast<std::size_t>(Frames(delay)), 0.0f);
        made.right.insert(made.right.end(), mono.begin(), mono.end());
        made.left.resize(made.right.size(), 0.0f);
    }
    return made;
}

}  // namespace

std::map<std::string, Made> MakeEffects() {
    std::map<std::string, Made> e;
    // Takes the buffer by value, so a caller can go on using what it passed, as human_hit does
    // when it becomes the base of human_player_hit.
    auto mono = [&](const std::string& name, Buffer b) { e[name] = Made{std::move(b), {}}; };

    // Interface: short, dry, never tiring.
    {
        Buffer click = Tone(0.04f, Const(2200.0f), Decay(0.0005f, 0.008f));
        Mix(click, FilteredNoise(0.02f, 3, Const(5000.0f), 2.0f, Decay(0.0003f, 0.003f)), 0.5f);
        mono("sfx/ui_click", click);
        mono("sfx/ui_tab", Knock(1300.0f, 0.02f, 4));
        mono("sfx/ui_menu_click", Knock(800.0f, 0.035f, 5));
        Buffer toggle = Knock(1500.0f, 0.015f, 6);
        Mix(toggle, Knock(1900.0f, 0.015f, 7), 0.8f, 0.05f);
        mono("sfx/ui_toggle", toggle);
        mono("sfx/ui_letter", Tone(0.015f, Const(3200.0f), Decay(0.0003f, 0.003f)));
        Buffer start;
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        // A rising chord, C, E, G, C: notes start 0.12 seconds apart but ring for 1.6, so they
        // overlap.
        for (int i = 0; i < 4; ++i) Mix(start, Bell(1.6f, notes[i], {1.0f, 2.0f, 3.01f}, 0.5f, 0.3f), 0.5f, 0.12f * static_cast<float>(i));
        e["sfx/ui_menu_start"] = Stereo(start, 0.011f);
        mono("sfx/ui_score_line", Bell(0.8f, 880.0f, {1.0f, 2.0f, 2.99f}, 0.25f, 0.3f));
        // Low health: a heartbeat, lub-dub, low and soft.
        Buffer beat = Thump(0.16f, 95.0f, 48.0f, 0.04f);
        // The second beat starts 40 ms after the first one ends, and is lower and quieter.
        Mix(beat, Thump(0.14f, 80.0f, 42.0f, 0.035f), 0.75f, 0.2f);
        mono("sfx/ui_low_health", beat);
    }
    // People.
    {
        Buffer hit = Thump(0.18f, 160.0f, 70.0f, 0.05f);
        Mix(hit, FilteredNoise(0.1f, 11, Const(700.0f), 0.8f, Decay(0.001f, 0.02f)), 0.9f);
        mono("sfx/human_hit", hit);
        Buffer playerHit = hit;
        Mix(playerHit, Voice(0.22f, Glide(170.0f, 130.0f, 0.22f), kUh, Hold(0.22f, 0.01f, 0.1f), 0.1f, 12), 0.7f, 0.02f);
        mono("sfx/human_player_hit", playerHit);
        Buffer attack = Whoosh(0.22f, 500.0f, 2400.0f, 13);
        // The blow lands at 0.17, while the whoosh is already fading.
        Mix(attack, Thump(0.1f, 220.0f, 110.0f, 0.025f), 0.5f, 0.17f);
        mono("sfx/human_attack", attack);
        Buffer chop = Knock(260.0f, 0.05f, 14);
        Mix(chop, FilteredNoise(0.08f, 15, Const(1800.0f), 1.0f, Decay(0.0005f, 0.015f)), 1.0f);
        mono("sfx/human_heavy_stroke", chop);
        Buffer cheer;
        // Four voices at 180, 225, 270 and 315 Hz with their own seeds, 30 ms apart, so that they
        // sound like a group and not like one chord.
        for (int v = 0; v < 4; ++v) {
            const float p = 180.0f + 45.0f * static_cast<float>(v);
            Mix(cheer, Voice(0.6f, Glide(p, p * 1.3f, 0.25f), kAy, Hold(0.6f, 0.04f, 0.3f), 0.2f, 20 + v), 0.4f, 0.03f * static_cast<float>(v));
        }
        e["sfx/human_cheer"] = Stereo(cheer, 0.013f);
        mono("sfx/human_hello", Voice(0.38f, Glide(190.0f, 260.0f, 0.3f), kEh, Hold(0.38f, 0.03f, 0.15f), 0.15f, 25));
        Buffer coins;
        // This noise is not heard; it just picks the pitch of the coins.
        Noise pick(26);
        for (int i = 0; i < 5; ++i) Mix(coins, Bell(0.35f, pick.Range(2400.0f, 3600.0f), {1.0f, 2.7f, 4.1f}, 0.08f, 0.5f), 0.35f, 0.05f * static_cast<float>(i));
        mono("sfx/human_loot", coins);
        Buffer job = Bell(0.7f, 392.0f, {1.0f, 2.0f, 3.0f}, 0.2f, 0.35f);
        Mix(job, Bell(0.7f, 587.33f, {1.0f, 2.0f, 3.0f}, 0.25f, 0.35f), 1.0f, 0.12f);
        mono("sfx/human_job_change", job);
        // The partials at 1.0 and 1.007 lie 1.54 Hz apart at this base, so the bell beats slowly.
        Buffer arrive = Bell(2.2f, 220.0f, {1.0f, 1.007f, 2.4f, 3.9f}, 0.9f, 0.5f);
        e["sfx/stranger_arrives"] = Stereo(arrive, 0.017f);
        Buffer take = Voice(0.5f, Glide(150.0f, 140.0f, 0.5f), kOo, Hold(0.5f, 0.05f, 0.25f), 0.1f, 27);
        Mix(take, FilteredNoise(0.3f, 28, Const(3000.0f), 1.0f, Hold(0.3f, 0.02f, 0.2f)), 0.3f, 0.1f);
        mono("sfx/stranger_takes_food", take);
        Buffer leave = Bell(1.8f, 330.0f, {1.0f, 2.0f, 3.0f}, 0.5f, 0.3f);
        Mix(leave, Bell(1.6f, 247.0f, {1.0f, 2.0f, 3.0f}, 0.6f, 0.3f), 1.0f, 0.25f);
        e["sfx/stranger_leaves"] = Stereo(leave, 0.017f);
        Buffer search;
        // Rustles of 0.12 seconds every 0.11 overlap slightly, and their centre climbs from 2500
        // to 4000 Hz.
        for (int i = 0; i < 6; ++i) Mix(search, FilteredNoise(0.12f, 30 + i, Const(2500.0f + 300.0f * i), 1.2f, Hold(0.12f, 0.02f, 0.08f)), 0.7f, 0.11f * static_cast<float>(i));
        mono("sfx/human_search", search);
        Buffer script = FilteredNoise(0.5f, 40, Glide(3000.0f, 5000.0f, 0.5f), 0.8f, Hold(0.5f, 0.05f, 0.3f));
        Mix(script, Bell(1.2f, 1318.5f, {1.0f, 2.0f}, 0.35f, 0.3f), 0.4f, 0.35f);
        mono("sfx/human_read_script", script);
        Buffer heal;
        // A factor of 1.26 is about a major third, so three steps reach the octave, near 1047 Hz.
        // The tremolo moves between 0.4 and 1, and adding i to its phase keeps the notes
        // shimmering out of step.
        for (int i = 0; i < 4; ++i) Mix(heal, Tone(0.9f, Const(523.25f * std::pow(1.26f, static_cast<float>(i))), [i](float t) { return Window(t, 0.9f, 0.2f, 0.5f) * (0.7f + 0.3f * std::sin(kTwoPi * 7.0f * t + static_cast<float>(i))); }), 0.25f, 0.08f * static_cast<float>(i));
        e["sfx/human_heal"] = Stereo(heal, 0.009f);
    }
    // Monsters.
    {
        Buffer yelp = Voice(0.16f, Glide(900.0f, 480.0f, 0.16f), kAy, Hold(0.16f, 0.005f, 0.08f), 0.2f, 50);
        Mix(yelp, Thump(0.12f, 150.0f, 80.0f, 0.03f), 0.7f);
        mono("sfx/wolf_hit", yelp);
        // At 28 Hz the pitch wobble is too fast to follow as vibrato and is heard as a growl.
        Buffer snarl = Voice(0.3f, [](float t) { return 110.0f * (1.0f + 0.15f * std::sin(kTwoPi * 28.0f * t)); }, kAh, Hold(0.3f, 0.02f, 0.12f), 0.6f, 51);
        Mix(snarl, Knock(900.0f, 0.012f, 52), 0.8f, 0.22f);
        mono("sfx/wolf_bite", snarl);
        mono("sfx/chupacabra_hit", Voice(0.2f, Glide(1400.0f, 760.0f, 0.2f), kEh, Hold(0.2f, 0.005f, 0.1f), 0.4f, 53));
        Buffer claw = Whoosh(0.18f, 1500.0f, 5000.0f, 54);
        Mix(claw, FilteredNoise(0.12f, 55, Const(4200.0f), 3.0f, Decay(0.001f, 0.03f)), 0.8f, 0.12f);
        mono("sfx/chupacabra_claw", claw);
        Buffer sweep = Whoosh(0.6f, 300.0f, 3000.0f, 56);
        Mix(sweep, Voice(0.4f, Glide(600.0f, 900.0f, 0.4f), kAh, Hold(0.4f, 0.05f, 0.2f), 0.4f, 57), 0.5f, 0.1f);
        mono("sfx/chupacabra_sweep", sweep);
        Buffer crunch;
        for (int i = 0; i < 4; ++i) Mix(crunch, FilteredNoise(0.04f, 60 + i, Const(2000.0f + 500.0f * i), 2.0f, Decay(0.0005f, 0.008f)), 0.9f, 0.025f * static_cast<float>(i));
        mono("sfx/spider_hit", crunch);
        Buffer bite = FilteredNoise(0.35f, 64, Const(6000.0f), 0.7f, Hold(0.35f, 0.02f, 0.2f));
        Mix(bite, Knock(1200.0f, 0.01f, 65), 1.0f, 0.25f);
        mono("sfx/spider_bite", bite);
        Buffer web = FilteredNoise(0.45f, 66, Glide(1200.0f, 6000.0f, 0.2f), 2.5f, Hold(0.45f, 0.01f, 0.3f));
        mono("sfx/spider_web", web);
        mono("sfx/snake", FilteredNoise(1.0f, 67, Const(6500.0f), 0.8f, [](float t) { return Window(t, 1.0f, 0.1f, 0.4f) * (0.7f + 0.3f * std::sin(kTwoPi * 9.0f * t)); }));
        Buffer howl = Howl(2.6f, 380.0f, 720.0f, 0.012f, 70);
        // Lengthens the howl from 2.6 to 3.53 seconds, so it has to come before Stereo for both
        // sides to carry the echoes.
        Echo(howl, 0.31f, 0.35f, 3);
        e["sfx/wolf_announcement"] = Stereo(howl, 0.021f);
        // The 11 Hz warble rides on a centre that sinks from 1500 to 800 Hz over 1.4 seconds.
        Buffer shriek = Tone(1.4f, [](float t) { return 1500.0f + 400.0f * std::sin(kTwoPi * 11.0f * t) - 500.0f * t; }, Hold(1.4f, 0.05f, 0.6f), 1);
        Biquad band = Biquad::BandPass(1800.0f, 1.5f);
        // The filter remembers earlier samples, so one filter runs over the whole buffer in order.
        for (float& v : shriek) v = band(v);
        Echo(shriek, 0.27f, 0.3f, 3);
        e["sfx/chupacabra_announcement"] = Stereo(shriek, 0.019f);
        Buffer chitter;
        // The last tick ends at 1.64 seconds, inside the 2 second hiss mixed in next.
        for (int i = 0; i < 24; ++i) Mix(chitter, FilteredNoise(0.03f, 80 + i, Const(3000.0f), 3.0f, Decay(0.001f, 0.01f)), 0.8f, 0.07f * static_cast<float>(i));
        Mix(chitter, FilteredNoise(2.0f, 79, Const(7000.0f), 0.8f, Hold(2.0f, 0.6f, 0.8f)), 0.5f);
        Echo(chitter, 0.23f, 0.3f, 2);
        e["sfx/spider_announcement"] = Stereo(chitter, 0.02f);
    }
    // The final battle: everything bigger and lower.
    {
        mono("sfx/titan_attack_high", Whoosh(0.55f, 200.0f, 1200.0f, 100));
        Buffer dash = Whoosh(0.7f, 150.0f, 800.0f, 101);
        Mix(dash, Rumble(0.7f, 120.0f, 0.3f, 102), 0.8f);
        mono("sfx/titan_dash", dash);
        mono("sfx/titan_block", Clang(180.0f, 0.35f));
        Buffer titanHit = Thump(0.5f, 90.0f, 40.0f, 0.12f);
        Mix(titanHit, Clang(140.0f, 0.2f), 0.5f);
        mono("sfx/titan_got_hit", titanHit);
        Buffer land = Thump(1.2f, 70.0f, 30.0f, 0.3f);
        // High cutoff and almost no rise: a burst of debris on the impact, not a distant rumble.
        Mix(land, Rumble(1.2f, 2500.0f, 0.01f, 103), 0.7f);
        e["sfx/titan_lands_on_dragon"] = Stereo(land, 0.015f);
        Buffer stab = Clang(420.0f, 0.12f);
        Mix(stab, Voice(0.5f, Glide(160.0f, 90.0f, 0.5f), kAh, Hold(0.5f, 0.02f, 0.3f), 0.5f, 104), 0.6f, 0.05f);
        mono("sfx/titan_stabs_dragon", stab);
        Buffer titanDeath = Rumble(2.8f, 160.0f, 0.1f, 105);
        Mix(titanDeath, Voice(2.2f, Glide(110.0f, 55.0f, 2.2f), kOo, Hold(2.2f, 0.2f, 1.0f), 0.3f, 106), 0.6f);
        e["sfx/titan_death"] = Stereo(titanDeath, 0.02f);
        e["sfx/dragon_attack_high"] = Stereo(Roar(1.1f, 120.0f, 0.3f, 110), 0.013f);
        Buffer dragonDash = Roar(0.6f, 140.0f, 0.2f, 111);
        Mix(dragonDash, Whoosh(0.6f, 200.0f, 1500.0f, 112), 0.7f);
        mono("sfx/dragon_dash", dragonDash);
        mono("sfx/dragon_block", Clang(110.0f, 0.3f));
        mono("sfx/dragon_got_hit", Roar(0.7f, 210.0f, 0.4f, 113));
        // The exponent gives an even climb to the ear, from 150 Hz through about 520 at the middle
        // to 1800 at 3 seconds. A 30 Hz flutter moves the level between 0.2 and 1, and the short
        // release ends it abruptly.
        Buffer charge = Tone(3.0f, [](float t) { return 150.0f * std::pow(12.0f, t / 3.0f); }, [](float t) { return Window(t, 3.0f, 0.5f, 0.15f) * (0.6f + 0.4f * std::sin(kTwoPi * 30.0f * t)); }, 1);
        Biquad chargeFilter = Biquad::LowPass(3000.0f);
        for (float& v : charge) v = chargeFilter(v);
        e["sfx/dragon_charges_laser"] = Stereo(charge, 0.012f);
        // The pitch plunges from 2080 Hz to about 526 after half a second and 180 at the end; the
        // added 80 is the floor it approaches. The low-pass then rounds the square wave's hard
        // edges.
        Buffer zap = Tone(1.0f, [](float t) { return 2000.0f * std::exp(-3.0f * t) + 80.0f; }, Decay(0.002f, 0.3f), 2);
        Biquad zapFilter = Biquad::LowPass(5000.0f);
        for (float& v : zap) v = zapFilter(v) * 0.6f;
        Mix(zap, Rumble(1.0f, 1500.0f, 0.01f, 114), 0.5f);
        e["sfx/dragon_shoots_laser"] = Stereo(zap, 0.014f);
        Buffer dragonDeath = Roar(3.2f, 180.0f, 0.7f, 115);
        Mix(dragonDeath, Rumble(3.2f, 140.0f, 0.3f, 116), 0.6f);
        e["sfx/dragon_death"] = Stereo(dragonDeath, 0.02f);
    }
    // Building and the world.
    {
        Buffer hammer;
        // Slightly different pitches and seeds keep the three blows from sounding like copies.
        for (int i = 0; i < 3; ++i) Mix(hammer, Knock(340.0f + 20.0f * static_cast<float>(i), 0.04f, 120 + i), 0.8f, 0.32f * static_cast<float>(i));
        mono("sfx/construction", hammer);
        Buffer ship = Rumble(2.5f, 400.0f, 0.3f, 124);
        Mix(ship, Bell(2.0f, 660.0f, {1.0f, 2.76f, 5.4f}, 0.8f, 0.4f), 0.4f, 0.2f);
        Mix(ship, FilteredNoise(1.5f, 125, Const(900.0f), 0.6f, Hold(1.5f, 0.4f, 0.8f)), 0.6f, 0.6f);
        e["sfx/ship_leaves"] = Stereo(ship, 0.018f);
        Buffer gate = Rumble(2.6f, 220.0f, 0.1f, 126);
        Noise grind(127);
        Biquad grit = Biquad::BandPass(700.0f, 1.0f);
        // The grinding pulses six times a second between silence and full level, and its window
        // matches the 2.6 seconds of the rumble.
        for (std::size_t i = 0; i < gate.size(); ++i) gate[i] += 0.5f * grit(grind.White()) * Window(static_cast<float>(i) / kRate, 2.6f, 0.2f, 0.6f) * (0.5f + 0.5f * std::sin(kTwoPi * 6.0f * static_cast<float>(i) / kRate));
        // The gate comes to rest at 2.3 seconds, during the fade, and the thump extends the sound
        // to 2.9.
        Mix(gate, Thump(0.6f, 70.0f, 35.0f, 0.15f), 1.0f, 2.3f);
        e["sfx/temple_gate"] = Stereo(gate, 0.02f);
        Buffer rise = Rumble(3.2f, 120.0f, 0.6f, 128);
        for (int i = 0; i < 4; ++i) Mix(rise, Knock(180.0f + 40.0f * static_cast<float>(i), 0.03f, 130 + i), 0.4f, 0.6f + 0.6f * static_cast<float>(i));
        e["sfx/titan_rises"] = Stereo(rise, 0.02f);
        Buffer upgrade = Clang(520.0f, 0.25f);
        Mix(upgrade, Clang(540.0f, 0.25f), 1.0f, 0.45f);
        mono("sfx/titan_upgrade", upgrade);
        Buffer gods = Rumble(4.5f, 90.0f, 0.5f, 140);
        for (int v = 0; v < 5; ++v) {
            // Gives 110, 165, 247.5, 220 and 330 Hz: stacked fifths, with the lowest two repeated
            // an octave up for v of 3 and 4.
            const float p = 110.0f * std::pow(1.5f, static_cast<float>(v % 3)) * (v > 2 ? 2.0f : 1.0f);
            Mix(gods, Voice(4.0f, Const(p), kAh, Hold(4.0f, 1.8f, 1.5f), 0.05f, 141 + v), 0.25f, 0.3f);
        }
        e["sfx/gods_rise"] = Stereo(gods, 0.023f);
        e["sfx/birds"] = Stereo(Chirps(7, 3200.0f, 150), 0.007f);
        mono("sfx/sheep_bleat", Voice(0.7f, [](float t) { return 280.0f * (1.0f + 0.04f * std::sin(kTwoPi * 7.0f * t)); }, kEh, Hold(0.7f, 0.05f, 0.3f), 0.15f, 151));
    }
    return e;
}

}  // namespace audiotool
