#pragma once
// One job in the choice of a new job: the job's name and what it takes (an
// item from the store or a resource). While that is missing the button is
// greyed and its requirement reads in dark red; otherwise in ink.

#include <string>

#include "engine/Scene/Component.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/Core/Job.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class AssignWorkerButton : public engine::Component {
public:
    // Scene values.
    Job assignJob = Job::WoodGatherer;
    engine::UIText* title = nullptr;
    engine::UIText* requirement = nullptr;
    // The light plate behind the requirement, where ink and the dark red of
    // a missing item read well; hidden for a job that takes nothing. May be absent.
    engine::GameObject* requirementPlate = nullptr;
    engine::Button* myButton = nullptr;
    // A focus highlight of its own; may be absent.
    engine::GameObject* selection = nullptr;

    void Start() override;
    void OnEnable() override;

    // Rewrites the name and the requirement and enables the button when the
    // job's item or resource is there.
    void Refresh();
    void OnClick();
    // "Requires <item>" for a job that takes something; empty otherwise.
    static std::string RequirementText(Job job);

private:
    workerpanel::FocusHighlight mHighlight;
    engine::Subscription mClick;
};

}  // namespace game
