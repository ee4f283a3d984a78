#pragma once
// What the timed buttons of the village and of the dungeon share (TaskButton,
// BuildButton, DungeonButton): the toolkit's button each answers for (its clicks press
// the entry, losing the focus takes the highlight away), and a progress bar
// that fills while the button's timed task runs. The run is kept as a start
// and a duration in game time, so a button hidden meanwhile (its panel
// closed) picks the bar up where the task has got to when it is shown again.

#include "engine/Scene/Component.h"
#include "game/UI/Village/BarRun.h"
#include "game/UI/Village/ButtonBinding.h"

namespace engine {
class Button;
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class TimedButton : public engine::Component {
public:
    // Scene values.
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

    // A press of the button.
    virtual void OnClick() = 0;
    // The task has started: the bar runs for `duration` seconds (a hidden
    // button starts it when shown, at the elapsed part).
    void Activate(float duration);
    // The task has ended: the bar is hidden and the button is pressable or not.
    void Deactivate(bool interactive);
    bool IsInteractable() const;

protected:
    // How the bar fills from an Activate (a bar picked up when shown again fills evenly).
    engine::Ease startEase = engine::Ease::Linear;

private:
    BarRun mBar;
    ButtonBinding mBinding;
};

}  // namespace game
