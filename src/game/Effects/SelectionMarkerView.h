#pragma once
// The marker of the villager chosen in the workers panel: an arrow that
// bobs over its head and a ring on the ground under its feet. It lives on
// the actor's marker object (AI.ShowSelection shows and hides it); the ring
// goes to the feet of the actor the marker belongs to. Unlit, so that the
// choice reads at night.

#include "engine/Render/Renderable.h"

namespace game {

class SelectionMarkerView : public engine::Renderable {
public:
    SelectionMarkerView();

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;
};

}  // namespace game
