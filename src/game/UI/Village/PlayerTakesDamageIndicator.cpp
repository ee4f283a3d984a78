/*
 * Fades the alpha of a screen image up to a peak and, once there, back to zero, as two tweens
 * chained through OnComplete. mTween holds whichever half is running, so the next ShowFlash can
 * cut off either.
 */
#include "game/UI/Village/PlayerTakesDamageIndicator.h"

#include "engine/Tween/TweenManager.h"
#include "engine/UI/UIImage.h"

namespace game {

void PlayerTakesDamageIndicator::ShowFlash() {
    // Counted even when no image is set.
    ++flashes;
    if (flash == nullptr) return;
    engine::TweenManager& tweens = engine::TweenManager::Get();
    tweens.Kill(mTween);
    engine::UIImage* image = flash;
    auto alpha = [image] { return image->color.a; };
    auto setAlpha = [image](float a) { image->color.a = a; };
    mTween = tweens.FloatTo(alpha, setAlpha, kPeakAlpha, kRiseSeconds)
                 .SetOwner(LifetimeToken())
                 .OnComplete([this, alpha, setAlpha] {
                     mTween = engine::TweenManager::Get()
                                  .FloatTo(alpha, setAlpha, 0.0f, kFallSeconds)
                                  .SetOwner(LifetimeToken())
                                  .handle();
                 })
                 .handle();
}

}  // namespace game
