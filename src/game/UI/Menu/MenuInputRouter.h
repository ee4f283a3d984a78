#pragma once
// Routes the virtual buttons to the menu screen that is current: "Submit"
// released is A, "Options" released is Y, "Cancel" released is B. One screen
// receives them at a time; each Add replaces it and gives the focus to the
// screen's default control. For half a second of real time after a change
// nothing is routed, so the release of the button that opened a screen does
// not act on it as well.

#include "engine/Scene/Component.h"

namespace game {

class MenuScreenInput;

class MenuInputRouter : public engine::Component {
public:
    static constexpr float kIgnoreSeconds = 0.5f;

    static MenuInputRouter* GetInstance() { return mInstance; }

    MenuScreenInput* currentSelected = nullptr;
    bool ignoreInput = false;

    void Add(MenuScreenInput* newSelection);

    void Awake() override { mInstance = this; }
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine ListenAgainLater();

    static inline MenuInputRouter* mInstance = nullptr;
    engine::RoutineHandle mBlock;
};

}  // namespace game
