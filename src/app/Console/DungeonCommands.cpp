/*
 * Drives and reports the dungeon through the scene's DungeonManager and DungeonHud singletons. The
 * Dungeon command maps an operation name to a button, asks the HUD whether that button can be
 * pressed, and then clicks it, so the manager is never told directly to act. DungeonState only
 * reads the same objects and answers null where there is no manager. The two until conditions look
 * the HUD up at every test, so a wait can begin before a dungeon exists.
 */
#include <array>
#include <string>
#include <string_view>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Dungeon/DungeonButton.h"
#include "game/Dungeon/DungeonHud.h"
#include "game/Dungeon/DungeonInventory.h"
#include "game/Dungeon/DungeonManager.h"

// The dungeon at the console: the controller's operations as the interface
// calls them (`dungeon`), the snapshot's dungeon, and `until` a task button
// is offered or a panel is shown. The buttons themselves are pressed with
// `press` ("DungeonTasks/Attack", "Pause", "ReturnToSettlement").

namespace app {
namespace {

using game::EnumName;

// Takes a member of any enum that EnumName knows and copies its name into a string, the form the
// JSON values and messages here need.
std::string Name(auto member) { return std::string(EnumName(member)); }

// An operation's index here is also its index in kButtons, so both arrays must change together.
// The last entry has no partner there, and Dungeon recognises it by its index being equal to the
// size of kButtons; a new operation therefore goes before it.
constexpr std::array<std::string_view, 9> kOperations{"PlayerAttack", "GoToNextRoom", "OpenTreasure",
                                                      "SearchPile",   "DoExamine",    "DoHeal",
                                                      "OnRoomClear",  "DoRetreat",    "DoDungeonExit"};
// The button of each operation, in kOperations' order; the last, the party's
// way home, is the end panel's ReturnToSettlement.
constexpr std::array<game::DungeonTasks, 8> kButtons{
    game::DungeonTasks::Attack,     game::DungeonTasks::MoveToNextArea, game::DungeonTasks::OpenTreasure,
    game::DungeonTasks::SearchPile, game::DungeonTasks::Examine,        game::DungeonTasks::Heal,
    game::DungeonTasks::IgnorePile, game::DungeonTasks::Retreat};

nlohmann::ordered_json DungeonState();

// The DungeonManager operation, sent by pressing its button as a player
// does, and only while the interface offers that button
// (DungeonHud.IsTaskPressable, IsReturnPressable).
CommandOutcome Dungeon(CommandArgs& args, ConsoleSession&) {
    // The index is used on the arrays below only after args.ok() has confirmed that the name was
    // one of the list.
    const int op = args.EnumIndex("op", kOperations);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    game::DungeonManager* manager = game::DungeonManager::GetInstance();
    game::DungeonHud* hud = game::DungeonHud::GetInstance();
    // The order of these three checks matters: the manager has to exist before it can be asked
    // whether it is set up or has been left.
    if (manager == nullptr || hud == nullptr) return CommandOutcome::Fail("there is no dungeon in this scene");
    if (!manager->IsSetUp()) return CommandOutcome::Fail("the dungeon is still being set up");
    if (manager->HasLeft()) return CommandOutcome::Fail("the party has left the dungeon");
    const std::string name(kOperations[static_cast<std::size_t>(op)]);
    // Index 8, DoDungeonExit, lies one past the end of kButtons and must be handled before the
    // lookup below.
    if (static_cast<std::size_t>(op) == kButtons.size()) {
        if (!hud->IsReturnPressable()) {
            return CommandOutcome::Fail("the dungeon does not offer " + name + " now (its ReturnToSettlement is on the "
                                        "end panel, which is not shown; the " + hud->PanelShown() + " panel is)");
        }
        hud->OnReturnToSettlemetButtonClicked();
        return CommandOutcome::Ok({{"op", name}});
    }
    // For example OnRoomClear is index 6 and so presses IgnorePile.
    const game::DungeonTasks task = kButtons[static_cast<std::size_t>(op)];
    if (!hud->IsTaskPressable(task)) {
        std::string why;
        // The reasons run from the widest to the narrowest: another panel in front, then a button
        // this room does not show, and what remains is a shown button that cannot be pressed now.
        if (std::string_view(hud->PanelShown()) != "hud") {
            why = std::string("the ") + hud->PanelShown() + " panel is in front";
        } else if (!hud->IsButtonShown(task)) {
            why = "this room shows no " + Name(task) + " button";
        } else {
            why = "its " + Name(task) + " button is not pressable while a task runs";
        }
        return CommandOutcome::Fail("the dungeon does not offer " + name + " now (" + why + ")");
    }
    // The entry is dereferenced without a test of its own; it relies on IsTaskPressable having
    // just said yes for this task.
    At(hud->taskButtons, task)->OnClick();
    // Says that the click was delivered. What came of it is read from the snapshot or awaited with
    // until.
    return CommandOutcome::Ok({{"op", name}});
}

// ---- The snapshot -----------------------------------------------------------------

nlohmann::ordered_json Member(const game::AI& ai) {
    return {{"name", ai.mName},
            {"job", Name(ai.myType)},
            {"state", Name(ai.GetCurrentState())},
            {"x", ai.transform().position().x},
            {"health", ai.GetHealth()},
            {"maxHealth", ai.GetMaxHealth()},
            {"alive", ai.IsAlive()}};
}

// Describes the HUD the manager holds, with the map and the loot list given as counts rather than
// contents.
nlohmann::ordered_json Hud(const game::DungeonHud& hud) {
    nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
    for (game::DungeonTasks task : game::AllMembers<game::DungeonTasks>()) {
        const game::DungeonButton* button = At(hud.taskButtons, task);
        // A button that is not shown is left out altogether, so a missing name means not offered
        // in this room, while interactable false means shown but not pressable.
        if (button == nullptr || !hud.IsButtonShown(task)) continue;
        buttons[Name(task)] = {{"interactable", button->IsInteractable()},
                               {"running", button->isActivated},
                               {"progress", button->BarValue()}};
    }
    return {{"panel", hud.PanelShown()},
            {"buttons", buttons},
            {"mapRooms", hud.pointsList.size()},
            {"mapHighlight", hud.HighlightedPoint()},
            {"lootRows", hud.shownLootRows()}};
}

// Builds the whole answer afresh at each call and keeps nothing between calls. Parts that may be
// absent, such as the player or the content, start as null and are filled in only when their
// object exists.
nlohmann::ordered_json DungeonState() {
    const game::DungeonManager* manager = game::DungeonManager::GetInstance();
    if (manager == nullptr) return nullptr;
    nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
    for (game::RoomType room : manager->dungeonSequence) rooms.push_back(Name(room));
    nlohmann::ordered_json party = nlohmann::ordered_json::array();
    for (const game::AI* member : manager->warriorsList) {
        // Empty slots are skipped, so a position in this array need not be the same position in
        // warriorsList.
        if (member != nullptr) party.push_back(Member(*member));
    }
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    for (const engine::GameObject* object : manager->attackingEnemies) {
        // The list holds plain game objects, so the monster is looked up on each one. Entries that
        // are null or carry no EnemyAI are left out.
        const game::EnemyAI* monster = object != nullptr ? object->GetComponent<game::EnemyAI>() : nullptr;
        if (monster == nullptr) continue;
        enemies.push_back({{"type", Name(monster->myType)},
                           {"state", Name(monster->GetCurrentState())},
                           {"x", object->transform().position().x},
                           {"health", monster->GetHealth()},
                           {"alive", monster->IsAlive()}});
    }
    nlohmann::ordered_json content = nullptr;
    if (const engine::GameObject* thing = manager->sackInstance) {
        content = {{"name", thing->name()}, {"x", thing->transform().position().x}};
    }
    // Both objects are present even without an inventory, so a reader finds empty loot rather than
    // null.
    nlohmann::ordered_json loot = {{"resources", nlohmann::ordered_json::object()},
                                   {"items", nlohmann::ordered_json::object()}};
    if (const game::DungeonInventory* inventory = game::DungeonInventory::GetInstance()) {
        for (const auto& [type, quantity] : inventory->GetResources()) loot["resources"][Name(type)] = quantity;
        for (const auto& [item, quantity] : inventory->GetItems()) loot["items"][Name(item)] = quantity;
    }
    nlohmann::ordered_json player = nullptr;
    if (const game::PlayerStateManager* leader = manager->player) {
        player = {{"state", Name(leader->GetCurrentState())},
                  {"x", leader->transform().position().x},
                  {"health", leader->GetHealth()},
                  {"maxHealth", leader->GetMaxHealth()},
                  {"alive", leader->IsAlive()}};
    }
    // With no rooms in the sequence there is no current type to ask for, so CurrentRoomType is not
    // called and roomType is null.
    const bool inRange = !manager->dungeonSequence.empty();
    return {{"setUp", manager->IsSetUp()},
            {"room", manager->mCurrentRoom},
            {"roomType", inRange ? nlohmann::ordered_json(Name(manager->CurrentRoomType())) : nullptr},
            {"rooms", rooms},
            {"roomCleared", manager->IsRoomCleared()},
            {"bounds", {manager->GetLeftMostXPoint(), manager->GetRightMostXPoint()}},
            {"player", player},
            {"party", party},
            {"enemies", enemies},
            {"content", content},
            {"loot", loot},
            {"deadWarriorIndices", manager->deadWarriorIndices},
            {"warriorIndices", manager->warriorIndices},
            {"hud", manager->hud != nullptr ? Hud(*manager->hud) : nullptr}};
}

// "dungeonButton": true once that task button is shown and pressable.
std::function<bool()> ButtonOffered(CommandArgs& args, ConsoleSession&) {
    // The field read here must have the same name as the registered condition, because Until picks
    // the condition by finding that name among the arguments.
    const int index = args.EnumIndex("dungeonButton", game::EnumNames<game::DungeonTasks>());
    if (!args.ok()) return {};
    const auto task = game::MemberAt<game::DungeonTasks>(static_cast<std::size_t>(index));
    // Captures only the task, not the HUD or the button, so no pointer is kept across frames in
    // which the scene may change. Without a HUD the condition is simply not met yet.
    return [task] {
        const game::DungeonHud* hud = game::DungeonHud::GetInstance();
        const game::DungeonButton* button = hud != nullptr ? At(hud->taskButtons, task) : nullptr;
        return button != nullptr && hud->IsButtonShown(task) && button->IsInteractable();
    };
}

// "dungeonPanel": true once that panel of the dungeon is the one shown.
std::function<bool()> PanelShown(CommandArgs& args, ConsoleSession&) {
    // Static, and made of string literals, so the view captured below stays valid after this
    // function has returned.
    static constexpr std::array<std::string_view, 5> kPanels{"hud", "pause", "gameOver", "dungeonOver", "fading"};
    const int index = args.EnumIndex("dungeonPanel", kPanels);
    if (!args.ok()) return {};
    const std::string_view wanted = kPanels[static_cast<std::size_t>(index)];
    return [wanted] {
        const game::DungeonHud* hud = game::DungeonHud::GetInstance();
        // Having a string_view on one side makes this a comparison of the text, not of two
        // pointers.
        return hud != nullptr && wanted == hud->PanelShown();
    };
}

}  // namespace

// The "dungeon" field already has its place in the snapshot's order from RegisterCoreCommands;
// this puts a real provider there.
void RegisterDungeonCommands(CommandRegistry& registry) {
    registry.AddCommand("dungeon", Dungeon);
    registry.SetStateField("dungeon", DungeonState);
    registry.AddUntilCondition("dungeonButton", ButtonOffered);
    registry.AddUntilCondition("dungeonPanel", PanelShown);
}

}  // namespace app
