#pragma once
// A weather particle system (a rain layer, the snow) that draws each of its
// particles as a picture of the art (a slanting streak of rain, a flake)
// copied by the engine, rather than as blended triangles: a shower at its
// peak has hundreds of particles on screen, and the software renderer's
// triangles cost several times an engine copy. Sizes and alphas come in a
// few steps, so that a shower needs a handful of pictures. The mirror leaves
// them out (the water has its own roughness).

#include <string>

#include "engine/Particles/ParticleSystem.h"

namespace game {

class WeatherParticles : public engine::ParticleSystem {
public:
    std::string art = "world/RainStreak.svg";
    float artSize = 0.5f;  // world units of the picture's length (or width) at scale 1
    bool byLength = true;  // streaks: scale by how far a particle moves in streakLength

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;
};

}  // namespace game
