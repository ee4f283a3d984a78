#pragma once
// A panel that grows in when shown: it starts transparent at 80 % of its
// size and not pressable, fades in and grows to full size in 0.3 s, and only
// then takes presses, so a tap meant for what was there before cannot land on
// it. The size is that of its rectangle (the toolkit draws no scaled
// subtrees), so its plate grows and its contents keep their places. Menus
// shown while the game is paused grow in on the real clock.

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"

namespace game {

class AnimateCanvasGroupWhenShown : public engine::Component {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kStartScale = 0.8f;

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
