#pragma once
// Keeps a strip's plate as wide as its cards (up to the whole panel area),
// centred over the tabs, so a few cards sit on a short plate rather than at
// the end of one as wide as the screen. The plate stretches over the area
// and its width is bounded by the cards' (RectTransform::maxSize), so it is
// right on a screen of any size, and a screenshot of another size; the row's
// preferred width is known before the layout runs, so the plate is right in
// the very frame a card appears. Refitted only when the row was laid out
// again or the tree changed. The village panels and the workers tab use it.

#include <cstdint>

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
class LayoutGroup;
class RectTransform;
}  // namespace engine

namespace game {

class CardStripFit : public engine::Component {
public:
    engine::RectTransform* plate = nullptr;
    const engine::LayoutGroup* cards = nullptr;
    // Room around the cards: the plate's padding, a column beside them.
    float fixed = 0.0f;
    // A line said while there are no cards (the crafting strip before the
    // workshop), with the width it needs.
    const engine::GameObject* note = nullptr;
    float noteWidth = 0.0f;

    void LateUpdate() override;
    void OnEnable() override { Fit(); }
    void Fit();

private:
    std::uint64_t mFittedLayout = 0;
    std::uint64_t mFittedGeneration = UINT64_MAX;
};

}  // namespace game
