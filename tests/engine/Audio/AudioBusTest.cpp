/*
 * Plays events from a small set of JSON definitions through an AudioSystem and checks the volume
 * each instance ends up with once bus mutes, parameter curves and distance have been applied. The
 * bus tests share a fixture that opens a MixerBackend and leaves mAudio null when that fails, so
 * each of them asserts mAudio before using it. The last test builds its own system on a
 * SilentBackend and steps it by explicit seconds to see voices end, be freed or be displaced by
 * newer ones.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/MixerBackend.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Core/Log.h"

namespace {

// The expected volumes below come from these numbers: the click's 0.5, Growl's curve from 0.2 at
// Anger 0 to 1.0 at Anger 10, and its distance range from 2 to 12. Nesting follows the path, so
// bus:/Music/Menu lies inside bus:/Music.
engine::AudioDefinitions TestDefinitions() {
    return engine::AudioDefinitions::FromJson(nlohmann::json::parse(R"({
        "buses": ["bus:/Music", "bus:/Music/Menu", "bus:/UI", "bus:/Monster"],
        "events": {
            "event:/Music/Theme": {"bus": "bus:/Music", "sound": "synth:tune", "loop": true},
            "event:/Music/MenuTheme": {"bus": "bus:/Music/Menu", "sound": "synth:tune", "loop": true},
            "event:/UI/Click": {"bus": "bus:/UI", "sound": "synth:click", "volume": 0.5, "maxVoices": 3},
            "event:/Monster/Growl": {"bus": "bus:/Monster", "sound": "synth:tune", "loop": true,
                                     "spatial": {"min": 2, "max": 12},
                                     "parameters": {"Anger": {"min": 0, "max": 10, "default": 0,
                                                              "volume": [[0, 0.2], [10, 1.0]]}}}
        }})"));
}

// The mixer on an audio device, on SDL's dummy audio driver (the tests' environment).
class AudioBusTest : public ::testing::Test {
protected:
    // A failed open is recorded with EXPECT, because the ASSERT macros return from the function
    // and cannot be used in a constructor.
    AudioBusTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        std::string error;
        auto backend = engine::MixerBackend::Open(error);
        EXPECT_TRUE(backend) << error;
        if (!backend) return;
        mAudio = std::make_unique<engine::AudioSystem>(std::move(backend), TestDefinitions());
        // With the listener at the origin, an event's coordinate along x is also its distance.
        mAudio->SetListenerPosition({});
    }
    ~AudioBusTest() override {
        // The system goes first, so whatever its teardown logs still meets the silent level.
        mAudio.reset();
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }
    engine::EventInstance Play(const std::string& path) {
        engine::EventInstance instance = mAudio->CreateInstance(path);
        instance.Start();
        return instance;
    }
    std::unique_ptr<engine::AudioSystem> mAudio;
};

TEST_F(AudioBusTest, TheClickPlaysThroughTheMixer) {
    ASSERT_TRUE(mAudio);
    EXPECT_FALSE(mAudio->silent());
    engine::EventInstance click = Play("event:/UI/Click");
    EXPECT_TRUE(click.isPlaying());
    // The cast holds because the fixture handed the system a MixerBackend; on another backend it
    // would be undefined behaviour.
    EXPECT_EQ(static_cast<engine::MixerBackend&>(mAudio->backend()).voiceCount(), 1);
    EXPECT_NEAR(click.playingVolume(), 0.5f, 0.01f);
}

TEST_F(AudioBusTest, MutingABusSilencesOnlyItsOwnEvents) {
    ASSERT_TRUE(mAudio);
    engine::EventInstance music = Play("event:/Music/Theme");
    engine::EventInstance menu = Play("event:/Music/MenuTheme");
    engine::EventInstance click = Play("event:/UI/Click");
    engine::AudioBus* musicBus = mAudio->GetBus("bus:/Music");
    ASSERT_NE(musicBus, nullptr);

    musicBus->SetMute(true);
    // The volumes are read after an Update of zero seconds, so the mute is checked with no game
    // time added.
    mAudio->Update(0.0f);
    EXPECT_EQ(music.playingVolume(), 0.0f);
    EXPECT_EQ(menu.playingVolume(), 0.0f) << "a bus inside a muted bus is muted too";
    EXPECT_NEAR(click.playingVolume(), 0.5f, 0.01f) << "other buses play on";
    EXPECT_TRUE(music.isPlaying()) << "muted, not stopped";

    musicBus->SetMute(false);
    // The mute now sits on the inner bus. It does not spread upwards, so the theme returns to 1.0
    // while the menu theme stays at 0.
    mAudio->GetBus("bus:/Music/Menu")->SetMute(true);
    mAudio->Update(0.0f);
    EXPECT_NEAR(music.playingVolume(), 1.0f, 0.01f);
    EXPECT_EQ(menu.playingVolume(), 0.0f);

    // Muting the master silences everything.
    mAudio->GetBus("bus:/")->SetMute(true);
    mAudio->Update(0.0f);
    EXPECT_EQ(click.playingVolume(), 0.0f);
    // An undefined path gives null and not a new bus, so a caller must check before muting.
    EXPECT_EQ(mAudio->GetBus("bus:/Nowhere"), nullptr);
}

TEST_F(AudioBusTest, ParametersAndDistanceShapeTheVolume) {
    ASSERT_TRUE(mAudio);
    engine::EventInstance growl = Play("event:/Monster/Growl");
    EXPECT_NEAR(growl.playingVolume(), 0.2f, 0.01f);  // Anger 0, within min distance
    // No Update is needed here: parameter and position changes show in playingVolume at once.
    growl.SetParameter("Anger", 25.0f);               // clamped to the range's top
    EXPECT_FLOAT_EQ(growl.GetParameter("Anger"), 10.0f);
    EXPECT_NEAR(growl.playingVolume(), 1.0f, 0.01f);
    // At distance 7 the falloff is (12 - 7) / (12 - 2) = 0.5, multiplied by the curve's 1.0 at
    // Anger 10.
    growl.Set3DPosition({7.0f, 0.0f, 0.0f});          // halfway between 2 and 12
    EXPECT_NEAR(growl.playingVolume(), 0.5f, 0.02f);
    growl.Set3DPosition({-20.0f, 0.0f, 0.0f});        // beyond max distance
    EXPECT_EQ(growl.playingVolume(), 0.0f);
    growl.Stop();
    EXPECT_FALSE(growl.isPlaying());
}

TEST(AudioSilentTest, OneShotsEndAndAreFreedAndUnknownEventsAreHarmless) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    engine::AudioSystem audio(std::make_unique<engine::SilentBackend>(), TestDefinitions());
    audio.PlayOneShot("event:/UI/Click", {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(audio.instanceCount(), 1u);
    // The click outlasts a hundredth of a second but not a further whole second, which separates a
    // sounding one-shot from a finished one.
    audio.Update(0.01f);
    EXPECT_EQ(audio.instanceCount(), 1u) << "still sounding";
    audio.Update(1.0f);
    EXPECT_EQ(audio.instanceCount(), 0u) << "released and ended: freed";

    // Beyond its voice limit an event's newest instance takes the oldest's place.
    std::vector<engine::EventInstance> clicks;
    // With maxVoices 3, the fourth start displaces clicks[0] and the fifth clicks[1], which leaves
    // 2, 3 and 4 sounding.
    for (int i = 0; i < 5; ++i) {
        clicks.push_back(audio.CreateInstance("event:/UI/Click"));
        clicks.back().Start();
    }
    EXPECT_EQ(audio.soundingCounts().at("event:/UI/Click"), 3);
    EXPECT_FALSE(clicks[0].isPlaying());
    EXPECT_FALSE(clicks[1].isPlaying());
    EXPECT_TRUE(clicks[4].isPlaying());

    // An unknown event gives an invalid instance whose calls do nothing, so a misspelt path costs
    // a sound and not a crash.
    engine::EventInstance nothing = audio.CreateInstance("event:/Nope");
    EXPECT_FALSE(nothing.isValid());
    nothing.Start();
    nothing.SetParameter("x", 1.0f);
    EXPECT_FALSE(nothing.isPlaying());
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

}  // namespace
