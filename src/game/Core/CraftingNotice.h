#pragma once
// An item is being made, or is done: the crafting panel (ItemUI) shows it.

#include "game/Core/Item.h"
#include "game/Core/Notice.h"

namespace game {

class CraftingNotice : public Notice<CraftingNotice> {
public:
    static constexpr std::string_view kListenerName = "crafting panel (ItemUI)";

    virtual void StartCrafting(Item type, float duration) = 0;
    virtual void DoneCrafting(Item type) = 0;
    // The panel's timer for that item runs: a second order would pay again
    // and restart the timer, so one item would cost twice.
    virtual bool IsCrafting(Item type) const = 0;

protected:
    ~CraftingNotice() = default;
};

}  // namespace game
