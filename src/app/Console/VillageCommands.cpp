/*
 * Gives console scripts commands over the village's people and reports those people as JSON.
 * Command, Build and Craft share one path: check the arguments, find the controller and a living
 * player character, ask the matching panel whether a player could press that entry, and then call
 * the controller. Helpers on that path return null and fill an error string, which the command
 * turns into a failed outcome. Damage goes past the panels and works directly on the actor
 * FindActor picks. The state functions read the scene's singletons and give JSON null where one is
 * absent.
 */
#include <memory>
#include <string>

#include "app/Console/Console.h"
#include "app/Console/InputText.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Characters/WorkerManager.h"
#include "game/UI/Village/BuildUI.h"
#include "game/UI/Village/ItemUI.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/UI/Village/TasksUI.h"
#include "game/World/BuildingsManager.h"
#include "game/World/GameController.h"
#include "game/World/ItemsManager.h"

// The village's people at the console: commanding the player character,
// ordering buildings and crafts as the panels' buttons do, hitting an actor
// (a test's shortcut to a fight's outcome), and the snapshot's player,
// population, monsters and messages.

namespace app {
namespace {

using game::CharacterState;
using game::EnumName;
using game::EnumNames;

// Copies the enum member's name into a std::string of its own, so that callers can join it to
// message text with + or store it in JSON.
std::string Name(auto member) { return std::string(EnumName(member)); }

// On null the reason is left in error; on success error is not touched, so one string can be
// handed on to LivingPlayer and still hold the first failure.
game::GameController* Controller(std::string& error) {
    game::GameController* controller = game::GameController::GetInstance();
    if (controller == nullptr) error = "there is no game controller in this scene (the village has one)";
    return controller;
}

// The cast gives null both when mPlayer is null and when it is some other kind of character, so
// one message covers both. A dead player is turned into null as well, which lets callers test a
// single pointer before giving an order.
game::PlayerStateManager* LivingPlayer(game::GameController& controller, std::string& error) {
    auto* player = dynamic_cast<game::PlayerStateManager*>(controller.mPlayer);
    if (player == nullptr) {
        error = "the village has no player character";
    } else if (!player->IsAlive()) {
        error = "the player character is dead";
        player = nullptr;
    }
    return player;
}

// GameController.RecieveCommand, as the task panel sends it. The answer is
// the player character's state afterwards: a command given while it must
// finish something first is dropped, and the state stays as it was.
CommandOutcome Command(CommandArgs& args, ConsoleSession&) {
    // The index means something only if the arguments read well, so args.ok() comes before
    // MemberAt turns it into a state. The later commands keep the same order.
    const int index = args.EnumIndex("state", EnumNames<CharacterState>());
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    const auto state = game::MemberAt<CharacterState>(static_cast<std::size_t>(index));
    // This needs nothing but the table, so a state without a player action is refused with the
    // same words in any scene, even one without a controller.
    if (!At(game::StateActions, state).player) {
        return CommandOutcome::Fail("the player character has no action for " + Name(state));
    }
    std::string error;
    game::GameController* controller = Controller(error);
    // LivingPlayer takes a reference, so it is called only when a controller was found. Otherwise
    // player stays null and error still holds the text from Controller.
    game::PlayerStateManager* player = controller ? LivingPlayer(*controller, error) : nullptr;
    if (player == nullptr) return CommandOutcome::Fail(error);
    // The Attack task is offered only while there is someone to attack: an
    // Attack without a target would stand idle and drop every later task.
    if (state == CharacterState::Attack && !player->CanAttack()) {
        return CommandOutcome::Fail("the player character has nothing to attack");
    }
    // Only what a task button sends, and only while the panel offers that task.
    const std::optional<game::Tasks> task = game::TasksUI::TaskSending(state);
    // An empty optional ends the command here, which is what allows *task to be read in the panel
    // check below.
    if (!task) return CommandOutcome::Fail("no task orders " + Name(state) + "; the player character is never given it");
    const game::TasksUI* panel = game::TasksUI::GetInstance();
    if (panel == nullptr || !panel->IsTaskPressable(*task)) {
        return CommandOutcome::Fail("the task panel does not offer " + Name(*task) + " now");
    }
    // The order goes through the controller, and the state is read from the player only after that
    // call. Reading it earlier would report the state before the order.
    controller->RecieveCommand(state);
    return CommandOutcome::Ok({{"state", Name(player->GetCurrentState())}});
}

// GameController.OnBuildCommand, for what the build panel offers a player
// now (BuildUI.IsBuildingPressable): an unlocked, affordable building while
// the player character is not building already.
CommandOutcome Build(CommandArgs& args, ConsoleSession&) {
    const int index = args.EnumIndex("building", EnumNames<game::Building>());
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    const auto building = game::MemberAt<game::Building>(static_cast<std::size_t>(index));
    std::string error;
    game::GameController* controller = Controller(error);
    game::PlayerStateManager* player = controller ? LivingPlayer(*controller, error) : nullptr;
    if (player == nullptr) return CommandOutcome::Fail(error);
    const game::BuildingsManager* buildings = game::BuildingsManager::GetInstance();
    const game::BuildUI* panel = game::BuildUI::GetInstance();
    if (buildings == nullptr || panel == nullptr) return CommandOutcome::Fail("there is no build panel in this scene");
    // The panel alone decides whether the order is refused; the tests inside only pick the
    // wording. The first match wins: a building that is both locked and too dear is reported as
    // locked. The last branch takes whatever the three tests before it did not explain.
    if (!panel->IsBuildingPressable(building)) {
        std::string why;
        if (!buildings->IsConstructionUnlocked(building)) {
            why = "built already, or its area or the building it needs is missing";
        } else if (!buildings->HaveEnoughResourcesToBuild(building)) {
            why = "the stock cannot pay for it";
        } else if (player->GetCurrentState() == CharacterState::ConstructBuilding) {
            // The controller's current building is asked for only while the player is in
            // ConstructBuilding, the state in which the answer names the work that is holding
            // things up.
            why = "the player character is building " + Name(controller->GetCurrentBuilding()) + " and finishes it first";
        } else {
            why = "its entry is not pressable: the build tab is not open to the player yet";
        }
        return CommandOutcome::Fail("the build panel does not offer " + Name(building) + " now (" + why + ")");
    }
    controller->OnBuildCommand(building);
    return CommandOutcome::Ok({{"building", Name(building)}, {"state", Name(player->GetCurrentState())}});
}

// GameController.OnCraftCommand, for what the crafting panel offers a
// player now (ItemUI.IsItemPressable): an unlocked, affordable item that is
// not being made already.
CommandOutcome Craft(CommandArgs& args, ConsoleSession&) {
    const int index = args.EnumIndex("item", EnumNames<game::Item>());
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    const auto item = game::MemberAt<game::Item>(static_cast<std::size_t>(index));
    std::string error;
    game::GameController* controller = Controller(error);
    game::PlayerStateManager* player = controller ? LivingPlayer(*controller, error) : nullptr;
    if (player == nullptr) return CommandOutcome::Fail(error);
    const game::ItemsManager* items = game::ItemsManager::GetInstance();
    const game::ItemUI* panel = game::ItemUI::GetInstance();
    if (items == nullptr || panel == nullptr) return CommandOutcome::Fail("there is no crafting panel in this scene");
    // As in Build, the panel's answer decides and the chain explains it. Being made is tested
    // before the stock, so an item that is under way and also unaffordable is reported as under
    // way.
    if (!panel->IsItemPressable(item)) {
        std::string why;
        if (!items->IsUnlocked(item)) {
            why = "its workshop is not built";
        } else if (panel->IsCrafting(item)) {
            why = "one is being made; its entry opens again when it is done";
        } else if (!items->HaveEnoughResourcesToCraft(item)) {
            why = "the stock cannot pay for it";
        } else {
            why = "its entry is not pressable: the crafting tab is not open to the player yet";
        }
        return CommandOutcome::Fail("the crafting panel does not offer " + Name(item) + " now (" + why + ")");
    }
    controller->OnCraftCommand(item);
    return CommandOutcome::Ok({{"item", Name(item)}});
}

// The one actor a command names: the player character, worker W (index in
// the worker list or name) or monster E (index in the snapshot's enemies).
game::AIInterface* FindActor(CommandArgs& args, std::string& error) {
    // Three results are possible: an actor, null with error filled, or null with error empty. The
    // last one means that the arguments themselves failed or that the monster's object has no
    // AIInterface, so the caller has to look at args again to tell these apart.
    const std::optional<int> enemy = args.OptionalInt("enemy");
    const bool byWorker = args.Has("worker");
    if (!args.ok()) return nullptr;
    if (enemy && byWorker) {
        error = "name one actor: \"worker\" or \"enemy\", not both";
        return nullptr;
    }
    if (enemy) {
        const game::EnemyManager* monsters = game::EnemyManager::GetInstance();
        if (monsters == nullptr) {
            error = "there are no monsters in this scene";
            return nullptr;
        }
        // A copy, because the dead are appended to it and the manager's own list must stay as it
        // is. With 3 live and 2 dead actors, positions 0 to 2 are the live ones, 3 and 4 the dead,
        // and 5 is refused.
        std::vector<engine::GameObject*> all = monsters->GetLiveActors();
        all.insert(all.end(), monsters->GetDeadActors().begin(), monsters->GetDeadActors().end());
        // The negative test has to come before the cast to std::size_t, where -1 would become a
        // huge index.
        if (*enemy < 0 || *enemy >= static_cast<int>(all.size())) {
            error = "no monster at position " + std::to_string(*enemy);
            return nullptr;
        }
        return all[static_cast<std::size_t>(*enemy)]->GetComponent<game::AIInterface>();
    }
    if (byWorker) {
        const game::WorkerManager* workers = game::WorkerManager::GetInstance();
        if (workers == nullptr) {
            error = "there is no worker population in this scene";
            return nullptr;
        }
        // Read as raw JSON because the field may hold either of two types, an integer or a string;
        // the check below turns away everything else before get is called.
        const nlohmann::json& which = args.raw()["worker"];
        if (!which.is_number_integer() && !which.is_string()) {
            error = "field \"worker\" must be an index into the worker list or a name, not " + DescribeInput(which);
            return nullptr;
        }
        const std::vector<game::AI*>& list = workers->workersList;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A number is compared with the position and a string with the name, so 2 means the
            // third worker while "2" means a worker of that name. Comparing as long long lets -1
            // simply match nothing. Where two workers share a name, the first in the list is
            // taken.
            if ((which.is_number_integer() && which.get<long long>() == static_cast<long long>(i)) ||
                (which.is_string() && which.get<std::string>() == list[i]->mName)) {
                return list[i];
            }
        }
        error = "no worker " + DescribeInput(which);
        return nullptr;
    }
    // Reached when neither field was given: the player character is the default target. No living
    // check is made, so a dead player is returned too.
    const game::GameController* controller = game::GameController::GetInstance();
    if (controller == nullptr || controller->mPlayer == nullptr) {
        error = "there is no player character in this scene";
        return nullptr;
    }
    return controller->mPlayer;
}

// Far past any actor's health, and far from an overflow of it.
constexpr int kMaxDamage = 1'000'000;

// AIInterface.TakeDamage on one actor, as a blow that lands would call it.
CommandOutcome Damage(CommandArgs& args, ConsoleSession&) {
    const int damage = args.Int("damage", 0, kMaxDamage);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    std::string error;
    game::AIInterface* actor = FindActor(args, error);
    // Checked again because FindActor reads fields of its own. Without this, a malformed "enemy"
    // would come back as null with an empty error and be reported as an actor without a brain.
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    if (actor == nullptr) return CommandOutcome::Fail(error.empty() ? "that actor has no brain" : error);
    actor->TakeDamage(damage);
    // Both values are read after the blow, so the answer shows its outcome and a script needs no
    // snapshot to learn whether the actor survived.
    return CommandOutcome::Ok({{"health", actor->GetHealth()}, {"alive", actor->IsAlive()}});
}

// ---- The snapshot ---------------------------------------------------------------

nlohmann::ordered_json Carrying(const game::CharacterResources* resources) {
    // A missing resource component becomes JSON null, which keeps the "carrying" key present for
    // every person reported.
    if (resources == nullptr) return nullptr;
    return {{"resource", Name(resources->GetResourceType())}, {"quantity", resources->GetResourceQuantity()}};
}

// Unlike LivingPlayer, this keeps a dead player character in the report, with "alive" false. Null
// means that there is no controller or no player character of the expected type.
nlohmann::ordered_json PlayerState() {
    const game::GameController* controller = game::GameController::GetInstance();
    const auto* player =
        controller != nullptr ? dynamic_cast<const game::PlayerStateManager*>(controller->mPlayer) : nullptr;
    if (player == nullptr) return nullptr;
    return {{"state", Name(player->GetCurrentState())},
            {"x", player->transform().position().x},
            {"health", player->GetHealth()},
            {"maxHealth", player->GetMaxHealth()},
            {"carrying", Carrying(player->playerResources)},
            {"alive", player->IsAlive()}};
}

// Describes one person for all four population lists, so an entry has the same keys whichever list
// it stands in.
nlohmann::ordered_json Villager(const game::AI& ai) {
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    for (game::ItemSlot slot : game::AllMembers<game::ItemSlot>()) {
        // An empty slot adds no key. Someone with nothing in hand gets an empty object, not a row
        // of nulls.
        if (const std::optional<game::Item> held = ai.GetItemInSlot(slot)) items[Name(slot)] = Name(*held);
    }
    return {{"name", ai.mName},
            {"job", Name(ai.myType)},
            {"hunger", Name(ai.mHungerState)},
            {"energy", Name(ai.mEnergyLevel)},
            {"trait", Name(ai.characterTrait)},
            {"state", Name(ai.GetCurrentState())},
            {"x", ai.transform().position().x},
            {"health", ai.GetHealth()},
            {"maxHealth", ai.GetMaxHealth()},
            {"active", ai.gameObject().activeInHierarchy()},
            {"items", items},
            {"carrying", Carrying(ai.mCharacterResources)}};
}

// One of the population's lists, or null without a population.
nlohmann::ordered_json VillagerList(const std::vector<game::AI*> game::WorkerManager::*list) {
    // The parameter is a pointer to a member of WorkerManager, not a list: the manager is looked
    // up on each call, and workers->*list then picks the vector from the one found. No reference
    // to an old scene's vector is held.
    const game::WorkerManager* workers = game::WorkerManager::GetInstance();
    if (workers == nullptr) return nullptr;
    nlohmann::ordered_json answer = nlohmann::ordered_json::array();
    for (const game::AI* ai : workers->*list) {
        // Villager takes a reference, so a null entry has to be skipped before it is dereferenced.
        if (ai != nullptr) answer.push_back(Villager(*ai));
    }
    return answer;
}

nlohmann::ordered_json EnemiesState() {
    const game::EnemyManager* monsters = game::EnemyManager::GetInstance();
    if (monsters == nullptr) return nullptr;
    nlohmann::ordered_json answer = nlohmann::ordered_json::array();
    // Walks pointers to the two lists, so neither vector is copied. The live monsters are written
    // before the dead ones.
    for (const auto* list : {&monsters->GetLiveActors(), &monsters->GetDeadActors()}) {
        for (const engine::GameObject* object : *list) {
            const game::EnemyAI* monster = object->GetComponent<game::EnemyAI>();
            // An object without an EnemyAI has no type, state or health to report and is left out.
            if (monster == nullptr) continue;
            answer.push_back({{"type", Name(monster->myType)},
                              {"state", Name(monster->GetCurrentState())},
                              {"x", object->transform().position().x},
                              {"health", monster->GetHealth()},
                              {"alive", monster->IsAlive()}});
        }
    }
    return answer;
}

// Keeps the order of the list and any repeats, so a message that stands in it twice is named
// twice.
nlohmann::ordered_json MessageList(const std::vector<game::MessageNames>& messages) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (game::MessageNames message : messages) names.push_back(Name(message));
    return names;
}

