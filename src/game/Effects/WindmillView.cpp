/*
 * Sets up a windmill as two objects and draws it as two parts, tower first and sails over it.
 * Attach places the sails object at the art's hub and gives it a Rotator, and FillParts reads that
 * object's position and rotation back each time it fills the list. The turning therefore lives in
 * the transform, not in this view.
 */
#include "game/Effects/WindmillView.h"

#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/Rotator.h"

namespace game {

WindmillView& WindmillView::Attach(engine::Scene& scene, float x, float groundY) {
    engine::GameObject& mill = scene.CreateObject("Windmill");
    mill.transform().localPosition = {x, groundY, 0.0f};
    auto& lit = mill.AddComponent<PartListRenderer>();
    // Behind the buildings and the trees, before the far scenery.
    lit.sortingLayerName = "Default";
    lit.sortingOrder = -15;
    auto& view = mill.AddComponent<WindmillView>();
    view.lit = &lit;
    lit.source = &view;
    const engine::Vector2 hub = ArtManifest::Get().Info("scenery/Windmill.svg").Anchor("hub", {0.0f, 3.3f});
    // The sails are a child of the mill, so the hub offset set next is relative to the mill's
    // foot.
    engine::GameObject& sails = scene.CreateObject("Sails", &mill);
    sails.transform().localPosition = {hub.x, hub.y, 0.0f};
    auto& turn = sails.AddComponent<Rotator>();
    turn.speed = 24.0f;
    turn.rainAdditionalSpeed = 36.0f;
    turn.direction = -1.0f;  // clockwise on screen
    view.sails = &sails;
    return view;
}

void WindmillView::FillParts(float /*elapsed*/) {
    if (lit == nullptr) return;
    // The list is rebuilt from empty, otherwise parts would pile up with each fill.
    lit->parts.clear();
    const engine::Vector3 foot = transform().position();
    lit->parts.push_back({.art = "scenery/Windmill.svg", .at = {foot.x, foot.y}});
    if (sails == nullptr) return;
    const engine::Vector3 hub = sails->transform().position();
    // Counter-clockwise degrees of the object, clockwise ones on screen;
    // a quarter turn looks like none.
    const float turned = std::fmod(-sails->transform().localRotation, 90.0f);
    // fmod keeps the sign of its first argument, so negative results are lifted by a quarter turn:
    // a rotation of 30 gives -30 and then 60, and one of -100 gives 10.
    lit->parts.push_back({.art = "scenery/Windmill_sails.svg", .at = {hub.x, hub.y}, .degrees = turned < 0.0f ? turned + 90.0f : turned});
}

}  // namespace game
