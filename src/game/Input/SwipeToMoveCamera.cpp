/*
 * Turns a tracked touch into paging. Update runs the touch tracking, which calls OnRelease when
 * the finger lifts, and then drags if the state is still Dragging. OnRelease picks a target and
 * MoveTo tweens the camera to it. The tween sets currentIndex when it completes, not when it
 * starts, so during a drag or a move the index still names the area last settled on.
 */
#include "game/Input/SwipeToMoveCamera.h"

#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "game/World/GameAreas.h"

namespace game {
namespace {

// On false, area keeps the caller's value, so the Shelter that callers start with is only a
// placeholder.
bool AreaAt(SpatialIndices index, GameArea& area) {
    const GameAreas* areas = GameAreas::GetInstance();
    if (areas == nullptr || !areas->HasAreaWithSpatialIndex(index)) return false;
    area = areas->GetAreaWithSpatialIndex(index);
    return true;
}

float AreaX(GameArea area) {
    const GameAreas* areas = GameAreas::GetInstance();
    const engine::GameObject* location = areas != nullptr ? areas->GetAreaLocation(area) : nullptr;
    return location != nullptr ? location->transform().position().x : 0.0f;
}

std::optional<SpatialIndices> Step(SpatialIndices index, int step) {
    return EnumFromValue<SpatialIndices>(static_cast<long long>(index) + step);
}

}  // namespace

bool SwipeToMoveCamera::Neighbour(int step, float& x, SpatialIndices& index) const {
    const std::optional<SpatialIndices> next = Step(currentIndex, step);
    GameArea area = GameArea::Shelter;
    if (!next || !AreaAt(*next, area)) return false;
    const GameAreas* areas = GameAreas::GetInstance();
    if (areas == nullptr || !areas->GetIsUnlocked(area)) return false;
    x = AreaX(area);
    index = *next;
    return true;
}

void SwipeToMoveCamera::Update() {
    // A touch over the interface ends this frame's work: no release is made.
    if (TrackTouch() == Touch::OverInterface) return;
    if (currentState == PageState::Dragging) Drag();
}

void SwipeToMoveCamera::Drag() {
    HideIndicators();
    engine::TweenManager::Get().Kill(moveSequence);
    const float x = X();
    float right = x, left = x;
    SpatialIndices unused = currentIndex;
    // A missing or locked neighbour makes the present x the limit, and the strict test below then
    // refuses movement that way.
    if (!Neighbour(+1, right, unused)) right = x;
    if (!Neighbour(-1, left, unused)) left = x;
    // 50 pixels to the right shift the camera 1.1 units left at the default multiplier; a step
    // that would reach a limit is dropped, not shortened.
    const float candidate = x - deltaPos * dragMultiplier;
    if (left < candidate && candidate < right) SetX(candidate);
}

void SwipeToMoveCamera::OnRelease(float speed) {
    engine::Log::Debug("paging camera released at ", speed, " pixels per second");
    float x = 0.0f;
    SpatialIndices index = currentIndex;
    // A flick with no unlocked area on its side skips the nearness test and goes back.
    if (std::abs(speed) > kFlickSpeed) {
        // The finger moved left: the next area to the right comes in.
        if (Neighbour(speed < 0.0f ? +1 : -1, x, index)) {
            engine::Log::Debug("paging camera flicked to ", EnumName(index));
            currentState = PageState::MovingToNewPos;
            // The sign does not matter, as MoveTo takes the absolute value: -600 gives 200 units
            // per second.
            MoveTo(index, speed / 3.0f);
            return;
        }
    } else {
        GameArea current = GameArea::Shelter;
        const float here = AreaAt(currentIndex, current) ? AreaX(current) : X();
        const float camera = X();
        // With areas at 0 and 10, a camera released slowly at 6 moves on from 0 (4 < 6), while one
        // at 5 ties and goes back.
        if (Neighbour(here < camera ? +1 : -1, x, index) && std::abs(camera - x) < std::abs(camera - here)) {
            engine::Log::Debug("paging camera moves on to ", EnumName(index));
            currentState = PageState::MovingToNewPos;
            MoveTo(index, 100.0f);
            return;
        }
    }
    engine::Log::Debug("paging camera goes back to ", EnumName(currentIndex));
    currentState = PageState::ResettingToOldPos;
    MoveTo(currentIndex, 100.0f);
}

void SwipeToMoveCamera::MoveTo(SpatialIndices spatialIndex, float speed) {
    GameArea area = GameArea::Shelter;
    if (!AreaAt(spatialIndex, area)) return;
    const float from = X(), to = AreaX(area);
    // A zero speed gives a zero duration instead of a division by zero; 10 units at 100 take 0.1
    // seconds.
    const float duration = std::abs(speed) > 0.0f ? std::abs(to - from) / std::abs(speed) : 0.0f;
    engine::TweenManager& tweens = engine::TweenManager::Get();
    tweens.Kill(moveSequence);
    moveSequence = tweens.Float(from, to, duration, [this](float value) { SetX(value); })
                       .SetOwner(LifetimeToken())
                       .OnComplete([this, spatialIndex] {
                           // ShowValidButtons returns early unless the state is Stable, and it
                           // reads currentIndex, so both are set before the call.
                           currentState = PageState::Stable;
                           currentIndex = spatialIndex;
                           ShowValidButtons();
                       })
                       .handle();
}

void SwipeToMoveCamera::ShowValidButtons() {
    if (currentState != PageState::Stable) return;
    const GameAreas* areas = GameAreas::GetInstance();
    if (areas == nullptr) return;
    GameArea area = GameArea::Shelter;
    // Where the strip has no area the button is left as it was; a locked area hides it.
    if (const std::optional<SpatialIndices> right = Step(currentIndex, +1); right && AreaAt(*right, area)) {
        if (rightButton != nullptr) rightButton->SetActive(areas->GetIsUnlocked(area));
    }
    if (const std::optional<SpatialIndices> left = Step(currentIndex, -1); left && AreaAt(*left, area)) {
        if (leftButton != nullptr) leftButton->SetActive(areas->GetIsUnlocked(area));
    }
}

}  // namespace game
