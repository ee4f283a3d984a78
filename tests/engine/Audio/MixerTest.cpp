// The mixer's sum: pan, glides, the fade of a stopped voice, the low-pass
// and the limiter; and how a sectioned event cross-fades between sections.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/Mixer.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Core/Log.h"

namespace {

// A stereo sine at the given frequency and level, long enough to loop.
std::shared_ptr<const engine::Sound> Sine(float frequency, float level, float seconds = 1.0f) {
    // Each value is pushed twice, left then right, so samples holds two entries per frame. At the
    // default one second, a whole-number frequency fits whole cycles, and a looping voice joins up
    // without a jump.
    auto sound = std::make_shared<engine::Sound>();
    const int frames = static_cast<int>(seconds * engine::Sound::kRate);
    for (int i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(
            std::lround(level * 32767.0f * std::sin(2.0f * std::numbers::pi_v<float> * frequency * i / engine::Sound::kRate)));
        sound->samples.push_back(v);
        sound->samples.push_back(v);
    }
    return sound;
}

// Interleaved stereo output. Peak takes channel 0 for left and 1 for right, and its from and to
// count frames, not samples; a negative to means the end of the block. Dividing by 32768 maps the
// lowest 16-bit value to exactly 1.0.
struct Block {
    std::vector<std::int16_t> samples;
    float Peak(int channel, int from = 0, int to = -1) const {
        const int frames = static_cast<int>(samples.size() / 2);
        float peak = 0.0f;
        for (int i = from; i < (to < 0 ? frames : to); ++i) peak = std::max(peak, std::abs(samples[2 * i + channel] / 32768.0f));
        return peak;
    }
};

// Each call moves the mixer on by that many frames, so consecutive blocks are consecutive
// stretches of the same sound. The tests rely on this to look at the block during a change and
// then the one after it.
Block Mix(engine::Mixer& mixer, int frames = 512) {
    Block block{std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2)};
    mixer.Mix(block.samples.data(), frames);
    return block;
}

TEST(MixerTest, PanGlidesStopsFadeAndTheSumNeverClips) {
    engine::Mixer mixer;
    const int voice = mixer.Play(Sine(441.0f, 0.5f), true, 1.0f, 0.0f);
    Block centre = Mix(mixer);
    EXPECT_NEAR(centre.Peak(0), 0.5f, 0.01f) << "the centre plays both sides at full level";
    EXPECT_NEAR(centre.Peak(1), 0.5f, 0.01f);

    mixer.Set(voice, 1.0f, -1.0f);
    Block gliding = Mix(mixer);
    EXPECT_GT(gliding.Peak(1, 0, 50), 0.4f) << "a change glides over the block, no jump";
    // A straight glide from 1 to 0 over 512 frames leaves at most 50/512 of the level in the last
    // 50, about 0.05 for a 0.5 sine, which is under the bound.
    EXPECT_LT(gliding.Peak(1, 462, 512), 0.06f);
    Block left = Mix(mixer);
    EXPECT_NEAR(left.Peak(0), 0.5f, 0.01f);
    EXPECT_EQ(left.Peak(1), 0.0f);

    // The voice stops counting as playing at once, though its sound lasts one more block. The
    // voice count is therefore read after the fade has been mixed.
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    Block fading = Mix(mixer);
    EXPECT_GT(fading.Peak(0, 0, 50), 0.4f) << "a stopped voice fades out instead of cutting";
    EXPECT_LT(fading.Peak(0, 462, 512), 0.06f);
    EXPECT_EQ(Mix(mixer).Peak(0), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0);

    // Forty loud voices in phase: bent below full scale, never wrapped round.
    auto loud = Sine(441.0f, 0.9f);
    // Unlimited, the sum would reach 40 * 0.9 = 36 times full scale. The voices start in the same
    // block, so they stay in phase and the source sine can serve as the reference for the sign.
    for (int i = 0; i < 40; ++i) mixer.Play(loud, false, 1.0f, 0.0f);
    Block crowd = Mix(mixer);
    EXPECT_GT(crowd.Peak(0), engine::Mixer::kKnee);
    EXPECT_LE(crowd.Peak(0), 1.0f);
    for (std::size_t i = 0; i < crowd.samples.size() / 2; ++i) {
        const float reference = loud->samples[2 * i] / 32768.0f;
        // Near a zero crossing the sign says little, so those frames are skipped. From 0.05 up the
        // raw sum is already 40 * 0.05 = 2, beyond full scale, so a wrong sign can be told apart.
        if (std::abs(reference) < 0.05f) continue;
        ASSERT_GT(crowd.samples[2 * i] * reference, 0.0f) << "frame " << i << " wrapped round to the other sign";
    }
}

