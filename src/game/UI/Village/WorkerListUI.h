#pragma once
// The workers of one job, second screen of the workers tab. Rows come from a
// pool that starts with the prototype row and only grows: a longer list
// clones the row template under the list, a shorter one hides the rows it
// does not need. For scouts, those away on a hunt follow the others, listed
// but greyed. It redraws when shown and whenever the worker list changes while
// it is shown; the gamepad's back button returns to the overview.

#include <functional>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/Job.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class WorkerButton;

class WorkerListUI : public engine::Component {
public:
    // The spawn template of a row: builds one row under the parent, named
    // after its place in the list.
    using RowTemplate = std::function<WorkerButton&(engine::GameObject& parent, int index)>;

    static WorkerListUI* GetInstance() { return mInstance; }

    // Scene values.
    WorkerButton* buttonPrototype = nullptr;
    RowTemplate buttonTemplate;
    engine::GameObject* buttonParent = nullptr;
    // The heading (the job's name) and the way back; either may be absent.
    engine::UIText* title = nullptr;
    engine::Button* backButton = nullptr;

    // Every row made so far, the prototype first.
    std::vector<WorkerButton*> buttonPool;

    void Awake() override { mInstance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateUIList();
    void Back();

private:
    void EnsurePool(std::size_t rows);

    static inline WorkerListUI* mInstance = nullptr;
    engine::Subscription mWorkerListUpdate;
    engine::Subscription mBack;
    engine::Subscription mBackClick;
};

}  // namespace game
