#pragma once
// The village weather: showers of rain or snow that come and go on their own
// timer. A timed routine waits a gap of several minutes, then starts a
// shower: it tells everyone through OnRainStart (actors slow down, the water
// roughens, the clouds hurry, the fire shrinks, the trees sway harder),
// raises the fog, and ramps the particle layers up one step a second to the
// shower's peak, holds it, ramps down again and ends with OnRainStop. The
// ambience's "Rain" or "Snowstrom" layer follows the ramp.
//
// The events and the flag live in RainAnnouncements, below the actors, so a
// body can follow the weather without including the effects. Everything it
// drives is optional (a test runs the cycle without particles, fog or sound).
// Game time drives the cycle: pausing the game pauses the weather.

#include <cstdint>
#include <optional>

#include "engine/Scene/Component.h"
#include "game/Core/RainAnnouncements.h"
#include "game/Effects/EffectRandom.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class DayNightAudio;

class RainFX : public engine::Component, public RainAnnouncements {
public:
    enum class Stage { Gap, RampUp, Hold, RampDown };

    static RainFX* GetInstance() { return sInstance; }

    // Scene values.
    engine::ParticleSystem* rainFront = nullptr;
    engine::ParticleSystem* rainBack = nullptr;
    engine::ParticleSystem* snow = nullptr;
    float minGapBetweenRainShowers = 300.0f;  // seconds
    float maxGapBetweenRainShowers = 400.0f;
    float minRainDuration = 5.0f;  // seconds at full strength
    float maxRainDuration = 15.0f;
    float minEmissionRateFront = 50.0f;  // the range of a shower's peak rate
    float maxEmissionRateFront = 100.0f;
    float emissionRateBack = 40.0f;  // cap of the back rain layer
    DayNightAudio* mAudio = nullptr;
    engine::GameObject* fogPlanes = nullptr;
    float fogThickHeight = 0.0f;  // local y of the fog during a shower
    float fogThinHeight = -2.0f;  // and after it
    float fogSeconds = 50.0f;     // how long the fog takes to rise or sink
    // Particles a second that one step of the rate stands for, per layer:
    // the rates are the shower's strength, the particle counts its look.
    float particlesPerFrontRate = 1.0f;
    float particlesPerBackRate = 1.0f;
    float particlesPerSnowRate = 1.0f;

    bool showSnow = false;  // this shower is snow

    // The weather draws from a source of its own, never the game's.
    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The shower's state, for the console and the effects that follow it.
    Stage stage() const { return mStage; }
    float frontRate() const { return mFrontRate; }
    float backRate() const { return mBackRate; }
    float snowRate() const { return mSnowRate; }
    float peak() const { return mPeak; }
    // Game seconds until the next shower starts (0 while one is under way).
    float NextShowerIn() const;
    // 0 when the fog is down, 1 when it stands at its thick height.
    float FogThickness() const;

    // A test shortcut: ends the gap now and starts a shower (of snow when
    // asked, else as chance has it). False while a shower is under way or
    // one was asked for already.
    bool StartShowerNow(std::optional<bool> snowInstead = std::nullopt);
    // A test shortcut: ends the hold now; atOnce also skips the ramp down.
    // False when no shower is under way.
    bool StopShowerNow(bool atOnce);

private:
    engine::Routine Cycle();
    void BeginWait(double seconds);
    bool WaitIsOver() const;
    void BeginShower();
    void EndShower();
    void SetRates(float i, bool goingUp);
    void MoveFog(float toY);

    static inline RainFX* sInstance = nullptr;
    EffectRandom mRandom;
    Stage mStage = Stage::Gap;
    float mFrontRate = 0.0f;
    float mBackRate = 0.0f;
    float mSnowRate = 0.0f;
    float mPeak = 0.0f;
    double mUntil = 0.0;          // game time at which the current wait ends
    bool mCut = false;            // a shortcut ended the current wait
    bool mHurry = false;          // skip the ramp down
    std::optional<bool> mForcedSnow;
    bool mStartAsked = false;     // a shortcut's shower begins with the next frame
    std::uint64_t mFogTween = 0;
};

}  // namespace game
