#pragma once
// The trade panel, fifth tab of the bottom menu: the cities the explorers
// have found, in the order found, each offering its fixed exchange. An entry
// can be pressed while the store holds its price. The list is drawn again
// whenever a city is added or the stock changes, while the tab is open or
// not; a newly found city puts a badge on the tab.
//
// Entries come from a pool that only grows: a new one is made from the
// prototype under the row when the cities outnumber the pool, and surplus
// entries are hidden. Hiding the panel hides only its content.

#include <functional>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/UI/Village/ITabs.h"
#include "game/UI/Village/VillagePanels.h"

namespace engine {
class GameObject;
}

namespace game {

class TradeButton;

class TradeListUI : public engine::Component, public ITabs {
public:
    static TradeListUI* GetInstance() { return mInstance; }

    // Scene values. The prototype makes one more entry under the parent; the
    // pool starts holding the first one it made.
    std::function<TradeButton&(engine::GameObject& parent, int index)> buttonPrototype;
    std::vector<TradeButton*> buttonPool;
    engine::GameObject* buttonParent = nullptr;
    engine::GameObject* content = nullptr;
    PanelLabels labels;

    void Awake() override { mInstance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    void UpdateUIList();
    // What a player can press now: the city's entry is shown and pressable
    // (the store holds its price, no trade of it under way), the trade tab is
    // open to the player and the player character lives. The console's trade
    // asks this same question.
    bool IsCityPressable(int index) const;
    // Nothing to focus first: the toolkit's first focus serves.
    void SelectFirstButton() {}

private:
    static inline TradeListUI* mInstance = nullptr;
    std::vector<engine::Subscription> mSubscriptions;
};

}  // namespace game
