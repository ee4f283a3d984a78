#include <string>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/FinalBattle/TempleGate.h"
#include "game/Core/GameArea.h"
#include "game/World/SaveLoadUtility.h"

// The long goal in the snapshot: the titan's upgrade levels as the slot
// holds them and whether it has risen (the game has gone on to its rising
// or to the final battle), and the temple gate: open in the village, and
// the Temple area captured in the slot.

namespace app {
namespace {

bool TitanRaised() {
    const engine::Scene* scene = engine::Engine::Get().scenes().active();
    return scene != nullptr && (scene->name() == "GodsRiseCutscene" || scene->name() == "bossFight");
}

nlohmann::ordered_json TitanState() {
    const game::SaveData* slot = game::SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) return nullptr;
    return {{"swordLevel", slot->titanSwordUpgradeLevel},
            {"armorLevel", slot->titanArmorUpgradeLevel},
            {"raised", TitanRaised()}};
}

nlohmann::ordered_json TempleState() {
    const game::TempleGate* gate = game::TempleGate::GetInstance();
    if (gate == nullptr) return nullptr;
    const game::SaveData* slot = game::SaveLoadUtility::CurrentSaveSlot();
    return {{"gateOpen", gate->isOpen()},
            {"opening", gate->isOpening()},
            {"areaCaptured", slot != nullptr && game::At(slot->capturedAreas, game::GameArea::Temple)}};
}

}  // namespace

void RegisterTitanCommands(CommandRegistry& registry) {
    registry.SetStateField("titan", TitanState);
    registry.SetStateField("temple", TempleState);
}

}  // namespace app
