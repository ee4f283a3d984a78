#pragma once
// The saving sign: at every dawn, the moment the save slot is written, it
// fades in a second later, stays two seconds and fades out again, so the
// player knows the day has been kept.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/DayPhase.h"

namespace engine {
class UIGroup;
}

namespace game {

class SavingDisplay : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kDelayIn = 1.0f;
    static constexpr float kDelayOut = 2.0f;

    engine::UIGroup* savingText = nullptr;  // the sign (its picture and label)

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { mDayPhase.Reset(); }
    void OnDestroy() override { mDayPhase.Reset(); }

    void OnDayPhaseChange(DayPhase newPhase);

private:
    engine::Subscription mDayPhase;
};

}  // namespace game
