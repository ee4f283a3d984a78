/*
 * Composes the fight's two scripted sequences from small steps placed on one clock. Cues turns
 * each step into a tween that runs from time zero, so steps may overlap freely; the finished
 * Sequence is then moved out to the caller. The steps act through pointers copied from the cast,
 * and those are checked for null when used, so an incomplete cast loses only the affected steps.
 * Both sequences steer the same camera focus and dragon parameters, so the finisher first rewinds
 * the quick-time timeline.
 */
#include "game/Scenes/BossFightSequences.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "game/FinalBattle/BattleCamera.h"
#include "game/FinalBattle/BattleTimeline.h"
#include "game/FinalBattle/FinalBattleButton.h"

namespace game {
namespace {

// Places steps at absolute times: each is joined at the start and keeps
// still until its own start comes.
class Cues {
public:
    // The joined tween lasts start + seconds, so p times that is the elapsed time. For start 3.0
    // and seconds 0.9, p = 0.5 is 1.95 s and does nothing; 3.45 s gives local 0.5. The outer ease
    // must be linear for this to hold, and the step's own ease is applied to local.
    void Move(float start, float seconds, std::function<void(float)> apply, engine::Ease ease = engine::Ease::InOutSine) {
        const float whole = start + seconds;
        mSequence.Join(
            whole,
            [start, seconds, ease, apply = std::move(apply)](float p) {
                const float local = std::clamp((p * (start + seconds) - start) / std::max(seconds, 1e-4f), 0.0f, 1.0f);
                // Without this test a waiting step would keep applying its first value: the
                // camera's return would pin the focus to the close view from the start.
                if (p * (start + seconds) >= start) apply(engine::Evaluate(ease, local));
            },
            engine::Ease::Linear);
    }
    void Call(float at, std::function<void()> callback) {
        // Shared, so copies of the callback agree on whether it has fired. It is never reset: a
        // replay needs a newly built sequence.
        auto done = std::make_shared<bool>(false);
        mSequence.Join(
            at,
            [done, callback = std::move(callback)](float p) {
                if (p >= 1.0f && !*done) {
                    *done = true;
                    callback();
                }
            },
            engine::Ease::Linear);
    }
    engine::Sequence Take() { return std::move(mSequence); }

private:
    engine::Sequence mSequence;
};

void Frame(BattleCamera* camera, engine::Vector3 from, engine::Vector3 to, float t) {
    if (camera != nullptr) camera->focus = engine::Lerp(from, to, t);
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

engine::Sequence BossFightSequences::QuickTime(const BossFightCast& cast) {
    Cues cues;
    BattleCamera* camera = cast.camera;
    const engine::Vector3 rest = camera != nullptr ? camera->rest : engine::Vector3{};
    const engine::Vector3 close = cast.laserView;
    cues.Move(0.0f, 0.7f, [camera, rest, close](float t) { Frame(camera, rest, close, t); });
    engine::Animator* dragon = cast.dragon;
    cues.Move(0.0f, kLaserFires, [dragon](float t) {
        if (dragon != nullptr) dragon->SetFloat("Charge", t);
    }, engine::Ease::OutQuad);
    const std::array<engine::GameObject*, 3> moves = cast.moves;
    cues.Call(0.0f, [moves] {
        for (engine::GameObject* move : moves) Show(move, false);
    });
    engine::Button* button = cast.quickTime;
    cues.Call(kQuickTimeButtonIn, [button] {
        if (button == nullptr) return;
        button->gameObject().SetActive(true);
        button->SetInteractable(true);
        button->Select();
    });
    cues.Call(kQuickTimeButtonOut, [button] {
        if (button == nullptr) return;
        button->SetInteractable(false);
        button->gameObject().SetActive(false);
    });
    // The charge's rise ends at this same moment with Charge at 1, so the drop to 0 is joined
    // after it.
    cues.Call(kLaserFires, [dragon] {
        if (dragon != nullptr) dragon->SetFloat("Charge", 0.0f);
    });
    cues.Move(kLaserFires, 0.9f, [dragon](float t) {
        // Rises to 1 in the first 15% (0.135 s of 0.9), then falls evenly to 0: t = 0.575 gives
        // 0.5.
        if (dragon != nullptr) dragon->SetFloat("Laser", t < 0.15f ? t / 0.15f : 1.0f - (t - 0.15f) / 0.85f);
    }, engine::Ease::Linear);
    cues.Move(kLaserFires + 0.6f, 0.8f, [camera, rest, close](float t) { Frame(camera, close, rest, t); });
    return cues.Take();
}

engine::Sequence BossFightSequences::Finisher(const BossFightCast& cast) {
    Cues cues;
    const BossFightCast c = cast;
    cues.Call(0.0f, [c] {
        // Rewound before the values below are reset, since the beam or charge may be partway
        // through.
        if (c.quickTimeline != nullptr) c.quickTimeline->Rewind();
        for (engine::GameObject* move : c.moves) Show(move, false);
        Show(c.exchangeBars, false);
        Show(c.finalBars, true);
        Show(c.rider, true);
        if (c.dragon != nullptr) c.dragon->SetFloat("Laser", 0.0f);
        if (c.dragon != nullptr) c.dragon->SetFloat("Charge", 0.0f);
        if (c.quickTime != nullptr) c.quickTime->gameObject().SetActive(false);
    });
    BattleCamera* camera = cast.camera;
    // Read while the sequence is being built, so the pan starts from the focus of that moment, not
    // necessarily from rest.
    const engine::Vector3 from = camera != nullptr ? camera->focus : engine::Vector3{};
    const engine::Vector3 to = cast.finisherView;
    cues.Move(0.0f, 0.9f, [camera, from, to](float t) { Frame(camera, from, to, t); });
    FinalBattleButton* attack = cast.attack;
    cues.Call(kAttackButtonIn, [attack] {
        if (attack == nullptr) return;
        attack->gameObject().SetActive(true);
        attack->ShowEnabled(true);
    });
    return cues.Take();
}

}  // namespace game
