#pragma once
// Runs every tween of the game, once per frame, in creation order. Tweens made
// while the manager ticks first move on the next frame. Durations of minutes
// are fine (fades over the rest of a day).

#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"

namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Get();

    // The general form: apply receives the eased progress 0..1.
    Tween& Custom(float duration, Tween::Apply apply);
    // From a fixed start value to an end value.
    Tween& Float(float from, float to, float duration, std::function<void(float)> setter);
    Tween& ColorTween(const Color& from, const Color& to, float duration, std::function<void(const Color&)> setter);
    Tween& Position(const Vector3& from, const Vector3& to, float duration, std::function<void(const Vector3&)> setter);
    // From whatever the getter answers when the tween begins (after its delay).
    Tween& FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    Tween& ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to, float duration);
    Tween& PositionTo(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& to,
                      float duration);
    // A timeline of steps played as one tween.
    Tween& Play(Sequence sequence);
    // Calls back after a delay (a tween with nothing to animate).
    Tween& DelayedCall(float delay, std::function<void()> callback);

    // Ends the tween where it is; with complete, jumps to its end and calls OnComplete.
    void Kill(TweenHandle handle, bool complete = false);
    void KillAll();
    bool IsAlive(TweenHandle handle) const;
    std::size_t ActiveCount() const;

    // Engine side: advances game-time tweens by gameDelta, real-time ones by unscaledDelta.
    void Tick(float gameDelta, float unscaledDelta);

private:
    Tween* Find(TweenHandle handle) const;

    static inline TweenManager* sCurrent = nullptr;
    std::uint64_t mNextId = 1;
    std::vector<std::unique_ptr<Tween>> mTweens;
};

}  // namespace engine
