/*
 * Holds the movement and lookup helpers that the action routines are built from. None of them
 * keeps state: a routine gets a goal from GroundPoint, starts the walk, then calls a step function
 * once per frame until it returns false, and stops the sound. The lookups return null after a
 * warning, so callers have to test the result.
 */
#include "game/Actions/ActionSteps.h"

#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/Character.h"
#include "game/World/BuildingClick.h"
#include "game/World/BuildingsManager.h"
#include "game/World/ResourceManager.h"

namespace game {

// An actor at (3, 1, 0) sent to (12, 5, 2) gets the goal (12, 1, 0), which leaves 9 to go along x
// alone.
engine::Vector3 ActionSteps::GroundPoint(const Character& character, engine::Vector3 goal) {
    const engine::Vector3 own = character.transform().position();
    return {goal.x, own.y, own.z};
}

engine::Vector3 ActionSteps::GroundPoint(const Character& character, const BuildingClick& building) {
    return GroundPoint(character, building.transform().position());
}

// Offsets of 3 in x and 4 in y give 5, so a difference in height counts as much as one along the
// ground.
float ActionSteps::Distance(const Character& character, engine::Vector3 goal) {
    const engine::Vector3 d = goal - character.transform().position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

bool ActionSteps::IsActive(const Character& character) { return character.gameObject().activeInHierarchy(); }

void ActionSteps::BeginWalk(Character& character, CharacterAudio& audio, engine::Vector3 goal,
                            float animationDistance) {
    character.FlipToLookAtPoint(goal.x);
    // Within the animation distance the actor only turns to the goal; it keeps its current
    // animation and no sound starts.
    if (Distance(character, goal) > animationDistance) {
        audio.StartWalkSound();
        character.SetAnimation("Walk");
    }
}

void ActionSteps::BeginWalkAlways(Character& character, CharacterAudio& audio, engine::Vector3 goal) {
    character.SetAnimation("Walk");
    audio.StartWalkSound();
    character.FlipToLookAtPoint(goal.x);
}

void ActionSteps::EndWalk(CharacterAudio& audio) { audio.StopWalkSound(); }

// The distance is tested before moving, so a call at the goal moves nothing. Exactly at the
// arrival distance counts as there: with 0.5, a distance of 0.6 takes a step and 0.5 returns
// false. True means a step was made, and the caller should wait a frame before asking again.
bool ActionSteps::WalkStep(Character& character, engine::Vector3 goal, float arrival) {
    if (Distance(character, goal) <= arrival) return false;
    character.WalkTowards(goal);
    return true;
}

bool ActionSteps::RunStep(Character& character, engine::Vector3 goal, float arrival) {
    if (Distance(character, goal) <= arrival) return false;
    character.RunTowards(goal);
    return true;
}

BuildingClick* ActionSteps::FindBuilding(Building type, const Character& character) {
    const BuildingsManager* buildings = BuildingsManager::GetInstance();
    // A missing manager and a missing building end the same way, with one warning and null.
    BuildingClick* found = buildings != nullptr ? buildings->GetBuilding(type) : nullptr;
    if (found == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' cannot go to the ", EnumName(type),
                             ": it is not in the scene");
    }
    return found;
}

// The stock does the search, so without a ResourceManager there is no shelter, whatever buildings
// stand.
BuildingClick* ActionSteps::NearestShelter(const Character& character) {
    const ResourceManager* stock = ResourceManager::GetInstance();
    BuildingClick* shelter = stock != nullptr ? stock->GetShelter(character.transform().position()) : nullptr;
    if (shelter == nullptr) engine::Log::Warning("'", character.gameObject().name(), "' finds no shelter");
    return shelter;
}

}  // namespace game
