#pragma once
// The red flash over the screen when the player character is hit: it rises
// to a quarter opacity in 0.1 s and falls away in 0.3 s. A new hit cuts the
// running flash short and rises again from wherever it was, so blows in
// quick succession keep the screen red without stacking to opaque.

#include "engine/Scene/Component.h"
#include "game/Core/DamageFlashNotice.h"
#include "engine/Tween/Tween.h"

namespace engine {
class UIImage;
}

namespace game {

class PlayerTakesDamageIndicator : public engine::Component, public DamageFlashNotice {
public:
    static constexpr float kPeakAlpha = 0.25f;
    static constexpr float kRiseSeconds = 0.1f;
    static constexpr float kFallSeconds = 0.3f;

    engine::UIImage* flash = nullptr;  // a full-screen image

    void ShowFlash();

    int flashes = 0;  // hits shown so far

private:
    engine::TweenHandle mTween;
};

}  // namespace game
