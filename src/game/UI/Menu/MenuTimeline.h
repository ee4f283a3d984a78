#pragma once
// One animation timeline of the menu: a sequence of tweened steps (panels
// sliding and fading, flags switched at the end) that can be restarted from
// its beginning or stopped where it is. The steps are made afresh by build
// at every start, so each run begins from the values the timeline sets
// itself, whatever a stopped run left behind. It runs on real time: the menu
// animates whatever the game clock does.

#include <functional>

#include "engine/Scene/Component.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"

namespace game {

class MenuTimeline : public engine::Component {
public:
    std::function<engine::Sequence()> build;

    // Starts from time 0 (a run in progress is stopped first).
    void Play();
    // Stops where it is; what it has set so far stays.
    void Stop();
    bool isPlaying() const;
    float duration() const { return mDuration; }

    void OnDestroy() override { Stop(); }

private:
    engine::TweenHandle mRun;
    float mDuration = 0.0f;
};

}  // namespace game
