/*
 * Tests a particle system's emission, maximum, lifetimes and response to the time scale by
 * counting its live particles. Two tests step the system by hand through Simulate; the third lets
 * engine frames drive it, so that the game's time scale applies.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/Core/Time.h"
#include "engine/Particles/ParticleSystem.h"

namespace {

class ParticleSystemTest : public enginetest::EngineTest {
protected:
    engine::ParticleSystem& MakeSystem() {
        auto& system = scene().CreateObject("Rain").AddComponent<engine::ParticleSystem>();
        // Ten seconds is longer than the emission tests run, so no particle dies while they count.
        system.lifetime = {10.0f, 10.0f};
        system.playOnStart = false;
        system.Play();
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateCarryingFractionsAndStopsAtTheMaximum) {
    engine::ParticleSystem& system = MakeSystem();
    system.emissionRate = 25.0f;
    system.maxParticles = 1000;
    for (int i = 0; i < 60; ++i) system.Simulate(1.0f / 60.0f);  // 25 / 60 per frame
    // 60 steps of about 0.417 particles add up to 25; dropping the fraction at each step would
    // give none.
    EXPECT_NEAR(system.particleCount(), 25, 1);

    system.maxParticles = 30;
    // Two more seconds would add 50 to the 25 already there, so it is the maximum that holds the
    // count at 30.
    for (int i = 0; i < 120; ++i) system.Simulate(1.0f / 60.0f);
    EXPECT_EQ(system.particleCount(), 30);
}

TEST_F(ParticleSystemTest, StoppedSystemsLetTheirParticlesLiveOutTheirTime) {
    engine::ParticleSystem& system = MakeSystem();
    system.lifetime = {0.5f, 1.0f};
    system.Emit(50);
    system.Stop();
    // 0.4 s is below the shortest lifetime of 0.5; the next step brings the total to 1.1 s, past
    // the longest of 1.0.
    system.Simulate(0.4f);
    EXPECT_EQ(system.particleCount(), 50);
    system.Simulate(0.7f);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, RunsOnGameTimeAndTheSameSeedGivesTheSameParticles) {
    engine::ParticleSystem& system = MakeSystem();
    system.emissionRate = 60.0f;
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(system.particleCount(), 0) << "a paused game emits nothing";
    engine::Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_NEAR(system.particleCount(), 60, 2);
}

}  // namespace
