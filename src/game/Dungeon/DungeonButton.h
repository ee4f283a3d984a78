#pragma once
// One task button of the dungeon: pressing it makes the party's choice for
// the room (attack, open the sack, search the pile, move on ...). While the
// task it stands for runs, its bar fills over the task's length on game
// time, so a button hidden and shown again picks its bar up where the task
// has got to. The button greys itself when pressed; the dungeon's interface
// makes it pressable again when the player character is idle.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"
#include "game/Dungeon/DungeonTasks.h"

namespace engine {
class Button;
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class DungeonButton : public engine::Component {
public:
    // Scene values.
    DungeonTasks assignedTask = DungeonTasks::Attack;
    engine::Slider* progressBar = nullptr;
    engine::Button* myButton = nullptr;      // set by Bind
    engine::GameObject* selection = nullptr;  // may be absent

    // Run-time state: a task of this button runs since mStartTime (game time)
    // for mDuration seconds.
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
    // Whether the control can be clicked.
    void ShowEnabled(bool value);
    void Set(DungeonTasks task) { assignedTask = task; }

    bool IsInteractable() const;
    // The bar's fill as shown now (0 while hidden).
    float BarValue() const;

private:
    void ShowBar(bool shown);
    void StopBar();
    void RunBar(float from, float seconds);

    engine::TweenHandle mBarTween;
    engine::Subscription mClick;
    engine::Subscription mDeselect;
};

}  // namespace game
