#pragma once
// What the rules tell the village HUD (HudUI): a tab to open or mark,
// wanderers arrived, a city discovered.

#include "game/Core/BottomUIState.h"
#include "game/Core/Notice.h"

namespace game {

class HudNotice : public Notice<HudNotice> {
public:
    static constexpr std::string_view kListenerName = "village HUD (HudUI)";

    virtual void ChangeBottomUIState(BottomUIState newState) = 0;
    virtual void OnWanderersArrive() = 0;
    virtual void OnNewCityDiscovered() = 0;
    virtual void ShowTabsNotification(BottomUIState stateWithNotification) = 0;

protected:
    ~HudNotice() = default;
};

}  // namespace game
