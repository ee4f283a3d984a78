/*
 * Builds the scenery as three part lists on one object, each on a sorting layer of its own, with
 * the view as their common source. Attach wires the pointers both ways; FillParts empties and
 * refills all three lists together, so the path blocker follows GameAreas at the next fill.
 */
#include "game/Effects/SceneryView.h"

#include "engine/Scene/GameObject.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/PartListRenderer.h"
#include "game/World/GameAreas.h"

namespace game {

SceneryView& SceneryView::Attach(engine::GameObject& object, const ViewTuning& tuning) {
    auto& ravine = object.AddComponent<PartListRenderer>();
    ravine.sortingLayerName = "Background";
    ravine.sortingOrder = 50;
    auto& back = object.AddComponent<PartListRenderer>();
    back.sortingLayerName = "Default";
    back.sortingOrder = -20;
    auto& front = object.AddComponent<PartListRenderer>();
    front.sortingLayerName = "Foreground";
    auto& view = object.AddComponent<SceneryView>();
    view.back = &back;
    view.front = &front;
    view.ravine = &ravine;
    for (PartListRenderer* list : {&ravine, &back, &front}) list->source = &view;
    // Kept by address: the tuning must outlive the view.
    view.tuning = &tuning;
    return view;
}

void SceneryView::FillParts(float /*elapsed*/) {
    // Returns before clearing, so a half-wired view leaves the lists as they were.
    if (back == nullptr || front == nullptr || ravine == nullptr || tuning == nullptr) return;
    back->parts.clear();
    front->parts.clear();
    ravine->parts.clear();
    const ArtManifest& art = ArtManifest::Get();
    for (const SceneryPiece& piece : tuning->scenery) {
        (piece.front ? front : back)->parts.push_back({.art = art.Stable(piece.art), .at = {piece.x, piece.y}});
    }
    ravine->parts.push_back({.art = "scenery/Ravine.svg", .at = {tuning->ravineX, 0.0f}});
    const GameAreas* areas = GameAreas::GetInstance();
    // Without a GameAreas the river counts as closed and the path blocker shows.
    const bool riverOpen = areas != nullptr && areas->GetIsUnlocked(GameArea::River);
    back->parts.push_back(
        {.art = riverOpen ? "scenery/Bush_2.svg" : "scenery/PathBlocker.svg", .at = {tuning->pathBlockerX, 0.0f}});
}

}  // namespace game
