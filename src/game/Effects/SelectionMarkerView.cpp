/*
 * Paints two pictures straight through PartPainter, without a part list: a pulsing ring at the
 * parent's position and a bobbing arrow at its own. Both are worked out from the clock at each
 * draw, so there is no state to reset.
 */
#include "game/Effects/SelectionMarkerView.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/Effects/ClipMath.h"
#include "game/Effects/PartPainter.h"

namespace game {

SelectionMarkerView::SelectionMarkerView() {
    sortingLayerName = "Effects";
    unlit = true;
}

void SelectionMarkerView::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    const float time = static_cast<float>(engine::Time::unscaledTime());
    const engine::Vector3 marker = transform().position();
    const engine::GameObject* actor = gameObject().parent();
    // Without a parent, the ring falls back to the marker's own position.
    const engine::Vector3 feet = actor != nullptr ? actor->transform().position() : marker;
    const float pulse = 0.5f + 0.5f * clip::Wave(time, 1.2f);
    PartPainter::Paint(renderer, camera,
                       {.art = "characters/SelectionRing.svg", .at = {feet.x, feet.y - 0.05f},
                        .color = {1.0f, 1.0f, 1.0f, 0.65f + 0.35f * pulse}, .bakeTint = true});
    // The absolute value keeps the arrow from dipping below its resting height.
    PartPainter::Paint(renderer, camera,
                       {.art = "characters/SelectionMarker.svg",
                        .at = {marker.x, marker.y + 0.08f * std::abs(clip::Wave(time, 1.6f))}});
}

}  // namespace game
