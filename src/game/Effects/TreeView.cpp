/*
 * Builds a tree from a trunk picture and a crown picture and works out the crown's lean afresh at
 * each fill. Attach adds the renderer, the shake and the view to one object and links them, and
 * FillParts then rewrites the renderer's part list from that shared state. The tree's index
 * settles its kind, its shake seed and its wave phase, so the same index gives the same tree.
 */
#include "game/Effects/TreeView.h"

#include <string>

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/ClipMath.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/TreeShake.h"

namespace game {

std::string_view TreeView::KindFor(GameArea area, int index) {
    switch (area) {
        case GameArea::River: return index % 3 == 2 ? "Birch" : "Willow";
        case GameArea::Cave: return "Pine";
        case GameArea::Temple: return index % 2 == 0 ? "Oak" : "Birch";
        case GameArea::Shelter: break;
    }
    static constexpr std::string_view kShelter[] = {"Oak", "Birch", "Oak", "Pine", "Oak", "Birch"};
    // The cast to unsigned keeps the subscript inside the table even for a negative index; index 9
    // gives 9 % 6 = 3, a Pine.
    return kShelter[static_cast<std::size_t>(index) % 6];
}

TreeView& TreeView::Attach(engine::GameObject& tree, GameArea area, int index) {
    auto& lit = tree.AddComponent<PartListRenderer>();
    lit.sortingLayerName = "Default";
    lit.sortingOrder = -10;
    auto& shake = tree.AddComponent<TreeShake>();
    shake.Seed(static_cast<std::uint64_t>(index) * 31u + 5u);
    auto& view = tree.AddComponent<TreeView>();
    view.shake = &shake;
    view.lit = &lit;
    lit.source = &view;
    view.kind = KindFor(area, index);
    view.phase = static_cast<float>(index) * 0.37f;
    return view;
}

void TreeView::FillParts(float /*elapsed*/) {
    if (lit == nullptr) return;
    lit->parts.clear();
    const ArtManifest& art = ArtManifest::Get();
    const std::string base = "scenery/Tree_" + std::string(kind);
    // The joined string dies with this statement, so the view kept in the part must be the one
    // Stable returns.
    const std::string_view trunk = art.Stable(base + "_trunk.svg");
    const std::string_view crown = art.Stable(base + "_crown.svg");
    const engine::Vector3 position = transform().position();
    const engine::Vector2 foot{position.x, position.y};
    const engine::Vector2 top = foot + art.Info(trunk).Anchor("crown", {0.0f, 2.0f});
    const float time = static_cast<float>(engine::Time::time());
    // Degrees the crown leans at full shake (a shower's strongest gust).
    constexpr float kSwayAtFullShake = 6.0f;
    // A shake of 1 gives 6 degrees; with no TreeShake linked, the crown still stirs at 1.5.
    const float strength = kSwayAtFullShake * (shake != nullptr ? shake->currentValue : 0.25f);
    // The weights add up to 1, so mixing the two waves never widens the swing beyond strength
    // times a single wave's range.
    const float sway = strength * (0.7f * clip::Wave(time, 4.3f, phase) + 0.3f * clip::Wave(time, 2.1f, phase * 1.7f));
    lit->parts.push_back({.art = trunk, .at = foot});
    lit->parts.push_back({.art = crown, .at = top, .degrees = sway});
}

}  // namespace game
