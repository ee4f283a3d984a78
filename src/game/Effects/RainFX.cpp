/*
 * Runs the village's showers as one endless routine, Cycle: gap, ramp up, hold, ramp down and
 * round again. Every wait is an end time set by BeginWait and polled by WaitIsOver, so
 * StartShowerNow and StopShowerNow only set flags and leave the work to the routine. SetRates
 * turns the ramp's counter into particle rates and sound volume, while the fog moves by a tween of
 * its own. BeginShower and EndShower set the shared rain flag just before they raise its events.
 */
#include "game/Effects/RainFX.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "game/Audio/DayNightAudio.h"
#include "game/Effects/EffectsQuality.h"

namespace game {
namespace {

// Accepts a missing system. Hiding also clears the particles still in flight, so a layer shown
// again starts empty.
void Show(engine::ParticleSystem* system, bool shown, float rate) {
    if (system == nullptr) return;
    system->emissionRate = rate;
    if (shown) {
        system->gameObject().SetActive(true);
        system->Play();
    } else {
        system->Stop();
        system->Clear();
        system->gameObject().SetActive(false);
    }
}

}  // namespace

void RainFX::Awake() { sInstance = this; }

void RainFX::Start() {
    isRaining = false;
    Show(rainFront, false, 0.0f);
    Show(rainBack, false, 0.0f);
    Show(snow, false, 0.0f);
    StartRoutine(Cycle());
}

void RainFX::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
    // The flag outlives the scene; the next village starts dry.
    isRaining = false;
    if (mFogTween != 0) engine::TweenManager::Get().Kill({mFogTween});
}

void RainFX::BeginWait(double seconds) {
    mUntil = engine::Time::time() + seconds;
    mCut = false;
}

bool RainFX::WaitIsOver() const { return mCut || engine::Time::time() >= mUntil; }

float RainFX::NextShowerIn() const {
    if (mStage != Stage::Gap) return 0.0f;
    return static_cast<float>(std::max(0.0, mUntil - engine::Time::time()));
}

// With the fog at y = -0.5 between -2 and 0 the result is 1.5 / 2 = 0.75. Without planes, or with
// equal heights that would divide by zero, the rain flag answers instead.
float RainFX::FogThickness() const {
    if (fogPlanes == nullptr || fogThickHeight == fogThinHeight) return isRaining ? 1.0f : 0.0f;
    const float y = fogPlanes->transform().localPosition.y;
    return std::clamp((y - fogThinHeight) / (fogThickHeight - fogThinHeight), 0.0f, 1.0f);
}

engine::Routine RainFX::Cycle() {
    for (;;) {
        mStage = Stage::Gap;
        isRaining = false;
        const float gap = mRandom.Range(minGapBetweenRainShowers, maxGapBetweenRainShowers);
        engine::Log::Debug("The next shower comes in ", gap, " s");
        BeginWait(gap);
        mCut = mStartAsked;  // a shortcut asked before the weather's first frame
        co_await engine::WaitUntil{[this] { return WaitIsOver(); }};

        BeginShower();
        mStage = Stage::RampUp;
        // One step a second: a peak of 72.5 gives the steps 0 to 72. mPeak is read anew each time,
        // so StopShowerNow can end the ramp by lowering it.
        for (float i = 0.0f; i < mPeak; i += 1.0f) {
            SetRates(i, true);
            BeginWait(1.0);
            co_await engine::WaitUntil{[this] { return WaitIsOver() || mHurry; }};
            if (mHurry) break;
        }

        mStage = Stage::Hold;
        if (!mHurry) {
            BeginWait(mRandom.Range(minRainDuration, maxRainDuration));
            co_await engine::WaitUntil{[this] { return WaitIsOver(); }};
        }

        mStage = Stage::RampDown;
        MoveFog(fogThinHeight);
        // From a peak of 72.5 this runs 72.5, 71.5 and so on to 0.5; EndShower sets the zeros. A
        // hurried stop skips what is left.
        for (float i = mPeak; i >= 0.0f && !mHurry; i -= 1.0f) {
            SetRates(i, false);
            BeginWait(1.0);
            co_await engine::WaitUntil{[this] { return WaitIsOver() || mHurry; }};
        }
        EndShower();
    }
}

