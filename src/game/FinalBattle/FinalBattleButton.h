#pragma once
// One action button of the final battle (dash, jump, block, and the
// finisher's attack). A press sends its move to the FinalBattleController
// and greys the button out; while the move runs, a progress bar under the
// button fills. The fight decides when the button may be pressed again.
//
// The bar's run is kept as a start time and a duration in game time, so
// that when the HUD is hidden (pause) and shown again the bar picks up where
// it stood and still ends when the move ends: its animation dies with the
// hidden button and is made anew for the time that is left.

#include <string>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/UI/Village/BarRun.h"
#include "game/FinalBattle/FinalBattleController.h"

namespace engine {
class Button;
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class FinalBattleButton : public engine::Component {
public:
    // Scene values.
    FinalBattleController::FinalBattleActions assignedTask = FinalBattleController::FinalBattleActions::DashAttack;
    engine::Slider* progressBar = nullptr;
    engine::GameObject* selection = nullptr;  // a marker; hidden when the button loses the selection

    // Run-time state.
    engine::Button* myButton = nullptr;  // the button on the same object
    bool isActivated = false;            // a progress run is under way
    float mDuration = 0.0f;
    float mStartTime = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Bound to the button: greys it out, then sends the move.
    void OnClick();
    // Starts a progress run of duration seconds; interactability unchanged.
    void Activate(float duration);
    // Ends the run and sets whether the button may be pressed.
    void Deactivate(bool interactive);
    void ShowEnabled(bool value);
    // The button's interactable state.
    bool GetIsActivated();

    void OnDeselect();
    void OnSelect() {}

private:
    engine::Button* Button();

    BarRun mBar;
    engine::Subscription mClick;
    engine::Subscription mDeselect;
};

}  // namespace game
