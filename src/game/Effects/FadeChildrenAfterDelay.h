#pragma once
// Night sprites (the brightest stars) that come out one by one: shown, they
// fade out at once (0.1 s); at Dusk each waits its own random moment (0 to
// 1 s) and fades in over half a second; at Dawn each waits again and fades
// out as long. The sprites are those under this object when it is made.
// A scene entered by night starts them lit.

#include <cstdint>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/DayPhase.h"
#include "game/Effects/EffectRandom.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class FadeChildrenAfterDelay : public engine::Component {
public:
    static constexpr float kHideSeconds = 0.1f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kLongestWait = 1.0f;

    std::vector<engine::SpriteRenderer*> stars;

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDayPhaseChange(DayPhase phase);

private:
    engine::Routine FadeOne(engine::SpriteRenderer* star, float alpha);
    void FadeNow(engine::SpriteRenderer* star, float alpha, float seconds);

    EffectRandom mRandom;
    engine::Subscription mPhase;
};

}  // namespace game
