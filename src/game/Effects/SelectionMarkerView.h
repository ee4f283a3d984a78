#pragma once
// The marker of the villager chosen in the workers panel: an arrow that
// bobs over its head and a ring on the ground under its feet. It lives on
// the actor's marker object (AI.ShowSelection shows and hides it); the ring
// goes to the feet of the actor the marker belongs to. Unlit, so that the
// choice reads at night. While the actor's health bar shows, the arrow
// hovers above it rather than over it: a hurt worker's health is what the
// player chose it to look at.

#include "engine/Core/Math.h"
#include "engine/Render/Renderable.h"

namespace game {

class SelectionMarkerView : public engine::Renderable {
public:
    // Room left between the bar's top and the arrow's tip, in world units.
    static constexpr float kClearOfBar = 0.06f;

    SelectionMarkerView();

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

    // Where the arrow's tip stands before its bob: the marker's place, or
    // above the actor's health bar while that shows.
    engine::Vector2 ArrowTip() const;
};

}  // namespace game
