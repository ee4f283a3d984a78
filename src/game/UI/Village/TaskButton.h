#pragma once
// One button of the task panel: pressing it tells the player character to do
// its task. While an exclusive task runs, its progress bar fills over the
// task's length; the bar follows game time, so hiding the panel and opening
// it again shows the bar where the task has got to.
//
// The button's interactable flag is its enabled state: the panel greys it
// while the task runs or cannot be done, and enables it again when the
// player is idle.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"
#include "game/Core/Tasks.h"

namespace engine {
class Button;
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class TaskButton : public engine::Component {
public:
    // Scene values.
    Tasks assignedTask = Tasks::GatherWood;
    engine::Slider* progressBar = nullptr;
    engine::Button* myButton = nullptr;  // set by Bind
    // A focus highlight of its own; may be absent (the toolkit's focus ring
    // then marks the focused button).
    engine::GameObject* selection = nullptr;

    // Run-time state: the bar runs, since mStartTime (game time) for mDuration seconds.
    bool isActivated = false;
    float mDuration = 0.0f;
    float mStartTime = 0.0f;

    void Bind(engine::Button& button);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClick();
    void Activate(float duration);
    void Deactivate(bool interactive);
    void Set(Tasks argTask) { assignedTask = argTask; }

    // How far the running task has got, 0..1 (0 when none runs), whether the
    // panel is shown or not.
    float Progress() const;
    bool IsInteractable() const;

private:
    void ShowBar(bool shown);
    void StopBar();
    // Shows the bar at `from` and fills it to 1 over `seconds`.
    void RunBar(float from, float seconds);

    engine::TweenHandle mBarTween;
    engine::Subscription mClick;
    engine::Subscription mDeselect;
};

}  // namespace game
