#pragma once
// A picture of the interface that pulses softly while shown: it fades to
// half opacity over `speed` seconds and out again over as long, on and on.
// Hidden, it stops where it is; shown again, it starts from the picture's
// alpha of that moment. Game time, so a paused game's pulse stands still.

#include "engine/Scene/Component.h"

namespace engine {
class UIImage;
}

namespace game {

class ImageFlashFade : public engine::Component {
public:
    static constexpr float kBrightAlpha = 0.5f;

    engine::UIImage* flashImage = nullptr;
    float speed = 0.3f;  // seconds of each fade

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Flash();
    void FadeTo(float alpha);

    engine::RoutineHandle mRoutine;
    std::uint64_t mTween = 0;
};

}  // namespace game
