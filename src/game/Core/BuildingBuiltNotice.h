#pragma once
// A building is finished: the worker population (WorkerManager) counts the
// places a hut adds and sends workers to a new workplace.

#include "game/Core/Building.h"
#include "game/Core/Notice.h"

namespace game {

class BuildingBuiltNotice : public Notice<BuildingBuiltNotice> {
public:
    static constexpr std::string_view kListenerName = "worker population (WorkerManager)";

    virtual void OnBuildingBuit(Building building) = 0;

protected:
    ~BuildingBuiltNotice() = default;
};

}  // namespace game
