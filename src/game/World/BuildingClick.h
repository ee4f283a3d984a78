#pragma once
// A building's own object in the village: where actors walk to build, work,
// sleep and unload, and how many of them are inside it right now. While at
// least one actor uses the building its indicator (smoke from the chimney,
// sparks from the furnace) plays.
//
// Its animator plays the construction: "Build" when a construction starts
// (the view shows the scaffold), "Built" once it stands. The touch area
// (mCollider, a box the size of the standing building) is enabled when the
// building stands (at once for one built in the saved game, when its build
// timer runs out for a new one) and disabled while it is a ghost or a
// building site, so a tap on a site reaches nothing. A tap on a standing
// building calls OnClick, which notes it in the log. The construction sound is played by the
// construction's look, stroke by stroke (PlayConstructionSound).

#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "game/Core/Building.h"
#include "game/Core/RecentRecord.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class TriggerBox2D;
}  // namespace engine

namespace game {

class BuildingClick : public engine::Component {
public:
    // Scene values.
    Building assignedBuilding = Building::Hearthglow;
    std::string construction = "event:/Build/Construction";  // the construction sound
    engine::ParticleSystem* indicator = nullptr;  // may be absent
    engine::Animator* mAnimator = nullptr;        // found beside it when not given
    engine::GameObject* mAudio = nullptr;         // an ambient sound object; may be absent
    engine::TriggerBox2D* mCollider = nullptr;    // the touch area; may be absent

    void Awake() override;
    void Start() override;

    void SetBuiltStatus(bool isBuilt);
    void StartBuilding(float duration);
    // The player touched the building.
    void OnClick();
    void PlayConstructionSound();

    // An actor goes in (a sleeper, a smelter) or comes out again.
    void StartUsingBuilding();
    void StopUsingBuilding();
    int GetNumberOfWorkersUsingThisBuilding() const { return numberOfWorkersUsingThisBuilding; }

    // Whether a touch on the building reaches it (its touch area is enabled).
    bool touchable() const { return mTouchable; }
    // Taps that reached it so far.
    int touches() const { return mTouches; }

    std::vector<float> buildTimers;  // the build timers asked for, in order (the latest 128 at least)

private:
    engine::Routine EnableTouchAfter(float duration);
    void SetTouchable(bool touchable);

    int numberOfWorkersUsingThisBuilding = 0;
    bool mTouchable = false;
    int mTouches = 0;
};

}  // namespace game
