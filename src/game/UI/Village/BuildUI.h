#pragma once
// The build panel, second tab of the bottom menu: the buildings that can be
// ordered now, each with its cost and the stock of every resource it needs.
// An entry is pressable when the stock covers the cost and the player
// character is not building anything; pressing it orders the building. (An
// order given during a construction would be lost: the player character
// finishes what it builds first.)
// The panel redraws completely on every stock change, completed building
// and unlocked area, and shows its tab's badge when the number of
// affordable buildings changes.
//
// Hiding the panel hides only its content: it keeps refreshing while its
// tab is closed.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/ConstructionNotice.h"
#include "game/UI/Village/ITabs.h"
#include "game/UI/Village/VillagePanels.h"
#include "game/Core/Building.h"

namespace engine {
class GameObject;
}

namespace game {

class BuildButton;

class BuildUI : public engine::Component, public ITabs, public ConstructionNotice {
public:
    static BuildUI* GetInstance() { return mInstance; }

    // Scene values; an entry may be empty for a building without a button.
    PerMember<Building, BuildButton*> BuildButtons{};
    engine::GameObject* contentParent = nullptr;
    // The panel's labels, which follow the language's font when it is shown.
    PanelLabels labels;

    // The number of affordable buildings at the last refresh.
    int mPreviousBuildingsCount = 0;

    void Awake() override {
        mInstance = this;
        Listen();
    }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    void UpdateBuildUI();
    // A construction ending changes what can be pressed without any stock
    // change: the panel refreshes when the player character starts or stops building.
    void Update() override;

    // What a player can press in this panel now: the entry is shown and
    // pressable, the build tab is open to the player and the player character
    // lives. The console's build order asks this same question.
    bool IsBuildingPressable(Building building) const;
    // The player character has started building `type`: its entry runs the bar.
    void StartBuilding(Building type, float duration);
    // The gamepad's first focus is the toolkit's.
    void SelectFirstButton() {}

    // Every construction the panel was asked to show, in order: read by the
    // tests of the construction rules.
    struct Construction {
        Building building;
        float duration;
    };
    std::vector<Construction> constructions;

private:
    static inline BuildUI* mInstance = nullptr;
    bool mRefreshed = false;
    // Whether the player character was building at the last refresh.
    bool mConstructing = false;
    std::vector<engine::Subscription> mSubscriptions;
};

}  // namespace game
