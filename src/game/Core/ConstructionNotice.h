#pragma once
// A building has begun: the build panel (BuildUI) runs its progress bar.

#include "game/Core/Building.h"
#include "game/Core/Notice.h"

namespace game {

class ConstructionNotice : public Notice<ConstructionNotice> {
public:
    static constexpr std::string_view kListenerName = "build panel (BuildUI)";

    virtual void StartBuilding(Building type, float duration) = 0;

protected:
    ~ConstructionNotice() = default;
};

}  // namespace game
