#pragma once
// The steps that the actions' routines share: where a walk aims, how far the
// goal is, starting a walk (face the goal, and the walk sound and "Walk" when
// it is farther than the action's animation distance), and one frame's step
// while it is farther than the arrival distance:
//
//   ActionSteps::BeginWalk(character, audio, goal, 0.5f);
//   while (ActionSteps::WalkStep(character, goal, 0.1f)) co_await engine::NextFrame{};
//   audio.StopWalkSound();
//
// Distances are straight lines through all three coordinates; movement
// changes x only, so a goal at another height than the arrival distance is
// never reached.

#include <memory>

#include "engine/Core/Math.h"
#include "game/Core/Building.h"
#include "game/Core/TrackedObject.h"

namespace engine {
class GameObject;
}

namespace game {

class BuildingClick;
class Character;
class CharacterAudio;

class ActionSteps {
public:
    // (goal x, the actor's own y and z): where most actions aim.
    static engine::Vector3 GroundPoint(const Character& character, engine::Vector3 goal);
    static engine::Vector3 GroundPoint(const Character& character, const BuildingClick& building);
    static float Distance(const Character& character, engine::Vector3 goal);
    static bool IsActive(const Character& character);

    static void BeginWalk(Character& character, CharacterAudio& audio, engine::Vector3 goal,
                          float animationDistance);
    // The walk sound and "Walk" without testing the distance.
    static void BeginWalkAlways(Character& character, CharacterAudio& audio, engine::Vector3 goal);
    // Arrived: the walk sound stops.
    static void EndWalk(CharacterAudio& audio);
    // One step of walking (or running) while farther than arrival; false once there.
    static bool WalkStep(Character& character, engine::Vector3 goal, float arrival);
    static bool RunStep(Character& character, engine::Vector3 goal, float arrival);

    // The scene's building of that kind; null, with a diagnostic naming the
    // actor, when the scene has none.
    static BuildingClick* FindBuilding(Building type, const Character& character);
    // The shelter nearest to the actor; null, with a diagnostic, without a stock.
    static BuildingClick* NearestShelter(const Character& character);
};

}  // namespace game
