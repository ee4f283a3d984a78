#pragma once
// The scenery of the strip that is not a building: rocks, bushes and
// stumps dressing the land (from the view tuning), the ravine between the
// village and the caves, and what stands on the seam to the river until it
// opens: the fallen trunks that block the path (a bush once it is cleared).
// Which shows is read from GameAreas; nothing is changed. The temple gate
// on the other seam is an object of its own (TempleGrounds).

#include <vector>

#include "engine/Scene/Component.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/ViewTuning.h"

namespace game {

class SceneryView : public engine::Component, public PartSource {
public:
    static SceneryView& Attach(engine::GameObject& object, const ViewTuning& tuning);

    PartListRenderer* back = nullptr;   // behind the actors
    PartListRenderer* front = nullptr;  // on the front lip of the ground
    PartListRenderer* ravine = nullptr; // cut into the ground strip
    const ViewTuning* tuning = nullptr;

protected:
    void FillParts(float elapsed) override;
};

}  // namespace game
