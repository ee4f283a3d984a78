#pragma once
// The choice of a new job, last screen of the workers tab: one entry per job
// that the worker being viewed may be given now (its building stands, its
// resource has been found, and it is open to the worker's current job). A job
// that becomes possible grows into the row; the others keep their place. It
// redraws when shown and whenever the item stock or the resources change
// while it is shown; the gamepad's back button returns to where the worker
// was opened from (a wanderer's list, or the detail view).
//
// The interface draws no scale, so an entry's horizontal scale is shown as
// its width in the row and its opacity.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"
#include "game/Core/EnumNames.h"
#include "game/Core/Job.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class JobsUI : public engine::Component {
public:
    static constexpr float kGrowSeconds = 0.3f;

    static JobsUI* GetInstance() { return mInstance; }

    // Scene values: the entry of each job (it carries an AssignWorkerButton),
    // by job; an entry may be absent.
    PerMember<Job, engine::GameObject*> JobButtons{};
    // An entry's scale when grown in: that of the last entry, read once.
    float originialButtonScale = 1.0f;
    engine::Button* backButton = nullptr;

    void Awake() override { mInstance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { mSubscriptions.clear(); }
    void OnDestroy() override;

    void UpdateJobButtons();
    void Back();
    // The entry's horizontal scale (1 when fully grown in).
    static float EntryScale(const engine::GameObject& entry);

private:
    void SetEntryScale(Job job, float scale);
    void GrowIn(Job job);

    static inline JobsUI* mInstance = nullptr;
    // The width each entry asks of its row when fully grown.
    PerMember<Job, float> mFullWidth{};
    bool mSizesRead = false;
    PerMember<Job, engine::TweenHandle> mGrowth{};
    std::vector<engine::Subscription> mSubscriptions;
    engine::Subscription mBackClick;
};

}  // namespace game
