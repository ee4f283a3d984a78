#include "game/UI/Village/CardStripFit.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"

namespace game {

void CardStripFit::LateUpdate() {
    // The cards' sizes change only when their row is laid out or the tree
    // changes (cards shown, hidden or made); otherwise the fit stands.
    if (cards == nullptr ||
        (cards->layoutCount() == mFittedLayout && engine::GameObject::hierarchyGeneration() == mFittedGeneration)) {
        return;
    }
    Fit();
}

void CardStripFit::Fit() {
    if (plate == nullptr || cards == nullptr) return;
    const float forNote = note != nullptr && note->activeSelf() ? noteWidth : 0.0f;
    plate->maxSize.x = std::max(cards->PreferredSize().x + fixed, forNote);
    mFittedLayout = cards->layoutCount();
    mFittedGeneration = engine::GameObject::hierarchyGeneration();
}

}  // namespace game
