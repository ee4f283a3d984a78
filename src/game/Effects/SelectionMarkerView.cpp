/*
 * Each draw paints a ring at the actor's position and an arrow at ArrowTip plus a bob. Both places
 * are worked out anew from the parent object and its HealthBar child, so nothing is carried from
 * one frame to the next. The motion follows unscaled time and does not depend on the speed of the
 * game.
 */
#include "game/Effects/SelectionMarkerView.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/ClipMath.h"
#include "game/Effects/PartPainter.h"

namespace game {

SelectionMarkerView::SelectionMarkerView() {
    sortingLayerName = "Effects";
    unlit = true;
}

engine::Vector2 SelectionMarkerView::ArrowTip() const {
    const engine::Vector3 marker = transform().position();
    engine::Vector2 tip{marker.x, marker.y};
    const engine::GameObject* actor = gameObject().parent();
    const engine::GameObject* bar = actor != nullptr ? actor->Find("HealthBar") : nullptr;
    if (bar != nullptr && bar->activeInHierarchy()) {
        const ArtInfo& frame = ArtManifest::Get().Info("characters/HealthBar_frame.svg");
        // The pivot is a share of the frame's height counted from its bottom, so the rest lies
        // above the bar's position: a frame 0.2 high with a pivot of 0.5 has its top 0.1 higher.
        const float barTop = bar->transform().position().y + frame.size.y * (1.0f - frame.pivot.y);
        // The higher place wins, so a bar well below the marker does not pull the arrow down.
        tip.y = std::max(tip.y, barTop + kClearOfBar);
    }
    return tip;
}

void SelectionMarkerView::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    // A sign for the player, not a thing of the world: the water does not mirror it.
    if (const engine::Camera* drawing = renderer.drawingCamera(); drawing != nullptr && drawing->targetTexture) return;
    const float time = static_cast<float>(engine::Time::unscaledTime());
    const engine::Vector2 tip = ArrowTip();
    const engine::GameObject* actor = gameObject().parent();
    const engine::Vector3 feet = actor != nullptr ? actor->transform().position() : transform().position();
    const float pulse = 0.5f + 0.5f * clip::Wave(time, 1.2f);
    PartPainter::Paint(renderer, camera,
                       {.art = "characters/SelectionRing.svg", .at = {feet.x, feet.y - 0.05f},
                        .color = {1.0f, 1.0f, 1.0f, 0.65f + 0.35f * pulse}, .bakeTint = true});
    // The absolute value folds the wave upwards: the bob only lifts the arrow and never dips it
    // into the room kept over the bar.
    PartPainter::Paint(renderer, camera,
                       {.art = "characters/SelectionMarker.svg", .at = {tip.x, tip.y + 0.08f * std::abs(clip::Wave(time, 1.6f))}});
}

}  // namespace game