// "shown" comes from shownMessages, the same list that the "message" condition below watches.
nlohmann::ordered_json MessagesState() {
    const game::MessagesUI* messages = game::MessagesUI::GetInstance();
    if (messages == nullptr) return nullptr;
    return {{"current", messages->CurrentText()},
            {"queue", MessageList(messages->messageQueue)},
            {"shown", MessageList(messages->shownMessages)}};
}

// "message shown": true once the message queue takes that message for
// display after the command began (in a village opened meanwhile, from its
// first message on).
std::function<bool()> MessageShown(CommandArgs& args, ConsoleSession&) {
    // Failure is told through args here, since the return type has no room for an error: the empty
    // function goes back together with a failed args.
    const int index = args.EnumIndex("message", EnumNames<game::MessageNames>());
    if (!args.ok()) return {};
    const game::MessagesUI* queue = game::MessagesUI::GetInstance();
    if (queue == nullptr) {
        args.Fail("there is no message queue in this scene");
        return {};
    }
    const auto wanted = game::MemberAt<game::MessageNames>(static_cast<std::size_t>(index));
    // What the condition remembers between polls: the queue it is watching, a token that expires
    // with that queue, and the position in shownMessages from which entries count. The token is
    // weak, so watching does not keep anything alive.
    struct Watch {
        const game::MessagesUI* queue;
        std::weak_ptr<void> alive;
        std::size_t from;
    };
    // Starting at the present size leaves out what was shown before. With 5 messages shown
    // already, from is 5 and the sixth is the first that can match. The watch is shared because
    // std::function may be copied, and every copy must see the same progress.
    auto watch = std::make_shared<Watch>(Watch{queue, queue->LifetimeToken(), queue->shownMessages.size()});
    return [watch, wanted] {
        const game::MessagesUI* current = game::MessagesUI::GetInstance();
        // No queue, as between two scenes, counts as not yet: the watch is left as it was and the
        // next poll tries again.
        if (current == nullptr) return false;
        // The address alone is not enough, because a new queue may be created where the old one
        // stood; the expired token reveals that case. The watch then moves to the new queue and
        // counts from 0, as all its messages came after the command began.
        if (current != watch->queue || watch->alive.expired()) {
            *watch = Watch{current, current->LifetimeToken(), 0};
        }
        const std::vector<game::MessageNames>& shown = current->shownMessages;
        // The start does not move forward, so each poll looks through the same stretch again and a
        // match found once is found again on the next poll. If the list is shorter than from, the
        // loop does not run.
        for (std::size_t i = watch->from; i < shown.size(); ++i) {
            if (shown[i] == wanted) return true;
        }
        return false;
    };
}

}  // namespace

