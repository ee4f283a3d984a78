#pragma once
// A panel that grows in when shown: it starts faint (a tenth of its
// opacity) at 80 % of its size, fades in and grows to full size in 0.3 s. It takes presses from the
// first moment: a player who knows the menu presses at once, and a press
// swallowed while the panel is already on screen reads as a fault. (No tap
// meant for what was there before can land on it: a press is a down and an
// up on the same control, and the panel's controls were not there at the
// down; the buttons of a pad are held back by the input stack's own block.)
// The size is that of its rectangle (the toolkit draws no scaled subtrees),
// so its plate grows and its contents keep their places. Menus shown while
// the game is paused grow in on the real clock.

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"

namespace game {

class AnimateCanvasGroupWhenShown : public engine::Component {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kStartScale = 0.8f;
    static constexpr float kStartAlpha = 0.1f;

    bool realtime = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish();

    engine::TweenHandle mFade;
    engine::TweenHandle mGrow;
    engine::Vector2 mFullSize{};
    bool mGrowing = false;
};

}  // namespace game
