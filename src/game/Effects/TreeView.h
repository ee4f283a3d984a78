#pragma once
// A tree of the forest: a trunk and a crown that sways about the top of the
// trunk as hard as its TreeShake says (harder while it rains). The kind follows the land it grows on
// (willows by the river, pines under the peaks, oaks and birches around the
// village). It lives on the tree's marker object (tagged "Tree"), which the
// resource rules pick trees from.

#include <string_view>

#include "engine/Scene/Component.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Core/GameArea.h"

namespace game {

class TreeShake;

class TreeView : public engine::Component, public PartSource {
public:
    static TreeView& Attach(engine::GameObject& tree, GameArea area, int index);

    PartListRenderer* lit = nullptr;
    std::string_view kind = "Oak";  // Oak, Birch, Pine or Willow
    float phase = 0.0f;
    const TreeShake* shake = nullptr;

    static std::string_view KindFor(GameArea area, int index);

protected:
    void FillParts(float elapsed) override;
};

}  // namespace game
