// The weather's cycle: showers that come after a gap, ramp up a step a
// second, hold, ramp down and end, announcing both ends; what the actors
// and the water do about it; and the console's shortcuts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/Core/Time.h"
#include "engine/Particles/ParticleSystem.h"
#include "game/Characters/ActorTestScene.h"
#include "game/Effects/EffectsQuality.h"
#include "game/Effects/RainFX.h"
#include "game/Effects/WaterMirror.h"
#include "game/Effects/WaterRainEffect.h"

namespace game {
namespace {

struct Announcement {
    bool start;
    double at;
    bool raining;  // the flag as the event was raised
};

class WeatherTest : public enginetest::EngineTest {
protected:
    WeatherTest() {
        mStart = RainFX::OnRainStart.Subscribe([this] { heard.push_back({true, engine::Time::time(), RainFX::GetIsRaining()}); });
        mStop = RainFX::OnRainStop.Subscribe([this] { heard.push_back({false, engine::Time::time(), RainFX::GetIsRaining()}); });
    }

    // A quick weather: gaps of 4..6 s, holds of 1..2 s, peaks of 3..5.
    RainFX& MakeWeather() {
        engine::GameObject& object = scene().CreateObject("RainFX");
        auto& rain = object.AddComponent<RainFX>();
        rain.minGapBetweenRainShowers = 4.0f;
        rain.maxGapBetweenRainShowers = 6.0f;
        rain.minRainDuration = 1.0f;
        rain.maxRainDuration = 2.0f;
        rain.minEmissionRateFront = 3.0f;
        rain.maxEmissionRateFront = 5.0f;
        rain.emissionRateBack = 2.0f;
        for (engine::ParticleSystem** layer : {&rain.rainFront, &rain.rainBack, &rain.snow}) {
            *layer = &scene().CreateObject("Layer", &object).AddComponent<engine::ParticleSystem>();
            (*layer)->playOnStart = false;
        }
        return rain;
    }

