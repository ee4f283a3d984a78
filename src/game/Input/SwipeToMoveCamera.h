#pragma once
// Paging between the areas of the strip: a drag moves the camera between
// the neighbouring unlocked areas only, and a release snaps it to one of
// them. A quick flick turns the page towards the flick; a slow release
// turns it only when the camera is already nearer the neighbour; otherwise
// the camera goes back to the area it rests on. The move is a tween of the
// camera's x; a new drag stops a move under way.

#include "engine/Core/Math.h"
#include "engine/Tween/Tween.h"
#include "game/Input/CameraControl.h"
#include "game/Core/SpatialIndices.h"

namespace game {

class SwipeToMoveCamera : public CameraControl {
public:
    // A release faster than this many pixels per second is a flick.
    static constexpr float kFlickSpeed = 300.0f;

    SpatialIndices currentIndex = SpatialIndices::Center;
    engine::Vector2 startPos, endPos, lastPos;
    float deltaPos = 0.0f;
    float deltaTime = 0.0f, startTime = 0.0f, endTime = 0.0f;
    engine::TweenHandle moveSequence;
    float moveSpeed = 300.0f;
    float dragMultiplier = 0.022f;

    void Update() override;

    void ShowValidButtons() override;
    void OnRelease(float speed);
    void MoveTo(SpatialIndices spatialIndex, float speed);

private:
    bool TrackTouch();  // false: the touch lies on the interface
    void Drag();
    // The area at currentIndex + step, when one exists and is unlocked.
    bool Neighbour(int step, float& x, SpatialIndices& index) const;
};

}  // namespace game