// Ties the names used at the console to the functions above. A key given here is the name scripts
// and snapshot readers use, so renaming one breaks them even though the code still builds.
void RegisterVillageCommands(CommandRegistry& registry) {
    registry.AddCommand("command", Command);
    registry.AddCommand("build", Build);
    registry.AddCommand("craft", Craft);
    registry.AddCommand("damage", Damage);

    registry.SetStateField("player", PlayerState);
    // The lambda supplies the list to read, since a state function is registered without
    // parameters; the four keys differ only in the member they pass.
    registry.SetStateField("workers", [] { return VillagerList(&game::WorkerManager::workersList); });
    registry.SetStateField("thieves", [] { return VillagerList(&game::WorkerManager::thievesList); });
    registry.SetStateField("insane", [] { return VillagerList(&game::WorkerManager::insaneList); });
    registry.SetStateField("hunters", [] { return VillagerList(&game::WorkerManager::huntersOnHuntList); });
    // The return type is written out because one branch returns nullptr and the other a number,
    // and a lambda cannot deduce one type from both. The same holds for "attackingEnemies".
    registry.SetStateField("maxWorkers", []() -> nlohmann::ordered_json {
        const game::WorkerManager* workers = game::WorkerManager::GetInstance();
        if (workers == nullptr) return nullptr;
        return workers->GetMaxWorkers();
    });
    registry.SetStateField("enemies", EnemiesState);
    registry.SetStateField("attackingEnemies", []() -> nlohmann::ordered_json {
        const game::EnemyManager* monsters = game::EnemyManager::GetInstance();
        if (monsters == nullptr) return nullptr;
        return monsters->GetAttackingEnemies().size();
    });
    registry.SetStateField("messages", MessagesState);

    // Registered apart from the commands because MessageShown returns a condition to be asked
    // repeatedly, not an outcome.
    registry.AddUntilCondition("message", MessageShown);
}

}  // namespace app
