/*
 * Fades a sign in and out again after each change to Dawn, by two tweens chained through
 * OnComplete. Counted from dawn, the sign starts to appear at 1 s, is full at 2 s, starts to fade
 * at 4 s and is gone at 5 s.
 */
#include "game/UI/Village/SavingDisplay.h"

#include "engine/Tween/TweenManager.h"
#include "engine/UI/UIGroup.h"
#include "game/World/DayNightController.h"

namespace game {

void SavingDisplay::Start() {
    if (savingText != nullptr) savingText->alpha = 0.0f;
}

void SavingDisplay::OnEnable() {
    mDayPhase = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
}

void SavingDisplay::OnDayPhaseChange(DayPhase newPhase) {
    if (newPhase != DayPhase::Dawn || savingText == nullptr) return;
    engine::UIGroup* sign = savingText;
    auto alpha = [sign] { return sign->alpha; };
    auto setAlpha = [sign](float a) { sign->alpha = a; };
    // The completion callback carries this token instead of the component, so it needs no this
    // pointer.
    const std::weak_ptr<void> owner = LifetimeToken();
    engine::TweenManager::Get()
        .FloatTo(alpha, setAlpha, 1.0f, kFadeSeconds)
        .SetDelay(kDelayIn)
        .SetEase(engine::Ease::OutSine)
        .SetOwner(owner)
        .OnComplete([alpha, setAlpha, owner] {
            engine::TweenManager::Get()
                .FloatTo(alpha, setAlpha, 0.0f, kFadeSeconds)
                .SetDelay(kDelayOut)
                .SetEase(engine::Ease::OutSine)
                .SetOwner(owner);
        });
}

}  // namespace game
