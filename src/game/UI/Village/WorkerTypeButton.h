#pragma once
// One entry of the job overview: a job's name and how many work at it.
// Pressing it lists those workers.

#include "engine/Scene/Component.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/Core/Job.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class WorkerTypeButton : public engine::Component {
public:
    // Scene values.
    engine::UIText* title = nullptr;
    engine::UIText* number = nullptr;
    engine::Button* myButton = nullptr;
    // A focus highlight of its own; may be absent (the toolkit's focus ring
    // then marks the focused entry).
    engine::GameObject* selection = nullptr;

    Job assignedJob = Job::Wanderer;

    void Start() override;
    void OnEnable() override { mHighlight.Reset(); }

    // Takes the job and writes its name.
    void Set(Job job);
    // "( n )".
    void SetNumber(int workers);
    void OnClick();

private:
    workerpanel::FocusHighlight mHighlight;
    engine::Subscription mClick;
};

}  // namespace game