    std::vector<Announcement> heard;
    engine::Subscription mStart;
    engine::Subscription mStop;
};

// Over several seeds: the events alternate, start first; the gaps between
// showers and the holds stay in their ranges; a shower lasts its two ramps
// (a step a second up to the peak and back down through zero) plus its
// hold; the rates never pass the peak, the back layer never its cap, and
// the layers are shown only for the kind of shower under way.
TEST_F(WeatherTest, ShowersComeAndGoWithinTheirRangesAndInOrder) {
    for (std::uint64_t seed : {1u, 2u, 3u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        heard.clear();
        RainFX& rain = MakeWeather();
        rain.Seed(seed);
        Frames(1);
        const double began = engine::Time::time();
        float highestFront = 0.0f, highestBack = 0.0f;
        bool wrongLayer = false;
        std::vector<float> peaks;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frames(1);
            highestFront = std::max({highestFront, rain.frontRate(), rain.snowRate()});
            highestBack = std::max(highestBack, rain.backRate());
            if (rain.stage() == RainFX::Stage::Hold && (peaks.empty() || heard.size() > 2 * peaks.size() - 1)) {
                peaks.push_back(rain.peak());
            }
            if (RainFX::GetIsRaining()) {
                const bool snowShown = rain.snow->gameObject().activeSelf();
                const bool rainShown = rain.rainFront->gameObject().activeSelf() && rain.rainBack->gameObject().activeSelf();
                wrongLayer |= rain.showSnow ? (!snowShown || rainShown) : (snowShown || !rainShown);
            }
        }
        ASSERT_GE(heard.size(), 4u);
        double previousStop = began;
        for (std::size_t i = 0; i + 1 < heard.size(); i += 2) {
            ASSERT_TRUE(heard[i].start);
            ASSERT_FALSE(heard[i + 1].start);
            EXPECT_TRUE(heard[i].raining);
            EXPECT_FALSE(heard[i + 1].raining);
            const double gap = heard[i].at - previousStop;
            EXPECT_GE(gap, 4.0 - 0.05);
            EXPECT_LE(gap, 6.0 + 0.05);
            ASSERT_LT(i / 2, peaks.size());
            const float peak = peaks[i / 2];
            EXPECT_GE(peak, 3.0f);
            EXPECT_LE(peak, 5.0f);
            const double ramps = std::ceil(peak) + (std::floor(peak) + 1.0);
            const double hold = heard[i + 1].at - heard[i].at - ramps;
            EXPECT_GE(hold, 1.0 - 0.1);
            EXPECT_LE(hold, 2.0 + 0.1);
            previousStop = heard[i + 1].at;
        }
        EXPECT_LE(highestFront, 5.0f);
        EXPECT_GE(highestFront, 2.0f);
        EXPECT_LE(highestBack, 2.0f);
        EXPECT_FALSE(wrongLayer);
        rain.gameObject().Destroy();
        Frames(1);
        EXPECT_FALSE(RainFX::GetIsRaining());
    }
}

// A peak of zero goes straight to the hold; the one step down sets a level
// of zero (not a division by the peak) and the shower still ends.
TEST_F(WeatherTest, AShowerWithoutAPeakHoldsAndEnds) {
    RainFX& rain = MakeWeather();
    rain.minEmissionRateFront = rain.maxEmissionRateFront = 0.0f;
    Frames(1);
    ASSERT_TRUE(rain.StartShowerNow(false));
    Frames(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(rain.stage(), RainFX::Stage::Hold);
    Frames(60 * 4);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[1].start);
    EXPECT_EQ(rain.frontRate(), 0.0f);
}

// The shortcuts: start ends the gap at once and picks the kind asked for;
// a second start is refused; stop ends the hold, at_once the whole shower.
TEST_F(WeatherTest, TheShortcutsStartAndStopAShower) {
    RainFX& rain = MakeWeather();
    rain.minGapBetweenRainShowers = rain.maxGapBetweenRainShowers = 300.0f;
    rain.minRainDuration = rain.maxRainDuration = 100.0f;
    // Asked for before the weather's first frame, a shower still comes at once.
    ASSERT_TRUE(rain.StartShowerNow(false));
    Frames(2);
    ASSERT_TRUE(RainFX::GetIsRaining());
    ASSERT_TRUE(rain.StopShowerNow(true));
    Frames(2);
    ASSERT_FALSE(RainFX::GetIsRaining());
    heard.clear();
    EXPECT_GT(rain.NextShowerIn(), 290.0f);
    EXPECT_FALSE(rain.StopShowerNow(false));
    ASSERT_TRUE(rain.StartShowerNow(true));
    EXPECT_FALSE(rain.StartShowerNow(false));  // asked for already: the first one's kind holds
    Frames(2);
    EXPECT_TRUE(RainFX::GetIsRaining());
    EXPECT_TRUE(rain.showSnow);
    EXPECT_FALSE(rain.StartShowerNow(false));
    Frames(60 * 7);
    EXPECT_EQ(rain.stage(), RainFX::Stage::Hold);
    ASSERT_TRUE(rain.StopShowerNow(false));
    Frames(2);
    EXPECT_EQ(rain.stage(), RainFX::Stage::RampDown);
    EXPECT_TRUE(RainFX::GetIsRaining());
    ASSERT_TRUE(rain.StopShowerNow(true));
    Frames(2);
    EXPECT_FALSE(RainFX::GetIsRaining());
    EXPECT_EQ(rain.stage(), RainFX::Stage::Gap);
    ASSERT_EQ(heard.size(), 2u);

    ASSERT_TRUE(rain.StartShowerNow(false));
    Frames(2);
    EXPECT_FALSE(rain.showSnow);
    EXPECT_TRUE(rain.rainFront->gameObject().activeSelf());
    EXPECT_FALSE(rain.snow->gameObject().activeSelf());
}

// The water roughens over a few seconds of a shower and calms after it.
TEST_F(WeatherTest, TheWaterRoughensDuringAShower) {
    RainFX& rain = MakeWeather();
    rain.minGapBetweenRainShowers = rain.maxGapBetweenRainShowers = 300.0f;
    auto& mirror = scene().CreateObject("Water").AddComponent<WaterMirror>();
    auto& effect = scene().CreateObject("WaterRainEffect").AddComponent<WaterRainEffect>();
    effect.water = &mirror;
    Frames(60);
    EXPECT_NEAR(mirror.distortion, 0.02f, 1e-4f);
    rain.StartShowerNow();
    Frames(60 * 5);
    EXPECT_NEAR(mirror.distortion, 0.12f, 0.005f);
    rain.StopShowerNow(true);
    Frames(60 * 5);
    EXPECT_NEAR(mirror.distortion, 0.02f, 0.005f);
}

// A villager in the village when a real shower begins walks at half speed
// until it ends, and one who arrives during the shower starts slow.
class WeatherActorTest : public actortest::ActorTest {};

TEST_F(WeatherActorTest, VillagersSlowDownForTheShowerAndPickUpAfter) {
    AI& villager = CreateVillager(scene(), {0.0f, 0.0f, 0.0f});
    Character& body = *villager.mCharacter;
    auto& rain = scene().CreateObject("RainFX").AddComponent<RainFX>();
    rain.minGapBetweenRainShowers = rain.maxGapBetweenRainShowers = 2.0f;
    rain.minRainDuration = rain.maxRainDuration = 2.0f;
    rain.minEmissionRateFront = rain.maxEmissionRateFront = 2.0f;
    Frames(1);
    const float walk = body.walkSpeed, run = body.runSpeed;
    EXPECT_FALSE(body.GetWalkSlow());
    Frames(60 * 2 + 5);
    ASSERT_TRUE(RainFX::GetIsRaining());
    EXPECT_TRUE(body.GetWalkSlow());
    EXPECT_FLOAT_EQ(body.walkSpeed, walk / 2.0f);
    EXPECT_FLOAT_EQ(body.runSpeed, run / 2.0f);
    AI& latecomer = CreateVillager(scene(), {1.0f, 0.0f, 0.0f});
    latecomer.mCharacter->SetStats(Traits::Honest);  // as its manager does on arrival
    Frames(1);
    EXPECT_TRUE(latecomer.mCharacter->GetWalkSlow());
    Frames(60 * 7);
    ASSERT_FALSE(RainFX::GetIsRaining());
    EXPECT_FALSE(body.GetWalkSlow());
    EXPECT_FLOAT_EQ(body.walkSpeed, walk);
    EXPECT_FLOAT_EQ(body.runSpeed, run);
    EXPECT_FALSE(latecomer.mCharacter->GetWalkSlow());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Frames over budget for four seconds running turn the effects down, once;
// a frame within budget starts the count again, and a long stall of the
// whole program does not count. At the low level a shower leaves its back
// layer out and emits half the particles.
TEST_F(WeatherTest, SlowFramesTurnTheEffectsDown) {
    EffectsQuality::SetLevel(EffectsQuality::Level::High);
    auto& quality = scene().CreateObject("Quality").AddComponent<EffectsQuality>();
    const float budget = 1.25f / 30.0f;
    for (int i = 0; i < 60; ++i) quality.Measure(0.05f, budget);  // three seconds slow
    quality.Measure(0.02f, budget);
    EXPECT_FLOAT_EQ(quality.overBudgetFor(), 0.0f);
    quality.Measure(2.0f, budget);  // a stall
    for (int i = 0; i < 70; ++i) quality.Measure(0.05f, budget);
    EXPECT_FALSE(EffectsQuality::low());
    for (int i = 0; i < 15; ++i) quality.Measure(0.05f, budget);
    EXPECT_TRUE(EffectsQuality::low());

    RainFX& rain = MakeWeather();
    rain.particlesPerFrontRate = 10.0f;
    rain.minEmissionRateFront = rain.maxEmissionRateFront = 4.0f;
    Frames(1);
    ASSERT_TRUE(rain.StartShowerNow(false));
    Frames(60 * 4);
    EXPECT_TRUE(rain.rainFront->gameObject().activeSelf());
    EXPECT_FALSE(rain.rainBack->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rain.rainFront->emissionRate, rain.frontRate() * 10.0f * 0.5f);
    EffectsQuality::SetLevel(EffectsQuality::Level::High);
}

// The player's choice: High never turns down however slow the frames, Low
// is down from the start, and choosing Auto again after a drop starts from
// the high level and needs the whole four seconds again.
TEST_F(WeatherTest, ThePlayersEffectsChoiceRulesTheWatch) {
    auto& quality = scene().CreateObject("Quality").AddComponent<EffectsQuality>();
    const float budget = 1.25f / 30.0f;
    auto slow = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) quality.Measure(0.05f, budget);
    };
    EffectsQuality::SetChoice(EffectsQuality::Choice::High);
    slow(10.0f);
    EXPECT_FALSE(EffectsQuality::low());
    EffectsQuality::SetChoice(EffectsQuality::Choice::Low);
    EXPECT_TRUE(EffectsQuality::low());
    EffectsQuality::SetChoice(EffectsQuality::Choice::Auto);
    EXPECT_FALSE(EffectsQuality::low());
    slow(4.5f);
    EXPECT_TRUE(EffectsQuality::low());
    EffectsQuality::SetChoice(EffectsQuality::Choice::Auto);
    EXPECT_FALSE(EffectsQuality::low()) << "Auto chosen again watches from the high level";
    slow(3.0f);
    EXPECT_FALSE(EffectsQuality::low()) << "and counts its four seconds afresh";
    slow(1.5f);
    EXPECT_TRUE(EffectsQuality::low());
    EffectsQuality::SetChoice(EffectsQuality::Choice::Auto);
}

}  // namespace
}  // namespace game