TEST(MixerTest, TheLowPassMufflesHighNotesAndLeavesLowOnes) {
    struct Row {
        float frequency, amount, minPeak, maxPeak;
    };
    // Amount 0 leaves 5000 Hz near its 0.5, and 0.6 cuts it to a tenth or less while 100 Hz keeps
    // most of its level. At 1.0 even 100 Hz is weakened, but it must stay audible.
    const Row rows[] = {
        {5000, 0.0f, 0.45f, 0.51f}, {5000, 0.6f, 0.0f, 0.05f}, {100, 0.6f, 0.4f, 0.51f}, {100, 1.0f, 0.1f, 0.4f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frequency);
        SCOPED_TRACE(row.amount);
        engine::Mixer mixer;
        const int voice = mixer.Play(Sine(row.frequency, 0.5f), true, 1.0f, 0.0f);
        mixer.SetFilter(voice, row.amount);
        for (int i = 0; i < 8; ++i) Mix(mixer);  // past the glide and the filter's settling
        // The longer block gives the slow 100 Hz wave room for whole cycles, so its true peak is
        // measured.
        const float peak = Mix(mixer, 4096).Peak(0);
        EXPECT_GE(peak, row.minPeak);
        EXPECT_LE(peak, row.maxPeak);
    }
}

TEST(SectionsTest, TheValuePicksOneSectionAndMovingOnCrossFades) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    engine::AudioSystem audio(std::make_unique<engine::SilentBackend>(), engine::AudioDefinitions::FromJson(nlohmann::json::parse(R"({
        "buses": ["bus:/Music"],
        "events": {"event:/Music/Test": {"bus": "bus:/Music", "sectionParameter": "T",
            "parameters": {"T": {"min": 0, "max": 100}},
            "sections": [{"name": "calm", "from": 0, "to": 10, "sound": "synth:tune"},
                         {"name": "fight", "from": 20, "to": 30, "sound": "synth:tune", "fade": 2},
                         {"name": "sting", "from": 40, "to": 40, "sound": "synth:click", "loop": false, "fade": 0}]}}})")));
    // T has no default in the definition and starts inside calm's range of 0 to 10.
    engine::EventInstance music = audio.CreateInstance("event:/Music/Test");
    music.Start();
    EXPECT_EQ(audio.SectionOf(music), "calm");
    EXPECT_FALSE(audio.Fading(music));

    music.SetParameter("T", 25.0f);
    // SectionOf names the new section as soon as the fade begins, while the old one is still
    // heard. The next step brings the total to 2.1 seconds, past fight's fade of 2.
    audio.Update(1.0f);
    EXPECT_EQ(audio.SectionOf(music), "fight");
    EXPECT_TRUE(audio.Fading(music)) << "halfway through the two-second cross-fade";
    audio.Update(1.1f);
    EXPECT_FALSE(audio.Fading(music));
    EXPECT_EQ(audio.soundingCounts().at("event:/Music/Test"), 1) << "the old section has gone";

    music.SetParameter("T", 15.0f);  // between sections: silence
    // The step outlasts the fade, so fight has fallen silent. An event with nothing sounding has
    // no entry in soundingCounts, hence contains and not at, which would throw.
    audio.Update(2.1f);
    EXPECT_EQ(audio.SectionOf(music), "");
    EXPECT_FALSE(audio.soundingCounts().contains("event:/Music/Test"));
    EXPECT_TRUE(music.isPlaying()) << "the soundtrack itself plays on, silently";

    // The section runs from 40 to 40, so a range includes its ends. The click ends within the ten
    // short steps, yet the section stays selected and does not start again while T rests there.
    music.SetParameter("T", 40.0f);  // a sting plays once, then holds silent
    audio.Update(0.01f);
    EXPECT_EQ(audio.soundingCounts().at("event:/Music/Test"), 1);
    for (int i = 0; i < 10; ++i) audio.Update(0.01f);
    EXPECT_FALSE(audio.soundingCounts().contains("event:/Music/Test"));
    EXPECT_EQ(audio.SectionOf(music), "sting");
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

}  // namespace
