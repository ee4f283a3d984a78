#pragma once
// The gate in front of the temple area. It stays shut, with its blocker of
// thorny vines shown, until the player character's open-gate action lowers
// it; when the door is down the Temple area is unlocked, and from then on the
// save slot's captured Temple area is the only record that the gate is open:
// a village entered with the temple captured shows the gate down at once,
// without sound or achievement.
//
// gateTransform is the door: only its local y moves, from upY (shut) to
// downY (open). The gate's own object is where the player walks to.

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"
#include "game/Actions/ITempleGate.h"

namespace game {

class TempleGate : public engine::Component, public ITempleGate {
public:
    static TempleGate* GetInstance() { return mInstance; }

    // Scene values.
    engine::GameObject* gateTransform = nullptr;
    engine::GameObject* hideIfUnlocked = nullptr;  // shown only while the temple is locked
    std::string openGateSound;
    float upY = 0.0f;
    float downY = -3.56f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The place the player character walks to before opening.
    engine::GameObject* GetTempleGatePosition() override;
    // Lowers the door over duration seconds (game time), then unlocks the
    // temple area. A second call while it moves or once it is open does nothing.
    void Open(float duration) override;

    bool isOpening() const { return mOpening; }
    // Whether the door is down (its y at downY and the temple unlocked).
    bool isOpen() const { return mOpen; }

private:
    void SetDoorY(float y);
    void Opened();

    static inline TempleGate* mInstance = nullptr;
    bool mOpening = false;
    bool mOpen = false;
    engine::TweenHandle mTween;
};

}  // namespace game
