#pragma once
// Paging between the areas of the strip: a drag moves the camera between
// the neighbouring unlocked areas only, and a release snaps it to one of
// them. A quick flick turns the page towards the flick; a slow release
// turns it only when the camera is already nearer the neighbour; otherwise
// the camera goes back to the area it rests on. The move is a tween of the
// camera's x; a new drag stops a move under way.

#include "engine/Tween/Tween.h"
#include "game/Core/SpatialIndices.h"
#include "game/Input/TouchCamera.h"

namespace game {

class SwipeToMoveCamera : public TouchCamera {
public:
    // A release faster than this many pixels per second is a flick.
    static constexpr float kFlickSpeed = 300.0f;

    SpatialIndices currentIndex = SpatialIndices::Center;
    engine::TweenHandle moveSequence;
    float moveSpeed = 300.0f;
    float dragMultiplier = 0.022f;

    void Update() override;

    void ShowValidButtons() override;
    void OnRelease(float speed) override;
    void MoveTo(SpatialIndices spatialIndex, float speed);

private:
    void Drag();
    // The area at currentIndex + step, when one exists and is unlocked.
    bool Neighbour(int step, float& x, SpatialIndices& index) const;
};

}  // namespace game
