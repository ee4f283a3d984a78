#include "game/Scenes/SheepTemplate.h"

#include <cmath>
#include <cstdint>

#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Characters/SheepAI.h"
#include "game/Effects/BeastView.h"
#include "game/Effects/RandomAnimationSpeed.h"

namespace game {
namespace {

// Behind the villagers who walk past the fence.
constexpr int kSheepOrder = -2;

}  // namespace

SheepAI& CreateSheep(engine::Scene& scene, engine::Vector3 position, engine::GameObject& leftEnd,
                     engine::GameObject& rightEnd, const std::string& bleet, engine::GameObject* parent) {
    engine::GameObject& sheep = scene.CreateObject("Sheep", parent);
    // Built inactive: its routines (and their random draws) begin when it is shown.
    sheep.SetActive(false);
    sheep.transform().SetPosition(position);
    auto& animator = sheep.AddComponent<engine::Animator>();
    auto& brain = sheep.AddComponent<SheepAI>();
    brain.mAnimator = &animator;
    brain.leftEnd = &leftEnd;
    brain.rightEnd = &rightEnd;
    brain.bleet = bleet;
    BeastView::Attach(sheep, BeastKind::Sheep, kSheepOrder);
    // Each grazes and trots at a pace of its own: a herd never moves in step.
    sheep.AddComponent<RandomAnimationSpeed>().Seed(static_cast<std::uint64_t>(std::llround(position.x * 100.0f)) + 17u);
    return brain;
}

}  // namespace game
