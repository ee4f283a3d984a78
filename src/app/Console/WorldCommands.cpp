#include <ctime>
#include <memory>
#include <string>

#include "app/Console/Console.h"
#include "app/Console/InputText.h"
#include "app/Console/ConsoleCommands.h"
#include "app/Console/SceneOpening.h"
#include "app/GameRuntime.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/World/DayNightController.h"
#include "game/World/GameController.h"
#include "game/World/ItemsManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveDocument.h"
#include "game/World/SaveLoadUtility.h"

// The world rules' console commands: starting and continuing games, the
// stocks, and the snapshot's slot, clock and stocks. Each command calls the
// one operation of the game that the player's own action reaches.

namespace app {
namespace {

using game::EnumName;
using game::EnumNames;

// Gives an empty name when no scene is active.
std::string ActiveScene(ConsoleSession& session) {
    engine::Scene* scene = session.runtime().engine().scenes().active();
    return scene ? scene->name() : std::string{};
}

// The manager of the save slots, or a failure that says it is missing.
game::SaveLoadUtility* Saves(std::string& error) {
    game::SaveLoadUtility* saves = game::SaveLoadUtility::GetInstance();
    if (saves == nullptr) error = "there are no save slots in this scene (the main menu opens them)";
    return saves;
}

// Loads a scene the way the game does (at the end of a frame) and runs that frame.
CommandOutcome LoadAndAnswer(ConsoleSession& session, const std::string& sceneName, game::SaveSlots slot) {
    if (std::string error = OpenScene(session, sceneName); !error.empty()) return CommandOutcome::Fail(error);
    return CommandOutcome::Ok({{"slot", std::string(EnumName(slot))}, {"scene", ActiveScene(session)}});
}

CommandOutcome NewGame(CommandArgs& args, ConsoleSession& session) {
    const int slotIndex = args.EnumIndex("slot", EnumNames<game::SaveSlots>());
    const bool hardcore = args.OptionalBool("hardcore").value_or(false);
    const bool cutscene = args.OptionalBool("cutscene").value_or(false);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    // The menu's start-up reads the slots: let it finish before a slot is chosen.
    if (std::string error = WaitForStartUp(session); !error.empty()) return CommandOutcome::Fail(error);
    std::string error;
    game::SaveLoadUtility* saves = Saves(error);
    if (saves == nullptr) return CommandOutcome::Fail(error);
    const std::string sceneName = cutscene ? "startCutscene" : "world";
    if (!session.runtime().engine().scenes().IsRegistered(sceneName)) {
        return CommandOutcome::Fail("no scene named " + QuoteInput(sceneName));
    }
    const auto slot = game::MemberAt<game::SaveSlots>(static_cast<std::size_t>(slotIndex));
    if (!saves->CreateNewSave(hardcore, slot)) {
        return CommandOutcome::Fail("save slot " + std::string(EnumName(slot)) +
                                    " is damaged; it must be deleted before a new game can start there");
    }
    return LoadAndAnswer(session, sceneName, slot);
}

CommandOutcome Continue(CommandArgs& args, ConsoleSession& session) {
    const int slotIndex = args.EnumIndex("slot", EnumNames<game::SaveSlots>());
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    // The menu's start-up reads the slots: let it finish before a slot is chosen.
    if (std::string error = WaitForStartUp(session); !error.empty()) return CommandOutcome::Fail(error);
    std::string error;
    game::SaveLoadUtility* saves = Saves(error);
    if (saves == nullptr) return CommandOutcome::Fail(error);
    const auto slot = game::MemberAt<game::SaveSlots>(static_cast<std::size_t>(slotIndex));
    const std::string name(EnumName(slot));
    // The slot screen shows the slots as the store holds them now.
    saves->LoadAllSlots();
    if (saves->IsSlotDamaged(slot)) {
        return CommandOutcome::Fail("save slot " + name +
                                    " is damaged: its stored text is not a save document; it is kept as it is "
                                    "until it is deleted");
    }
    if (saves->GetSaveSlot(slot) == nullptr) return CommandOutcome::Fail("save slot " + name + " is empty");
    saves->currentSlot = slot;
    return LoadAndAnswer(session, "world", slot);
}

// Where a change of the stock shows: at the player character when there is
// one, otherwise at the village's origin.
engine::Vector3 PlayerPosition() {
    const game::GameController* controller = game::GameController::GetInstance();
    // Despite its name the call gives the player's game object, so the position is taken from its
    // transform; a missing controller or player ends in the zero vector.
    const engine::GameObject* player = controller ? controller->GetPlayerPosition() : nullptr;
    return player ? player->transform().position() : engine::Vector3{};
}

// Filled by ReadStockArgs. The index is a place in the enum's list of names, which MemberAt turns
// into the member, and neither number may be used until that function has returned true.
struct StockArgs {
    int index = 0;
    int quantity = 0;
};

// Reads the member and a quantity of at least 0, and checks that a game is on.
template <typename E>
bool ReadStockArgs(CommandArgs& args, const char* memberKey, StockArgs& read, std::string& error) {
    // The result is whether error is empty, so the caller must pass in an empty string. Bad fields
    // are reported first, then a negative quantity, then the lack of a game; a quantity of 0
    // passes.
    read.index = args.EnumIndex(memberKey, EnumNames<E>());
    read.quantity = args.Int("quantity");
    if (!args.ok()) {
        error = args.error();
    } else if (read.quantity < 0) {
        error = "field \"quantity\" must not be negative";
    } else if (game::SaveLoadUtility::CurrentSaveSlot() == nullptr) {
        error = "no game is being played";
    }
    return error.empty();
}

// Serves both add_resource and remove_resource; the flag comes from the lambdas in
// RegisterWorldCommands.
CommandOutcome ChangeResource(CommandArgs& args, bool add) {
    game::ResourceManager* resources = game::ResourceManager::GetInstance();
    if (resources == nullptr) return CommandOutcome::Fail("there is no resource stock in this scene");
    StockArgs read;
    std::string error;
    if (!ReadStockArgs<game::Resource>(args, "resource", read, error)) return CommandOutcome::Fail(error);
    const auto resource = game::MemberAt<game::Resource>(static_cast<std::size_t>(read.index));
    if (add) {
        resources->AddResource(resource, read.quantity, PlayerPosition());
        return CommandOutcome::Ok({{"stock", resources->GetResourceQuantity(resource)}});
    }
    // The manager's own count is answered as "removed" beside the remaining stock, so a script can
    // compare it with the quantity it asked for.
    const int removed = resources->RemoveResource(resource, read.quantity, PlayerPosition());
    return CommandOutcome::Ok({{"removed", removed}, {"stock", resources->GetResourceQuantity(resource)}});
}

CommandOutcome AddItem(CommandArgs& args, ConsoleSession&) {
    game::ItemsManager* items = game::ItemsManager::GetInstance();
    if (items == nullptr) return CommandOutcome::Fail("there is no item stock in this scene");
    StockArgs read;
    std::string error;
    if (!ReadStockArgs<game::Item>(args, "item", read, error)) return CommandOutcome::Fail(error);
    const auto item = game::MemberAt<game::Item>(static_cast<std::size_t>(read.index));
    items->AddItem(item, read.quantity);
    // The quantity is read back from the manager, not worked out from the request.
    return CommandOutcome::Ok({{"stock", items->GetQuantity(item)}});
}

// Callers name only the enum; the array's type and size are deduced. Every member gets a key,
// including those at 0, and the ordered object keeps them in the enum's order, so the array must
// have an entry for each member.
template <typename E, typename T, std::size_t N>
nlohmann::ordered_json ByName(const std::array<T, N>& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (E member : game::AllMembers<E>()) object[std::string(EnumName(member))] = game::At(values, member);
    return object;
}

// Gives the current slot's data as the save document writes it, or null while no game is on.
nlohmann::ordered_json SlotState() {
    const game::SaveData* slot = game::SaveLoadUtility::CurrentSaveSlot();
    return slot ? game::SaveDocument::ToJson(*slot) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json CurrentSlotState() {
    const game::SaveLoadUtility* saves = game::SaveLoadUtility::GetInstance();
    // Both branches are wrapped in the json type because a conditional expression needs one common
    // type. The slot name is given whenever the manager exists, even if that slot holds no game.
    return saves ? nlohmann::ordered_json(std::string(EnumName(saves->currentSlot))) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json ClockState() {
    const game::DayNightController* clock = game::DayNightController::GetInstance();
    if (clock == nullptr) return nullptr;
    return {{"phase", std::string(EnumName(clock->GetCurrentDayPhase()))},
            {"cycleTime", clock->currentCycleTime},
            {"dayCycleLength", clock->dayCycleLength}};
}

nlohmann::ordered_json ResourcesState() {
    const game::SaveData* slot = game::SaveLoadUtility::CurrentSaveSlot();
    // The numbers come from the slot, but the manager must be there too: a scene without a stock
    // shows null even when a slot is loaded.
    if (game::ResourceManager::GetInstance() == nullptr || slot == nullptr) return nullptr;
    return ByName<game::Resource>(slot->resourceQuantity);
}

nlohmann::ordered_json ItemsState() {
    const game::SaveData* slot = game::SaveLoadUtility::CurrentSaveSlot();
    // The same double condition as for the resources, here with the item manager.
    if (game::ItemsManager::GetInstance() == nullptr || slot == nullptr) return nullptr;
    return ByName<game::Item>(slot->itemQuantity);
}

// Each slot as the slot screen will show it: a game, empty, or damaged.
nlohmann::ordered_json SaveSlotsState() {
    const game::SaveLoadUtility* saves = game::SaveLoadUtility::GetInstance();
    if (saves == nullptr) return nullptr;
    nlohmann::ordered_json slots = nlohmann::ordered_json::object();
    for (game::SaveSlots slot : game::AllMembers<game::SaveSlots>()) {
        // Damage wins over the other two answers, as in Continue. The slots are not loaded again
        // here, so this shows them as the manager last read them.
        const char* status = saves->IsSlotDamaged(slot) ? "damaged" : saves->GetSaveSlot(slot) ? "game" : "empty";
        slots[std::string(EnumName(slot))] = status;
    }
    return slots;
}

// "phase entered": true once the clock changes to that phase after the
// command began (a clock already in it must come round to it again).
std::function<bool()> PhaseEntered(CommandArgs& args, ConsoleSession&) {
    const int index = args.EnumIndex("phase", EnumNames<game::DayPhase>());
    if (!args.ok()) return {};
    if (game::DayNightController::GetInstance() == nullptr) {
        args.Fail("there is no day-night clock in this scene");
        return {};
    }
    // Keeps the flag and the subscription together, so listening lasts as long as somebody still
    // holds the condition.
    struct Watch {
        bool entered = false;
        engine::Subscription subscription;
    };
    auto watch = std::make_shared<Watch>();
    const auto phase = game::MemberAt<game::DayPhase>(static_cast<std::size_t>(index));
    // The handler gets a weak pointer because a shared one would close a circle: the event holds
    // the handler, the handler the watch, and the watch the subscription, so none of them would be
    // released.
    std::weak_ptr<Watch> weak = watch;
    watch->subscription = game::DayNightController::OnDayPhaseChange.Subscribe([weak, phase](game::DayPhase entered) {
        // The flag is set and never cleared, so a phase that comes and goes between two checks
        // still counts.
        if (auto alive = weak.lock(); alive && entered == phase) alive->entered = true;
    });
    // From here on the returned function holds the only strong reference to the watch.
    return [watch] { return watch->entered; };
}

// Compares the day count and does not wait for a change, unlike the phase condition: asking for
// day 5 when the save stands at 7 is true at once.
std::function<bool()> DayReached(CommandArgs& args, ConsoleSession&) {
    const int day = args.Int("day");
    if (!args.ok()) return {};
    if (game::SaveLoadUtility::CurrentSaveSlot() == nullptr) {
        args.Fail("no game is being played");
        return {};
    }
    return [day] {
        // The slot is fetched anew at each check, as another game may have been opened meanwhile;
        // with no game the answer is false and the wait goes on.
        const game::SaveData* slot = game::SaveLoadUtility::CurrentSaveSlot();
        return slot != nullptr && slot->gameDays >= day;
    };
}

// Console runs replay byte for byte, so the time written into a save's
// lastPlayed is not the wall clock's: it is a fixed date plus the run's
// unscaled seconds.
std::string ReplayLocalTime() {
    constexpr std::time_t kFirstOfJanuary2000 = 946684800;
    // The cast drops fractions of a second: after 90.7 seconds the text is 2000/01/01 00:01:30.
    const std::time_t now = kFirstOfJanuary2000 + static_cast<std::time_t>(engine::Time::unscaledTime());
    std::tm date{};
    // UTC is used because local time would make the text depend on the time zone of the machine.
    gmtime_r(&now, &date);
    // The format yields 19 characters for these years, so the text and its terminator fit.
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &date);
    return text;
}

}  // namespace

void RegisterWorldCommands(CommandRegistry& registry) {
    // Set before the commands are registered, so saves they write already carry the replayed time.
    game::SaveLoadUtility::SetLocalTimeSource(ReplayLocalTime);

    registry.AddCommand("new_game", NewGame);
    registry.AddCommand("continue", Continue);
    // The lambdas give ChangeResource the signature of a command and fix its direction.
    registry.AddCommand("add_resource", [](CommandArgs& args, ConsoleSession&) { return ChangeResource(args, true); });
    registry.AddCommand("remove_resource",
                        [](CommandArgs& args, ConsoleSession&) { return ChangeResource(args, false); });
    registry.AddCommand("add_item", AddItem);

    registry.SetStateField("slot", SlotState);
    registry.SetStateField("currentSlot", CurrentSlotState);
    registry.SetStateField("clock", ClockState);
    registry.SetStateField("resources", ResourcesState);
    registry.SetStateField("items", ItemsState);
    registry.SetStateField("saveSlots", SaveSlotsState);

    registry.AddUntilCondition("phase", PhaseEntered);
    registry.AddUntilCondition("day", DayReached);
}

}  // namespace app
