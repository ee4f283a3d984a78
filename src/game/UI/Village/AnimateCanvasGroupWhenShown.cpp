#include "game/UI/Village/AnimateCanvasGroupWhenShown.h"

#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIGroup.h"

namespace game {

void AnimateCanvasGroupWhenShown::OnEnable() {
    auto* group = gameObject().GetComponent<engine::UIGroup>();
    if (group == nullptr) group = &gameObject().AddComponent<engine::UIGroup>();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!mGrowing && rect != nullptr) mFullSize = rect->sizeDelta;
    mGrowing = true;
    // Its pressability is left as it is: a press made as soon as the panel
    // shows lands. It starts faint, not invisible: it is on screen already.
    group->alpha = kStartAlpha;
    engine::TweenManager& tweens = engine::TweenManager::Get();
    mFade = tweens.Float(kStartAlpha, 1.0f, kSeconds, [group](float a) { group->alpha = a; })
                .SetEase(engine::Ease::InSine)
                .SetRealtime(realtime)
                .SetOwner(LifetimeToken())
                .handle();
    // Only a rectangle of its own size grows; a stretched one keeps its margins.
    const bool fixedSize = rect != nullptr && rect->anchorMin.x == rect->anchorMax.x &&
                           rect->anchorMin.y == rect->anchorMax.y;
    const engine::Vector2 full = mFullSize;
    auto grow = [rect, full, fixedSize](float scale) {
        if (fixedSize) rect->sizeDelta = {full.x * scale, full.y * scale};
    };
    mGrow = tweens.Float(kStartScale, 1.0f, kSeconds, grow)
                .SetEase(engine::Ease::InSine)
                .SetRealtime(realtime)
                .SetOwner(LifetimeToken())
                .OnComplete([this] { Finish(); })
                .handle();
}

void AnimateCanvasGroupWhenShown::OnDisable() {
    engine::TweenManager& tweens = engine::TweenManager::Get();
    // Both are killed before Finish, so no later step can write a partial alpha or size over the
    // restored values.
    tweens.Kill(mFade);
    tweens.Kill(mGrow);
    // Hidden halfway: the next showing starts from the full size again.
    if (mGrowing) Finish();
}

void AnimateCanvasGroupWhenShown::Finish() {
    mGrowing = false;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        if (rect->anchorMin.x == rect->anchorMax.x && rect->anchorMin.y == rect->anchorMax.y) {
            rect->sizeDelta = mFullSize;
        }
    }
    if (auto* group = gameObject().GetComponent<engine::UIGroup>()) group->alpha = 1.0f;
}

}  // namespace game
