#pragma once
// What the bottom menu asks of each of its five panels (tasks, build, crafting,
// workers, trade): to appear when its tab is opened and to go away when another
// tab is. HudUI holds one panel object per BottomUIState and finds this
// interface on a component of it.

namespace game {

class ITabs {
public:
    virtual ~ITabs() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ITabs() = default;
    ITabs(const ITabs&) = default;
    ITabs& operator=(const ITabs&) = default;
};

}  // namespace game
