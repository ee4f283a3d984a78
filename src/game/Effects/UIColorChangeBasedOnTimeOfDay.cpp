/*
 * Picks one of two tints from the day phase and tweens the collected graphics towards it. OnEnable
 * subscribes and then catches up with the phase already running, while later changes arrive
 * through OnDayPhaseChange until OnDisable drops the subscription. Both paths refill the graphics
 * list before TintTo walks it.
 */
#include "game/Effects/UIColorChangeBasedOnTimeOfDay.h"

#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Graphic.h"
#include "game/World/DayNightController.h"

namespace game {

void UIColorChangeBasedOnTimeOfDay::OnEnable() {
    // Subscribing comes before the clock check, so a component enabled without a clock still hears
    // later changes.
    mPhase = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
    const DayNightController* clock = DayNightController::GetInstance();
    if (clock == nullptr) return;
    Collect();
    const DayPhase now = clock->GetCurrentDayPhase();
    // Dawn counts as light only when darkFrom is Dawn; with darkFrom at Day, enabling at Dawn
    // gives the light tint, to be turned when Day arrives.
    const bool lightSky = now == DayPhase::Day || (now == DayPhase::Dawn && darkFrom == DayPhase::Dawn);
    TintTo(lightSky ? dark : light, 0.1f);
}

void UIColorChangeBasedOnTimeOfDay::OnDisable() { mPhase.Reset(); }

void UIColorChangeBasedOnTimeOfDay::OnDayPhaseChange(DayPhase phase) {
    Collect();
    if (phase == darkFrom) TintTo(dark, 0.5f);
    if (phase == DayPhase::Dusk) TintTo(light, 0.5f);
}

void UIColorChangeBasedOnTimeOfDay::Collect() { graphics = gameObject().GetComponentsInChildren<engine::Graphic>(true); }

void UIColorChangeBasedOnTimeOfDay::TintTo(const engine::Color& color, float seconds) {
    for (engine::Graphic* graphic : graphics) {
        engine::Color target = color;
        target.a = graphic->color.a;  // the tint leaves fades alone
        // The callback holds a bare pointer, so the tween is tied to the graphic's own lifetime
        // token.
        engine::TweenManager::Get()
            .ColorTween(graphic->color, target, seconds, [graphic](const engine::Color& c) { graphic->color = c; })
            .SetOwner(graphic->LifetimeToken());
    }
}

}  // namespace game
