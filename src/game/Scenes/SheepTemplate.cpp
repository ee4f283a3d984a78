#include "game/Scenes/SheepTemplate.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Characters/SheepAI.h"
#include "game/Effects/BeastView.h"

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
    return brain;
}

}  // namespace game
