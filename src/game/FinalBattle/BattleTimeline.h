#pragma once
// A timeline of the final battle: one authored sequence of tweened steps
// (buttons shown and made pressable, the camera moved, the fighters'
// triggers fired) that the fight rewinds to its beginning and plays. The
// steps are made afresh by build at every play, so a run starts from the
// values the timeline sets itself, whatever an earlier run left. It runs on
// game time, so the pause screen and the defeat and victory screens (time
// scale 0) hold it where it is, like every wait of the fight.

#include <functional>

#include "engine/Scene/Component.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"

namespace game {

class BattleTimeline : public engine::Component {
public:
    std::function<engine::Sequence()> build;

    // Stops a run in progress; the next Play starts from time 0.
    void Rewind();
    // Plays from time 0 (after Rewind, or from a stop anywhere).
    void Play();
    bool isPlaying() const;
    int timesPlayed() const { return mPlays; }

    void OnDestroy() override { Rewind(); }

private:
    engine::TweenHandle mRun;
    int mPlays = 0;
};

}  // namespace game
