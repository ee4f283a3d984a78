/*
 * Takes the character to the controller's current building and then opens the crafting interface.
 * OnStart looks the building up once and hands GoCraft a plain ground point, so the walk depends
 * on neither the controller nor the building afterwards. When either is missing, OnStart returns
 * before a run is started.
 */
#include "game/Actions/ActionCraftObject.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Core/HudNotice.h"
#include "game/World/GameController.h"

namespace game {
namespace {

void OpenCraftingPanel() {
    if (HudNotice* hud = HudNotice::Find("ActionCraftObject")) hud->ChangeBottomUIState(BottomUIState::Crafting);
}

}  // namespace

void ActionCraftObject::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                                CharacterResources& /*resources*/, CharacterAudio& /*audio*/, AIInterface& caller) {
    mCharacter = &character;
    const GameController* controller = GameController::GetInstance();
    if (controller == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' has no crafting order to carry out");
        return;
    }
    const BuildingClick* workplace = ActionSteps::FindBuilding(controller->GetCurrentBuilding(), character);
    if (workplace == nullptr) return;
    StartRun(character, GoCraft(character, caller, ActionSteps::GroundPoint(character, *workplace)));
}

engine::Routine ActionCraftObject::GoCraft(Character& character, AIInterface& caller, engine::Vector3 goal) {
    character.FlipToLookAtPoint(goal.x);
    // Within kReach the walk is skipped: at a distance of 0.6 the panel opens with no "Walk"
    // animation, while at 3 the loop steps once a frame until WalkStep returns false.
    if (ActionSteps::Distance(character, goal) > kReach) {
        character.SetAnimation("Walk");
        while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    }
    character.SetAnimation("Idle");
    OpenCraftingPanel();
    // Stays last: the owner may choose its next state inside this call.
    caller.OnStateExit();
}

}  // namespace game
