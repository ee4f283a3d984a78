#pragma once
// The frame clock. The engine advances it once per frame; game code only
// reads it. Game time is scaled by timeScale (0 freezes it, and with it every
// game-time wait and tween); unscaled time always runs. Headless runs feed a
// fixed frame time, so a replay is exact.

#include <cstdint>

namespace engine {

class Time {
public:
    // Game-time seconds of the current frame (unscaled delta x timeScale).
    static float deltaTime() { return sDeltaTime; }
    static float unscaledDeltaTime() { return sUnscaledDeltaTime; }
    // Seconds of game time and of unscaled time since the engine started.
    static double time() { return sTime; }
    static double unscaledTime() { return sUnscaledTime; }
    static float timeScale() { return sTimeScale; }
    static void SetTimeScale(float scale) {
        sTimeScale = scale < 0.0f ? 0.0f : scale;
        ++sTimeScaleSets;
    }
    // How many times the scale has been set since start: one who set it can
    // tell whether anyone has set it since (and so owns the clock now).
    static std::uint64_t timeScaleSets() { return sTimeScaleSets; }
    // Frames begun since the engine started; the first frame is 1.
    static std::int64_t frameCount() { return sFrameCount; }
    static int targetFrameRate() { return sTargetFrameRate; }
    static void SetTargetFrameRate(int fps) { sTargetFrameRate = fps; }

    // Engine side: begin a frame that lasted unscaledDelta seconds.
    static void BeginFrame(float unscaledDelta);
    static void Reset();

private:
    static inline float sDeltaTime = 0.0f;
    static inline float sUnscaledDeltaTime = 0.0f;
    static inline double sTime = 0.0;
    static inline double sUnscaledTime = 0.0;
    static inline float sTimeScale = 1.0f;
    static inline std::uint64_t sTimeScaleSets = 0;
    static inline std::int64_t sFrameCount = 0;
    static inline int sTargetFrameRate = 60;
};

}  // namespace engine
