#pragma once
// The final battle's two authored sequences, as timelines of tweens.
//
// The quick-time sequence (played when the laser starts to charge, its
// three-second window with it): the camera closes in on the dragon's head,
// the charge gathers at its mouth, the quick-time button comes in pressable
// and leaves just before the window shuts, then the beam fires (over the
// leaping titan, or into it) and the camera returns.
//
// The finisher sequence (played when the titan has landed on the dragon):
// the exchange buttons and the dragon's exchange bar make way for the
// finisher's bar, the titan appears standing on the dragon's back, the
// camera frames them, and the attack button comes in.
//
// Times are seconds of game time from the start of each sequence.

#include <array>

#include "engine/Core/Math.h"
#include "engine/Tween/Sequence.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

namespace game {

class BattleCamera;
class BattleTimeline;
class FinalBattleButton;

struct BossFightCast {
    BattleCamera* camera = nullptr;
    engine::Animator* dragon = nullptr;
    engine::Button* quickTime = nullptr;
    FinalBattleButton* attack = nullptr;
    std::array<engine::GameObject*, 3> moves{};  // the exchange buttons
    engine::GameObject* exchangeBars = nullptr;
    engine::GameObject* finalBars = nullptr;
    engine::GameObject* rider = nullptr;
    BattleTimeline* quickTimeline = nullptr;  // stopped when the finisher takes over the camera
    engine::Vector3 laserView{1.8f, 3.9f, 4.4f};    // camera x, y, size while the laser charges
    engine::Vector3 finisherView{3.2f, 3.6f, 4.6f};  // camera on the dragon and its rider
};

class BossFightSequences {
public:
    static constexpr float kQuickTimeButtonIn = 0.35f;
    static constexpr float kQuickTimeButtonOut = 2.95f;
    static constexpr float kLaserFires = 3.0f;
    static constexpr float kAttackButtonIn = 1.2f;

    static engine::Sequence QuickTime(const BossFightCast& cast);
    static engine::Sequence Finisher(const BossFightCast& cast);
};

}  // namespace game
