/*
 * Pulses an image's alpha with an endless routine that starts one tween at a time and waits out
 * its length.
 */
#include "game/Effects/ImageFlashFade.h"

#include "engine/Tween/TweenManager.h"
#include "engine/UI/UIImage.h"

namespace game {

void ImageFlashFade::OnEnable() {
    if (flashImage != nullptr) mRoutine = StartRoutine(Flash());
}

// The routine is stopped before the tween is killed; both must end, since a running tween would go
// on changing the alpha by itself.
void ImageFlashFade::OnDisable() {
    StopRoutine(mRoutine);
    engine::TweenManager::Get().Kill({mTween});
}

void ImageFlashFade::FadeTo(float alpha) {
    engine::UIImage* image = flashImage;
    mTween = engine::TweenManager::Get()
                 .Float(image->color.a, alpha, speed, [image](float a) { image->color.a = a; })
                 .SetOwner(image->LifetimeToken())
                 .handle()
                 .id;
}

engine::Routine ImageFlashFade::Flash() {
    for (;;) {
        // Each wait lets its fade run to its end.
        FadeTo(kBrightAlpha);
        co_await engine::WaitForSeconds{speed};
        FadeTo(0.0f);
        co_await engine::WaitForSeconds{speed};
    }
}

}  // namespace game
