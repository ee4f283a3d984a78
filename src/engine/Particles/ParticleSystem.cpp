/*
 * Simulates particles on the CPU and turns the living ones into one triangle list per draw. Update
 * passes game time to Simulate, which ages and moves particles, drops the expired and then emits
 * new ones through Emit. Every random value comes from NextUnit, so the order of draws in Emit
 * decides what a given seed produces.
 */
#include "engine/Particles/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Core/Time.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {

// Corners must run around the outline, since both triangles share the diagonal from the first to
// the third.
void AddQuad(std::vector<Vertex>& out, const Vector2 corners[4], Rgba8 color) {
    const Vertex a{corners[0], color, {0, 0}}, b{corners[1], color, {1, 0}};
    const Vertex c{corners[2], color, {1, 1}}, d{corners[3], color, {0, 1}};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Six triangles about the centre.
void AddDisc(std::vector<Vertex>& out, Vector2 at, float radius, Rgba8 color) {
    // Cosines and sines in steps of 60 degrees; the seventh entry repeats the first, so i + 1
    // closes the ring without wrapping.
    static constexpr float kCos[7] = {1.0f, 0.5f, -0.5f, -1.0f, -0.5f, 0.5f, 1.0f};
    static constexpr float kSin[7] = {0.0f, 0.8660254f, 0.8660254f, 0.0f, -0.8660254f, -0.8660254f, 0.0f};
    const Vertex centre{at, color, {0.5f, 0.5f}};
    for (int i = 0; i < 6; ++i) {
        const Vertex a{{at.x + kCos[i] * radius, at.y + kSin[i] * radius}, color, {0.5f, 0.5f}};
        const Vertex b{{at.x + kCos[i + 1] * radius, at.y + kSin[i + 1] * radius}, color, {0.5f, 0.5f}};
        out.insert(out.end(), {centre, a, b});
    }
}

}  // namespace

float ParticleSystem::NextUnit() {
    // Zero means not yet seeded, and xorshift could never leave it. The seed is read at the first
    // draw; later changes to it have no effect.
    if (mState == 0) mState = 0x9E3779B97F4A7C15ull ^ seed;
    // xorshift64*: small, fast and good enough for effects.
    mState ^= mState >> 12;
    mState ^= mState << 25;
    mState ^= mState >> 27;
    const std::uint64_t value = mState * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(value >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Start() {
    if (playOnStart) Play();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(mParticles.size()) < maxParticles; ++i) {
        Particle particle;
        particle.position = {origin.x + (NextUnit() - 0.5f) * emitterSize.x,
                             origin.y + (NextUnit() - 0.5f) * emitterSize.y};
        // With direction 90, spread 30 and a draw of 0.25, the angle is 90 - 0.5 * 30 = 75
        // degrees.
        const float angle = (direction + (NextUnit() * 2.0f - 1.0f) * spread) * std::numbers::pi_v<float> / 180.0f;
        const float velocity = Between(speed);
        particle.velocity = {std::cos(angle) * velocity, std::sin(angle) * velocity};
        // The floor keeps Draw's division by lifetime defined.
        particle.lifetime = std::max(0.01f, Between(lifetime));
        particle.size = Between(startSize);
        mParticles.push_back(particle);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& particle : mParticles) {
        particle.age += dt;
        particle.velocity = particle.velocity + gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
    }
    // Expiring before emitting frees room under maxParticles and keeps age / lifetime below 1 in
    // Draw.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!mPlaying || emissionRate <= 0.0f) {
        mEmitCarry = 0.0f;
        return;
    }
    // At 10 per second and a dt of 0.25 this reaches 2.5: two are emitted and 0.5 carries over, so
    // the next such frame emits three. Particles refused by the cap are not owed later.
    mEmitCarry += emissionRate * dt;
    const int whole = static_cast<int>(mEmitCarry);
    mEmitCarry -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Draw(Renderer& renderer, const CameraMapping& camera) {
    if (mParticles.empty()) return;
    std::vector<Vertex> vertices;
    vertices.reserve(mParticles.size() * (shape == Shape::Disc ? 18 : 6));
    const float ppu = camera.pixelsPerUnit();
    for (const Particle& particle : mParticles) {
        const float t = particle.age / particle.lifetime;
        const Rgba8 color = ToRgba8(Lerp(startColor, endColor, t));
        const float half = particle.size * Lerp(1.0f, endSizeScale, t) * ppu * 0.5f;
        const Vector2 at = camera.WorldToScreen(particle.position);
        if (shape == Shape::Streak) {
            // A thin quad from the particle back along its motion.
            const Vector2 tail = camera.WorldToScreen(particle.position - particle.velocity * streakLength);
            const float dx = at.x - tail.x, dy = at.y - tail.y;
            // A motionless particle has no direction; the minimum avoids dividing by zero, and its
            // quad collapses to nothing.
            const float length = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
            // The motion turned by 90 degrees and scaled to half the width, which offsets both
            // ends sideways.
            const float nx = -dy / length * half, ny = dx / length * half;
            const Vector2 corners[4] = {{tail.x + nx, tail.y + ny}, {at.x + nx, at.y + ny},
                                           {at.x - nx, at.y - ny}, {tail.x - nx, tail.y - ny}};
            AddQuad(vertices, corners, color);
        } else if (shape == Shape::Disc) {
            AddDisc(vertices, at, half, color);
        } else {
            const Vector2 corners[4] = {{at.x - half, at.y - half}, {at.x + half, at.y - half},
                                           {at.x + half, at.y + half}, {at.x - half, at.y + half}};
            AddQuad(vertices, corners, color);
        }
    }
    renderer.DrawGeometry(vertices);
}

}  // namespace engine
