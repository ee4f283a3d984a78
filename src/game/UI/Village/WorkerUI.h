#pragma once
// The workers tab: a small machine of five screens that share one place on
// the HUD. The job overview (how many work at each job) leads to the workers
// of one job, a worker to its detail view (name, job, four equipment slots),
// a slot to the equipment choice, and the job button to the choice of a new
// job. This component owns the machine and what the screens act on: the job
// being listed, the worker being viewed and the slot being equipped. Each
// screen is its own component that refreshes itself when it is shown and
// listens to the world only while shown.
//
// The machine keeps its state while the tab is closed (the console may act
// on a worker then); its screens appear only while the tab is open, and
// opening the tab always starts at the overview. The worker being viewed
// wears a marker in the world while a screen about it is open.
//
// The worker is not owned: the panel keeps a lifetime token beside the
// pointer and forgets a worker whose object is gone.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Scene/Component.h"
#include "game/UI/Village/ITabs.h"
#include "game/Core/EnumNames.h"
#include "game/Core/Item.h"
#include "game/Core/ItemSlot.h"
#include "game/Core/Job.h"

namespace engine {
class GameObject;
}

namespace game {

class AI;

class WorkerUI : public engine::Component, public ITabs {
public:
    enum class workerUIStates : std::int32_t {
        WorkerTypes = 0,
        WorkersList = 1,
        WorkerMenu = 2,
        UpgradeItems = 3,
        JobsList = 4,
    };

    static WorkerUI* GetInstance() { return mInstance; }

    // Scene values: the five screens, in state order.
    engine::GameObject* workerTypesList = nullptr;
    engine::GameObject* workersList = nullptr;
    engine::GameObject* workerMenu = nullptr;
    engine::GameObject* upgradeItems = nullptr;
    engine::GameObject* jobsList = nullptr;

    workerUIStates currentState = workerUIStates::WorkerTypes;

    void Awake() override { mInstance = this; }
    void OnDestroy() override;

    // ITabs: the tab opens at the overview; closing it hides every screen.
    void Show() override;
    void Hide() override;
    bool IsOpen() const { return mOpen; }

    void ShowWorkerTypes();
    void ShowWorkersList(Job type);
    void ShowWorkerMenu(AI* worker);
    void ShowUpgrades(ItemSlot slot);
    void ShowJobList(AI* worker);

    AI* GetCurrentAI() const;
    ItemSlot GetCurrentSlot() const { return currentSlot; }
    Job GetCurrentJob() const { return mCurrentJob; }
    // The tab has no default button: the gamepad starts wherever the player moves.
    void SelectFirstButton() {}

    // Gives the worker being viewed a new job, with the item or resource the
    // job takes, and goes back to the overview.
    void OnAssignJob(Job type);
    // Puts the item from the store into the current slot (what was there goes
    // back into the store) and goes back to the detail view.
    void OnUpgradeButton(Item type);
    // Puts what the worker wears in the current slot back into the store.
    void OnUnequipCurrentSlot();

private:
    // The screen of a state.
    engine::GameObject* Screen(workerUIStates state) const;
    // Shows only the screen of the state (shown again when it already was, so
    // it refreshes); nothing is shown while the tab is closed.
    void Enter(workerUIStates state);
    void Select(AI* worker);
    // The marker of the worker being viewed; it is never shown while the tab is closed.
    void Mark(bool shown);

    static inline WorkerUI* mInstance = nullptr;

    Job mCurrentJob = Job::Wanderer;
    AI* mCurrentSelection = nullptr;
    std::weak_ptr<void> mSelectionAlive;
    ItemSlot currentSlot = ItemSlot::RightHand;
    bool mOpen = false;
};

template <>
struct EnumTraits<WorkerUI::workerUIStates> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 5> kNames{"WorkerTypes", "WorkersList", "WorkerMenu", "UpgradeItems",
                                                            "JobsList"};
};

}  // namespace game
