/*
 * Lets a console script assign jobs to workers and put equipment on them or take it off, by
 * driving the village's worker panel. A command reads its fields, looks up the panel and the
 * managers, finds the worker, asks a helper for a refusal text, and then calls the panel's methods
 * in screen order before it builds a JSON answer from the worker. The checks come before the first
 * panel call, so a refused command leaves the panel as it was. Nothing is kept here between
 * commands, and an empty refusal text means consent.
 */
#include <optional>
#include <string>

#include "app/Console/Console.h"
#include "app/Console/InputText.h"
#include "app/Console/ConsoleCommands.h"
#include "game/Characters/AI.h"
#include "game/Characters/WorkerManager.h"
#include "game/UI/Village/UpgradeItemUI.h"
#include "game/UI/Village/WorkerDataDisplay.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"

// The workers tab at the console: giving a worker a job and equipping it, as
// the tab's buttons do. Each command first selects the worker the way the tab
// does and then calls the one operation the button reaches; it refuses what
// the tab would not offer (a job closed to the worker, an item it cannot use
// or the store lacks), so a script can do nothing a player cannot. The
// snapshot gains the tab's own state.

namespace app {
namespace {

using game::EnumName;
using game::EnumNames;

// Makes an owned string of the enum's name, so that it can be joined with + and used as a JSON
// key.
std::string Name(auto member) { return std::string(EnumName(member)); }

// Non-owning pointers to the scene's singletons, fetched anew for each command. Use them after
// FindTab has returned true; before that, one or more may be null.
struct Tab {
    game::WorkerUI* panel = nullptr;
    const game::JobManager* jobs = nullptr;
    game::ItemsManager* items = nullptr;
};

// The workers tab and the rules it asks, or a failure that says what is missing.
bool FindTab(Tab& tab, std::string& error) {
    tab.panel = game::WorkerUI::GetInstance();
    tab.jobs = game::JobManager::GetInstance();
    tab.items = game::ItemsManager::GetInstance();
    if (tab.panel == nullptr) {
        error = "there is no workers tab in this scene (the village has one)";
    } else if (tab.jobs == nullptr || tab.items == nullptr || game::WorkerManager::GetInstance() == nullptr) {
        error = "this scene has no workers, job rules or item store";
    }
    // Success is read off the error text, so the caller must pass in an empty string: leftover
    // text would turn a complete tab into a failure.
    return error.empty();
}

// "worker": an index into the worker list (as the snapshot lists them), or a name.
game::AI* FindWorker(CommandArgs& args, std::string& error) {
    // Not tested for null here, because FindTab has already refused a scene without a
    // WorkerManager. A new caller must run FindTab first.
    const game::WorkerManager* population = game::WorkerManager::GetInstance();
    const std::vector<game::AI*>& workers = population->GetAllWorkers();
    if (!args.Has("worker")) {
        error = "missing field \"worker\" (an index into the worker list, or a name)";
        return nullptr;
    }
    // The raw JSON is inspected because the field takes two types: 2 is an index, while "2" is
    // looked up as a name.
    const nlohmann::json& key = args.raw()["worker"];
    if (key.is_number_integer()) {
        // Kept signed so that -1 fails the first test instead of wrapping to a huge index. With 3
        // workers, 0 to 2 pass and 3 is refused.
        const long long index = key.get<long long>();
        if (index < 0 || index >= static_cast<long long>(workers.size())) {
            error = "no worker " + std::to_string(index) + ": the worker list holds " + std::to_string(workers.size());
            return nullptr;
        }
        return workers[static_cast<std::size_t>(index)];
    }
    if (!key.is_string()) {
        error = "field \"worker\" must be an index into the worker list or a name";
        return nullptr;
    }
    const std::string name = key.get<std::string>();
    game::AI* found = nullptr;
    for (game::AI* worker : workers) {
        if (worker == nullptr || worker->mName != name) continue;
        // The scan goes on after the first match, so a second worker of the same name makes the
        // command fail instead of quietly picking the earlier one.
        if (found != nullptr) {
            error = "more than one worker is named " + QuoteInput(name) + "; give its index in the worker list";
            return nullptr;
        }
        found = worker;
    }
    if (found == nullptr) error = "no worker named " + QuoteInput(name) + " in the worker list";
    return found;
}

// Empty slots are left out. Starting from object() makes a worker who carries nothing answer {}
// rather than null.
nlohmann::ordered_json Equipment(const game::AI& worker) {
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    for (game::ItemSlot slot : game::AllMembers<game::ItemSlot>()) {
        if (const std::optional<game::Item> held = worker.GetItemInSlot(slot)) items[Name(slot)] = Name(*held);
    }
    return items;
}

// The commands call this after the panel has acted, so a script sees the job and items the worker
// ended up with, not those it asked for.
nlohmann::ordered_json WorkerAnswer(const game::AI& worker) {
    return {{"worker", worker.mName}, {"job", Name(worker.myType)}, {"items", Equipment(worker)}};
}

// What the job choice would refuse: a job closed to the worker, or one whose
// item or resource is missing (its button is greyed).
std::string JobRefusal(const Tab& tab, const game::AI& worker, game::Job job) {
    if (!tab.jobs->CanAssignJob(worker.myType, job)) {
        return "the job " + Name(job) + " is not open to " + worker.mName + " (a " + Name(worker.myType) +
               "): the job choice does not list it";
    }
    // This check covers resources as well as items. When it fails, the kind of requirement below
    // just picks the wording, and whatever is not an item is worded as a resource.
    if (tab.jobs->HasItemToAssignJob(job)) return {};
    if (tab.jobs->GetIsItemRequired(job) == game::JobRequirement::Item) {
        return "the job " + Name(job) + " takes a " + Name(tab.jobs->GetRequiredItem(job)) + " and the store has none";
    }
    return "the job " + Name(job) + " takes " + Name(tab.jobs->GetRequiredResource(job)) + " and the stock has none";
}

// The order of the checks decides which error a script sees: a bad job name, then a missing tab,
// an unknown worker and last the job rules. ShowJobList must come before OnAssignJob, which is
// passed a job but no worker.
CommandOutcome AssignJob(CommandArgs& args, ConsoleSession&) {
    const int jobIndex = args.EnumIndex("job", EnumNames<game::Job>());
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    std::string error;
    Tab tab;
    if (!FindTab(tab, error)) return CommandOutcome::Fail(error);
    game::AI* worker = FindWorker(args, error);
    if (worker == nullptr) return CommandOutcome::Fail(error);
    const auto job = game::MemberAt<game::Job>(static_cast<std::size_t>(jobIndex));
    if (std::string refusal = JobRefusal(tab, *worker, job); !refusal.empty()) return CommandOutcome::Fail(refusal);
    tab.panel->ShowJobList(worker);
    tab.panel->OnAssignJob(job);
    return CommandOutcome::Ok(WorkerAnswer(*worker));
}

// RightHand is a mere initial value: ReadSlot overwrites it before it looks for the worker. The
// worker pointer is not owned and stays null if reading fails.
struct SlotArgs {
    game::AI* worker = nullptr;
    game::ItemSlot slot = game::ItemSlot::RightHand;
};

// The "slot" and "worker" fields.
bool ReadSlot(CommandArgs& args, SlotArgs& read, std::string& error) {
    const int slotIndex = args.EnumIndex("slot", EnumNames<game::ItemSlot>());
    if (!args.ok()) {
        error = args.error();
        return false;
    }
    // Converted after ok() has passed, because the index of a rejected field must not be used to
    // pick a member.
    read.slot = game::MemberAt<game::ItemSlot>(static_cast<std::size_t>(slotIndex));
    read.worker = FindWorker(args, error);
    return read.worker != nullptr;
}

// Why the detail view would not let the slot's equipment choice open, or
// nothing when it would.
std::string SlotRefusal(const Tab& tab, const SlotArgs& read) {
    // The detail view's own description gives the verdict through pressable. The tests after it
    // find the reason to report and cannot turn a refusal into consent.
    const game::WorkerDataDisplay::SlotView view = game::WorkerDataDisplay::DescribeSlot(*read.worker, read.slot);
    if (view.pressable) return {};
    const game::Job job = read.worker->myType;
    // An occupied slot that cannot be pressed, under a job that requires an item, is reported as
    // holding the job's item. An empty slot falls through to the next tests.
    if (view.item && tab.jobs->GetIsItemRequired(job) == game::JobRequirement::Item) {
        return "the " + Name(read.slot) + " slot of " + read.worker->mName + " holds the " + Name(job) + "'s own " +
               Name(*view.item) + ", which stays with the job";
    }
    if (!tab.jobs->CanAcceptItemInSlot(job, read.slot)) {
        return "a " + Name(job) + " uses nothing in the " + Name(read.slot) + " slot";
    }
    return "the " + Name(read.slot) + " slot of " + read.worker->mName + " is empty and the store has nothing for it";
}

// Narrows the request step by step: the slot must open, the choice must list the item, the worker
// must not have it there yet, and the store must hold at least one. An item unfit for the slot is
// therefore reported as such even when the store has none.
CommandOutcome Equip(CommandArgs& args, ConsoleSession&) {
    const int itemIndex = args.EnumIndex("item", EnumNames<game::Item>());
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    std::string error;
    Tab tab;
    SlotArgs read;
    if (!FindTab(tab, error) || !ReadSlot(args, read, error)) return CommandOutcome::Fail(error);
    if (std::string refusal = SlotRefusal(tab, read); !refusal.empty()) return CommandOutcome::Fail(refusal);
    const auto item = game::MemberAt<game::Item>(static_cast<std::size_t>(itemIndex));
    if (!game::UpgradeItemUI::IsListed(*read.worker, item, read.slot)) {
        return CommandOutcome::Fail("the equipment choice of the " + Name(read.slot) + " slot of a " +
                                    Name(read.worker->myType) + " does not list " + Name(item) +
                                    " (not usable there, or never made)");
    }
    // Tested before the stock, so that a worker wearing the last one is reported as wearing it,
    // not as facing an empty store.
    if (read.worker->HasItemInSlot(item, read.slot)) {
        return CommandOutcome::Fail(read.worker->mName + " already wears " + Name(item) + " there");
    }
    if (tab.items->GetQuantity(item) <= 0) return CommandOutcome::Fail("the store has no " + Name(item));
    // OnUpgradeButton receives an item alone, so the worker and the slot have to be chosen on the
    // panel by these two calls first.
    tab.panel->ShowWorkerMenu(read.worker);
    tab.panel->ShowUpgrades(read.slot);
    tab.panel->OnUpgradeButton(item);
    nlohmann::ordered_json answer = WorkerAnswer(*read.worker);
    answer["stock"] = tab.items->GetQuantity(item);
    return CommandOutcome::Ok(std::move(answer));
}

// The empty slot is tested apart from SlotRefusal, which consents to an empty slot that can be
// pressed, where there would be nothing to take off.
CommandOutcome Unequip(CommandArgs& args, ConsoleSession&) {
    std::string error;
    Tab tab;
    SlotArgs read;
    if (!FindTab(tab, error) || !ReadSlot(args, read, error)) return CommandOutcome::Fail(error);
    // Kept as a copy from before the panel acts, since the answer reports this item's stock after
    // the slot has changed.
    const std::optional<game::Item> held = read.worker->GetItemInSlot(read.slot);
    if (!held) return CommandOutcome::Fail("the " + Name(read.slot) + " slot of " + read.worker->mName + " is empty");
    if (std::string refusal = SlotRefusal(tab, read); !refusal.empty()) return CommandOutcome::Fail(refusal);
    tab.panel->ShowWorkerMenu(read.worker);
    tab.panel->ShowUpgrades(read.slot);
    tab.panel->OnUnequipCurrentSlot();
    nlohmann::ordered_json answer = WorkerAnswer(*read.worker);
    answer["stock"] = tab.items->GetQuantity(*held);
    return CommandOutcome::Ok(std::move(answer));
}

// The tab's screen machine: which screen, the job listed, the worker viewed
// and the slot being equipped.
nlohmann::ordered_json WorkersTabState() {
    // Asks for the panel alone instead of using FindTab, as a snapshot needs no job rules or
    // store. Without a panel the whole field becomes JSON null.
    const game::WorkerUI* panel = game::WorkerUI::GetInstance();
    if (panel == nullptr) return nullptr;
    const game::AI* worker = panel->GetCurrentAI();
    // With no worker selected the key stays and holds null, so the object has the same keys on
    // every screen.
    return {{"open", panel->IsOpen()},
            {"screen", Name(panel->currentState)},
            {"job", Name(panel->GetCurrentJob())},
            {"worker", worker != nullptr ? nlohmann::ordered_json(worker->mName) : nlohmann::ordered_json(nullptr)},
            {"slot", Name(panel->GetCurrentSlot())}};
}

}  // namespace

// WorkersTabState is handed over as a function and not called here, so registering needs no scene
// with a workers tab.
void RegisterWorkersCommands(CommandRegistry& registry) {
    registry.AddCommand("assign_job", AssignJob);
    registry.AddCommand("equip", Equip);
    registry.AddCommand("unequip", Unequip);
    registry.SetStateField("workersTab", WorkersTabState);
}

}  // namespace app
