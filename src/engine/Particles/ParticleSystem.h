#pragma once
// A CPU particle system for rain, snow, stars and sparks. While playing it
// emits emissionRate particles per second of game time (fractions carry to
// the next frame) from a box around its object, up to maxParticles alive at
// once; each lives a random lifetime, moves with a random start velocity and
// gravity, and fades from startColor to endColor while its size goes from
// startSize to startSize x endSizeScale. Particles live in world space, so
// moving the emitter leaves the emitted ones where they are. Drawn as one
// batch of coloured quads (or streaks along their velocity, for rain, or
// small discs, for snow).
//
// Each system has its own random sequence, seeded from `seed`, so effects
// never disturb the game's one random source.

#include <cstdint>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Render/Renderable.h"

namespace engine {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

class ParticleSystem : public Renderable {
public:
    // Disc: a soft-edged round particle (snow), a hexagon that reads as
    // round at the few pixels a particle covers.
    enum class Shape : std::int32_t { Square, Streak, Disc };

    float emissionRate = 10.0f;  // particles per second
    int maxParticles = 1000;
    FloatRange lifetime{1.0f, 2.0f};  // seconds
    FloatRange speed{1.0f, 2.0f};     // world units per second
    float direction = 90.0f;          // degrees, 0 = +x, 90 = up
    float spread = 30.0f;             // degrees either side of direction
    Vector2 gravity{0.0f, 0.0f};
    Vector2 emitterSize{0.0f, 0.0f};  // box, world units, centred on the object
    FloatRange startSize{0.05f, 0.1f};
    float endSizeScale = 1.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    Shape shape = Shape::Square;
    float streakLength = 0.05f;  // seconds of motion a streak shows
    bool playOnStart = true;
    std::uint32_t seed = 1;

    void Play() { mPlaying = true; }
    void Stop() { mPlaying = false; }  // emitted particles live out their time
    void Clear() { mParticles.clear(); }
    // Emits count particles now (within maxParticles).
    void Emit(int count);
    // Advances the simulation by dt seconds (Update does it with game time).
    void Simulate(float dt);
    bool isPlaying() const { return mPlaying; }
    int particleCount() const { return static_cast<int>(mParticles.size()); }

    void Start() override;
    void Update() override;
    void Draw(Renderer& renderer, const CameraMapping& camera) override;

protected:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
    };
    // For systems that draw their particles their own way.
    const std::vector<Particle>& particles() const { return mParticles; }

private:

    float NextUnit();  // uniform in [0, 1]
    float Between(FloatRange range) { return range.min + (range.max - range.min) * NextUnit(); }

    std::vector<Particle> mParticles;
    float mEmitCarry = 0.0f;
    bool mPlaying = false;
    std::uint64_t mState = 0;
};

}  // namespace engine