// Settles the kind of shower and the rain flag before raising OnRainStart, so listeners read the
// new state. The layers start playing at rate zero and wait for SetRates.
void RainFX::BeginShower() {
    showSnow = mForcedSnow.has_value() ? *mForcedSnow : mRandom.Range(0, 100) >= 50;
    mForcedSnow.reset();
    mStartAsked = false;
    mHurry = false;
    isRaining = true;
    mFrontRate = mBackRate = mSnowRate = 0.0f;
    OnRainStart.Raise();
    MoveFog(fogThickHeight);
    if (showSnow) {
        Show(snow, true, 0.0f);
    } else {
        // The back layer is what the low level of the effects leaves out.
        Show(rainBack, !EffectsQuality::low(), 0.0f);
        Show(rainFront, true, 0.0f);
    }
    mPeak = mRandom.Range(minEmissionRateFront, maxEmissionRateFront);
    engine::Log::Debug("A shower of ", showSnow ? "snow" : "rain", " begins, peak ", mPeak);
}

void RainFX::EndShower() {
    if (mHurry) MoveFog(fogThinHeight);
    mHurry = false;
    isRaining = false;
    OnRainStop.Raise();
    mFrontRate = mBackRate = mSnowRate = 0.0f;
    // The last step of the ramp stands at the peak's fraction above zero;
    // the ambience ends silent.
    if (mAudio != nullptr) {
        mAudio->SetRainVolumeNormalized(0.0f);
        mAudio->SetSnowVolumeNormalized(0.0f);
    }
    Show(rainFront, false, 0.0f);
    Show(rainBack, false, 0.0f);
    Show(snow, false, 0.0f);
    engine::Log::Debug("The shower is over");
}

void RainFX::SetRates(float i, bool goingUp) {
    // A peak of zero never reaches here on the way up; on the way down the
    // level of a zero peak is zero, not a division by it.
    const float level = mPeak > 0.0f ? std::clamp(i / mPeak, 0.0f, 1.0f) : 0.0f;
    const float share = EffectsQuality::low() ? 0.5f : 1.0f;  // of the particles
    if (showSnow) {
        mSnowRate = i;
        if (snow != nullptr) snow->emissionRate = i * particlesPerSnowRate * share;
        if (mAudio != nullptr) mAudio->SetSnowVolumeNormalized(level);
        return;
    }
    mFrontRate = i;
    // The back layer follows the rate up to its cap, then keeps its last value: with a cap of 40
    // it climbs to 39 and stays there while the front goes on to its peak. On the way down from
    // 72.5 it follows again from 39.5.
    if (goingUp ? i < emissionRateBack : i <= emissionRateBack) mBackRate = i;
    if (rainFront != nullptr) rainFront->emissionRate = mFrontRate * particlesPerFrontRate * share;
    if (rainBack != nullptr) rainBack->emissionRate = mBackRate * particlesPerBackRate * share;
    if (mAudio != nullptr) mAudio->SetRainVolumeNormalized(level);
}

void RainFX::MoveFog(float toY) {
    if (fogPlanes == nullptr) return;
    engine::TweenManager& tweens = engine::TweenManager::Get();
    // Two tweens would fight over the same height. The new one starts from the present height, so
    // a change of direction shows no jump.
    if (mFogTween != 0) tweens.Kill({mFogTween});
    engine::Transform* fog = &fogPlanes->transform();
    mFogTween = tweens
                    .Float(fog->localPosition.y, toY, fogSeconds,
                           [fog](float y) { fog->localPosition.y = y; })
                    .SetOwner(LifetimeToken())
                    .handle()
                    .id;
}

bool RainFX::StartShowerNow(std::optional<bool> snowInstead) {
    // One asked for already begins with the next frame.
    if (mStage != Stage::Gap || mStartAsked) return false;
    mForcedSnow = snowInstead;
    // mCut ends a gap already being waited out; mStartAsked carries the request past the BeginWait
    // of a gap not begun yet, which clears mCut.
    mStartAsked = true;
    mCut = true;
    return true;
}

bool RainFX::StopShowerNow(bool atOnce) {
    if (mStage == Stage::Gap) return false;
    // mHurry ends either ramp and passes over a hold not yet begun. A hold already running needs
    // the cut as well, because its wait does not look at mHurry.
    if (atOnce) mHurry = true;
    if (mStage == Stage::Hold) mCut = true;
    if (mStage == Stage::RampUp && !atOnce) {
        // Turn back where the ramp stands: the peak is what was reached.
        mPeak = showSnow ? mSnowRate : mFrontRate;
        mCut = true;
    }
    return true;
}

}  // namespace game
