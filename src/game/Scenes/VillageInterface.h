#pragma once
// Builds the village's interface into the "world" scene: one canvas with the
// HUD (resource bar, message line, pause button, saving sign, the bottom menu
// of five tabs over the open panel, the damage flash) and the pause, quit and
// game-over screens, with the HUD's components wired to them.
//
// The tasks, build and crafting panels are built by their own builders into
// the bottom menu's panel area. The scene's message queue is reused when the
// scene already has one, so the rules that send messages find one queue.

namespace engine {
class Scene;
}

namespace game {

void AttachVillageInterface(engine::Scene& scene);

}  // namespace game
