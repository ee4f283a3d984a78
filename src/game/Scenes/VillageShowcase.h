#pragma once
// A busy village for looking at and for measuring the look: filled into a
// "world" scene that BuildWorldScene has built, with a game being played.
// Buildings stand in all three looks (or all built), villagers work at the
// trees, the building sites, the fields and the fire in their outfits with
// their tools and loads, one is hurt and one is chosen in the workers panel,
// and monsters close in from the right. The actors are the real templates
// with their brains switched off, so every pose is the one asked for here.
//
// Used by the look tests (tests/game/Effects) and the render benchmark
// (bench/village_render_bench.cpp); the game never builds it.

#include <vector>

#include "game/Core/DayPhase.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

struct ShowcaseOptions {
    int villagers = 10;
    int monsters = 1;
    bool everythingBuilt = false;  // else a mix of the three looks
    float left = -9.0f;            // where the villagers spread along the strip
    float right = 6.5f;
    bool monstersAmongThem = false;  // else they come in from the right of the villagers
};

struct Showcase {
    std::vector<engine::GameObject*> villagers;
    std::vector<engine::GameObject*> monsters;
};

Showcase PopulateVillageShowcase(engine::Scene& scene, const ShowcaseOptions& options);

}  // namespace game
