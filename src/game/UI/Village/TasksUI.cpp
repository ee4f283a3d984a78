/*
 * Decides which task buttons are shown and which can be pressed, and turns a press into a command
 * to the player character or into one of two special actions. Two states are kept apart: the
 * offered flag in the save slot, which visibility follows, and the button's interactable flag,
 * which is worked out again from day phase, workers, areas and stock. Events from those sources
 * run the refresh methods, which leave the button of a task that is not offered alone. After a
 * command, OnTaskStarted greys the exclusive tasks and ResetButtons brings the buttons back.
 */
#include "game/UI/Village/TasksUI.h"

#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIText.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/WorkerManager.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/TaskButton.h"
#include "game/World/DayNightController.h"
#include "game/World/GameAreas.h"
#include "game/World/GameController.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"
#include "game/Core/PlayerCharacter.h"
#include "game/Core/RecentRecord.h"

namespace game {
namespace {

// The command each task sends to the player character; none for the two
// tasks that do something else (the expedition, feeding the stranger).
std::optional<CharacterState> CommandOf(Tasks task) {
    // TaskSending searches this mapping backwards and returns the first match, so two tasks
    // sharing a command would make the later one unreachable there.
    switch (task) {
        case Tasks::GatherWood: return CharacterState::GatherWood;
        case Tasks::WorkInFarm: return CharacterState::WorkInFarm;
        case Tasks::WorkInIronMine: return CharacterState::WorkInIronMine;
        case Tasks::Attack: return CharacterState::Attack;
        case Tasks::ReleaseTheTitan: return CharacterState::RaiseTitan;
        case Tasks::SkinBeast: return CharacterState::SkinBeast;
        case Tasks::ClearPath: return CharacterState::ClearPath;
        case Tasks::OpenTempleGate: return CharacterState::OpenTempleGate;
        case Tasks::TalkToStranger: return CharacterState::Talking;
        case Tasks::ImproveTitanSword: return CharacterState::ImproveTitanSword;
        case Tasks::ImproveTitanArmor: return CharacterState::ImproveTitanArmor;
        case Tasks::ExploreRuins:
        case Tasks::GiveFood: break;
    }
    return std::nullopt;
}

DayPhase CurrentPhase() {
    const DayNightController* clock = DayNightController::GetInstance();
    // Without a clock it counts as night: the expedition, which needs dusk, stays closed, and the
    // beast task is not withdrawn as it would be at dawn or by day.
    return clock ? clock->GetCurrentDayPhase() : DayPhase::Night;
}

int Workers(Job job) {
    const WorkerManager* workers = WorkerManager::GetInstance();
    return workers ? workers->GetNumberOfWorkersOfJobType(job) : 0;
}

int Stock(Resource resource) {
    const ResourceManager* resources = ResourceManager::GetInstance();
    return resources ? resources->GetResourceQuantity(resource) : 0;
}

CharacterState PlayerAction() {
    const GameController* controller = GameController::GetInstance();
    // Without a controller the player counts as idle, so RefreshUpgrade does not hold a button
    // back for an upgrade under way.
    return controller ? controller->GetPlayerAction() : CharacterState::Idle;
}

bool AreaUnlocked(GameArea area) {
    const GameAreas* areas = GameAreas::GetInstance();
    return areas != nullptr && areas->GetIsUnlocked(area);
}

void SetText(engine::UIText* label, std::string text) {
    // The refreshes run on every stock or worker event, so a label is written only when its text
    // differs.
    if (label != nullptr && label->text() != text) label->SetText(std::move(text));
}

// Waits 2 s after the panel is enabled, then refreshes everything once: by
// then the clock, the workers and the stock of a loaded game are in place.
engine::Routine RefreshSoon(TasksUI& panel) {
    co_await engine::WaitForSeconds(2.0f);
    panel.UpdateAll();
}

}  // namespace

void TasksUI::Awake() {
    mInstance = this;
    Listen();
}

void TasksUI::Start() {
    labels.Write();
    // Each button is given the task of its slot in taskButtons, replacing the scene's
    // assignedTask, so a press reports the right task. Visibility comes from the saved flags;
    // without a save slot every button is hidden.
    for (Tasks task : AllMembers<Tasks>()) {
        if (TaskButton* button = At(taskButtons, task)) button->Set(task);
        ShowButton(task, IsTaskAvailable(task));
    }
    UpdateTitanArmorAndSwordLevels();
}

void TasksUI::OnEnable() {
    // Cleared first so that enabling twice does not leave two sets of handlers. The handlers
    // capture this panel, which is why OnDisable and OnDestroy drop them too.
    mSubscriptions.clear();
    mSubscriptions.push_back(DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) {
        // The scouts bring their news of the ruins after nightfall, so the news
        // waits, closed, for the next dusk; only nightfall itself (not a refresh
        // during the night, nor dawn) ends the dusk the expedition was open for.
        if (phase == DayPhase::Night) MakeTaskUnavailable(Tasks::ExploreRuins);
        // Runs after the withdrawal above, so at nightfall the expedition is no longer offered and
        // its button is not touched again.
        OnDayPhaseChange(phase);
    }));
    mSubscriptions.push_back(WorkerManager::OnWorkerListUpdate.Subscribe([this] { UpdateWorkers(); }));
    mSubscriptions.push_back(GameAreas::OnAreaUnlock.Subscribe([this] {
        UpdateOpenAreaButtons();
        OnUpdateResources();  // the titan's upgrades wait for the temple
    }));
    mSubscriptions.push_back(ResourceManager::OnUpdateResource.Subscribe([this] { OnUpdateResources(); }));
    StartRoutine(RefreshSoon(*this));
}

void TasksUI::OnDisable() { mSubscriptions.clear(); }

void TasksUI::OnDestroy() {
    mSubscriptions.clear();
    // Another panel may have taken over the instance in its own Awake; it must not be cleared by
    // this one going away.
    if (mInstance == this) mInstance = nullptr;
    StopListening();
}

void TasksUI::Show() {
    labels.Write();
    if (content != nullptr) content->SetActive(true);
}

void TasksUI::Hide() {
    if (content != nullptr) content->SetActive(false);
}

bool TasksUI::IsTaskAvailable(Tasks task) const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // Without a save slot no task is offered, which makes the refreshes that ask this return
    // early.
    return slot != nullptr && At(slot->taskButtonAvailable, task);
}

void TasksUI::MakeTaskAvailable(Tasks task, bool forceInteractive) {
    // Recorded before any check, so offers also holds calls that change nothing because there is
    // no slot or the task is already offered.
    AppendRecent(offers, Offer{task, forceInteractive});
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("no game is being played; task ", EnumName(task), " cannot be offered");
        return;
    }
    // A repeated offer ends here: no notification, no refresh, and forceInteractive has no effect.
    // Callers that need the button enabled again must do it themselves, as ResetButtons does.
    if (At(slot->taskButtonAvailable, task)) return;
    At(slot->taskButtonAvailable, task) = true;
    ShowButton(task, true);
    engine::Log::Debug("task ", EnumName(task), " is available");
    // Deactivate(true) also stops and hides a progress bar left from an earlier run. With
    // forceInteractive false the button keeps its state until a refresh sets it.
    if (forceInteractive && At(taskButtons, task) != nullptr) At(taskButtons, task)->Deactivate(true);
    if (HudUI* hud = HudUI::GetInstance()) hud->ShowTabsNotification(BottomUIState::Tasks);
    // The refresh has the last word over forceInteractive. A beast offered by day is withdrawn
    // again at once by OnDayPhaseChange, and an upgrade offered with too few sun stones ends up
    // greyed.
    UpdateAll();
}

void TasksUI::MakeTaskUnavailable(Tasks task) {
    AppendRecent(withdrawals, task);
    if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) At(slot->taskButtonAvailable, task) = false;
    ShowButton(task, false);
    // Withdrawing one task can offer the next: a finished attack may leave a beast to skin, and a
    // finished talk leads to feeding the stranger. Neither follow-up withdraws one of these two
    // tasks, so the calls do not loop.
    if (task == Tasks::Attack) {
        const EnemyManager* enemies = EnemyManager::GetInstance();
        if (enemies != nullptr && enemies->CanSkinBeast()) MakeTaskAvailable(Tasks::SkinBeast, true);
    } else if (task == Tasks::TalkToStranger) {
        MakeTaskAvailable(Tasks::GiveFood, false);
        // Needed when GiveFood was already offered: MakeTaskAvailable then returns before its own
        // refresh.
        UpdateGiveFoodButton();
    }
}

void TasksUI::OnTaskStarted(CharacterState action, float time) {
    tasksStarted.push_back({action, time});
    // An action that no linkedAction entry matches is handled as GatherWood; if several match, the
    // first task in enum order wins.
    Tasks started = Tasks::GatherWood;
    for (Tasks task : AllMembers<Tasks>()) {
        if (At(linkedAction, task) == action) {
            started = task;
            break;
        }
    }
    if (!At(isTaskExclusive, started)) {
        // A task that is not exclusive greys its own button without a bar and leaves the other
        // buttons as they are.
        if (TaskButton* button = At(taskButtons, started)) button->Deactivate(false);
        return;
    }
    // One exclusive task at a time: the running one shows its bar, and it
    // and the others wait until the player is idle.
    for (Tasks task : AllMembers<Tasks>()) {
        if (!At(isTaskExclusive, task)) continue;
        // Activate starts the bar but does not touch the interactable flag, so the started task is
        // greyed by the next line along with the other exclusive ones.
        if (task == started && At(taskButtons, task) != nullptr) At(taskButtons, task)->Activate(time);
        SetInteractable(task, false);
    }
}

void TasksUI::ResetButtons() {
    ++buttonResets;
    // These tasks have no price or worker count to check, so being shown is enough to enable them.
    // The remaining ones go through their own refresh, which may keep them greyed.
    for (Tasks task : {Tasks::GatherWood, Tasks::WorkInFarm, Tasks::WorkInIronMine, Tasks::Attack, Tasks::ClearPath,
                       Tasks::OpenTempleGate, Tasks::TalkToStranger, Tasks::ReleaseTheTitan}) {
        // IsShown is true only for a button that exists, so the pointer needs no check of its own
        // here.
        if (IsShown(task)) At(taskButtons, task)->Deactivate(true);
    }
    if (IsShown(Tasks::ExploreRuins)) UpdateWorkers();
    if (IsShown(Tasks::ImproveTitanArmor)) OnUpdateResources();
    if (IsShown(Tasks::ImproveTitanSword)) OnUpdateResources();
    if (IsShown(Tasks::GiveFood)) UpdateGiveFoodButton();
    if (IsShown(Tasks::SkinBeast)) {
        // Done before the offer below, because for a task already offered MakeTaskAvailable
        // returns without enabling the button.
        At(taskButtons, Tasks::SkinBeast)->Deactivate(true);
        const EnemyManager* enemies = EnemyManager::GetInstance();
        if (enemies != nullptr && enemies->CanSkinBeast()) {
            MakeTaskAvailable(Tasks::SkinBeast, true);
        } else {
            MakeTaskUnavailable(Tasks::SkinBeast);
        }
    }
}

void TasksUI::CheckAllowClearPath() {
    ++clearPathChecks;
    if (AreaUnlocked(GameArea::River)) {
        // With the river area already won there is no path to clear; this withdraws the task in
        // case it is still offered.
        UpdateOpenAreaButtons();
    } else {
        MakeTaskAvailable(Tasks::ClearPath, true);
    }
}

void TasksUI::OnDiscoverDungeon() {
    ++dungeonDiscoveries;
    // News already on offer is left alone, so a second report neither notifies the player again
    // nor changes the button.
    if (IsTaskAvailable(Tasks::ExploreRuins)) return;
    const int warriors = Workers(Job::Warrior);
    const int alchemists = Workers(Job::Alchemist);
    SetText(warriorsAvailable, std::to_string(warriors));
    SetText(alchemistsAvailable, std::to_string(alchemists));
    SetColor(warriorsText, warriors > 0);
    SetColor(warriorsAvailable, warriors > 0);
    // Offered at any hour but forced open only at dusk with a warrior at home. With 2 warriors at
    // night the button appears greyed and waits for the next dusk.
    MakeTaskAvailable(Tasks::ExploreRuins, warriors > 0 && CurrentPhase() == DayPhase::Dusk);
}

void TasksUI::UpdateTitanArmorAndSwordLevels() {
    ++titanLevelRefreshes;
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) return;
    SetText(TitanSwordLevel, std::to_string(slot->titanSwordUpgradeLevel));
    SetText(TitanArmorLevel, std::to_string(slot->titanArmorUpgradeLevel));
}

void TasksUI::OnTaskButtonClicked(Tasks actions) {
    // Sending the command starts no bar; that waits for OnTaskStarted. The pressed button was
    // already greyed by TaskButton::OnClick.
    if (std::optional<CharacterState> command = CommandOf(actions)) {
        if (GameController* controller = GameController::GetInstance()) {
            controller->RecieveCommand(*command);
        } else {
            engine::Log::Warning("no game controller to send ", EnumName(actions), " to");
        }
        return;
    }
    switch (actions) {
        case Tasks::ExploreRuins:
            // Setting out uses the scouts' news up: the party comes back at a dawn,
            // which no longer withdraws it.
            MakeTaskUnavailable(Tasks::ExploreRuins);
            if (SaveLoadUtility* saves = SaveLoadUtility::GetInstance()) {
                // The expedition starts from the callback, since the party must be listed in the
                // slot first. The offered flag is already cleared in the slot by the time this
                // call is made.
                saves->UpdateWorkerDataForDungeon([this] {
                    if (startExpedition) {
                        startExpedition();
                    } else {
                        engine::Log::Warning("the village has no way into the dungeon; the expedition stays");
                    }
                });
            } else {
                engine::Log::Warning("no save slots; the expedition cannot set out");
            }
            break;
        case Tasks::GiveFood:
            if (GameController* controller = GameController::GetInstance()) controller->GiveFood();
            MakeTaskUnavailable(Tasks::GiveFood);
            break;
        default: engine::Log::Error("Unhandled task ", static_cast<int>(actions)); break;
    }
}

void TasksUI::UpdateAll() {
    OnDayPhaseChange(CurrentPhase());
    UpdateWorkers();
    UpdateOpenAreaButtons();
    OnUpdateResources();
}

void TasksUI::OnDayPhaseChange(DayPhase newPhase) {
    // The beast can be skinned only until dawn. The withdrawal repeats on each refresh during dawn
    // and day, and each one is added to withdrawals.
    if (newPhase == DayPhase::Dawn || newPhase == DayPhase::Day) MakeTaskUnavailable(Tasks::SkinBeast);
    if (IsTaskAvailable(Tasks::ExploreRuins)) {
        SetInteractable(Tasks::ExploreRuins, Workers(Job::Warrior) > 0 && newPhase == DayPhase::Dusk);
    }
}

void TasksUI::UpdateWorkers() {
    if (!IsTaskAvailable(Tasks::ExploreRuins)) return;
    const int warriors = Workers(Job::Warrior);
    const int alchemists = Workers(Job::Alchemist);
    SetColor(warriorsText, warriors > 0);
    SetColor(warriorsAvailable, warriors > 0);
    SetText(warriorsAvailable, ": " + std::to_string(warriors));
    SetText(alchemistsAvailable, ": " + std::to_string(alchemists));
    // Alchemists are displayed but not required: 1 warrior and 0 alchemists at dusk is enough to
    // set out.
    SetInteractable(Tasks::ExploreRuins, warriors > 0 && CurrentPhase() == DayPhase::Dusk);
}

void TasksUI::UpdateOpenAreaButtons() {
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (AreaUnlocked(GameArea::River)) {
        // The flag is cleared directly, not through MakeTaskUnavailable, so these withdrawals do
        // not appear in withdrawals. Clearing it again on later refreshes changes nothing.
        if (slot != nullptr) At(slot->taskButtonAvailable, Tasks::ClearPath) = false;
        ShowButton(Tasks::ClearPath, false);
    }
    if (AreaUnlocked(GameArea::Temple)) {
        if (slot != nullptr) At(slot->taskButtonAvailable, Tasks::OpenTempleGate) = false;
        ShowButton(Tasks::OpenTempleGate, false);
    }
}

void TasksUI::OnUpdateResources() {
    // Comes before the slot check but is harmless without one, as GiveFood then counts as not
    // offered.
    UpdateGiveFoodButton();
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) return;
    RefreshUpgrade(Tasks::ImproveTitanArmor, CharacterState::ImproveTitanArmor, TitanArmorLevel, ArmorSunStoneText,
                   ArmorSunStoneQuantity, slot->titanArmorUpgradeLevel);
    RefreshUpgrade(Tasks::ImproveTitanSword, CharacterState::ImproveTitanSword, TitanSwordLevel, SwordSunStoneText,
                   SwordSunStoneQuantity, slot->titanSwordUpgradeLevel);
}

void TasksUI::RefreshUpgrade(Tasks upgrade, CharacterState action, engine::UIText* level, engine::UIText* caption,
                             engine::UIText* quantity, int savedLevel) {
    if (!IsTaskAvailable(upgrade)) return;
    const int stones = Stock(Resource::SunStone);
    const bool affordable = stones >= kSunStonesPerUpgrade;
    // The titan kneels behind the temple gate: the player cannot reach it
    // while the gate is shut, whatever the stock.
    const GameAreas* areas = GameAreas::GetInstance();
    // Without a GameAreas the gate counts as open, the opposite of what AreaUnlocked would answer.
    const bool reachable = areas == nullptr || areas->GetIsUnlocked(GameArea::Temple);
    // The upgrade under way keeps its button greyed until the player is idle.
    if (PlayerAction() != action) SetInteractable(upgrade, affordable && reachable);
    SetColor(caption, affordable);
    SetColor(quantity, affordable);
    SetText(level, ": " + std::to_string(savedLevel));
    // With 7 sun stones in store this reads ": 7/10" in the shortfall colour, and the button is
    // greyed. The colours follow the stock alone, so with 12 stones and a shut gate the figures
    // look sufficient while the button stays greyed.
    SetText(quantity, ": " + std::to_string(stones) + "/" + std::to_string(kSunStonesPerUpgrade));
}

void TasksUI::UpdateGiveFoodButton() {
    if (!IsTaskAvailable(Tasks::GiveFood)) return;
    const int food = Stock(Resource::Food);
    const bool enough = food >= kFoodForStranger;
    // 5 food is just enough: ": 5/5" enables the button, ": 4/5" greys it.
    SetInteractable(Tasks::GiveFood, enough);
    SetColor(foodText, enough);
    SetColor(foodQuantity, enough);
    SetText(foodQuantity, ": " + std::to_string(food) + "/" + std::to_string(kFoodForStranger));
}

void TasksUI::SetColor(engine::UIText* label, bool sufficient) const {
    if (label != nullptr) label->color = sufficient ? sufficientColor : shortColor;
}

void TasksUI::ShowButton(Tasks task, bool shown) {
    if (TaskButton* button = At(taskButtons, task)) button->gameObject().SetActive(shown);
}

std::optional<Tasks> TasksUI::TaskSending(CharacterState command) {
    for (Tasks task : AllMembers<Tasks>()) {
        // A task without a command yields an empty optional, which equals no command, so
        // ExploreRuins and GiveFood are never returned.
        if (CommandOf(task) == command) return task;
    }
    return std::nullopt;
}

bool TasksUI::IsTaskPressable(Tasks task) const {
    const TaskButton* button = At(taskButtons, task);
    // IsShown must come before the button is used: it is what rules out a null pointer.
    if (!IsTaskAvailable(task) || !IsShown(task) || !button->IsInteractable()) return false;
    // A dead player character has the game-over screen before it: no task is offered.
    const GameController* controller = GameController::GetInstance();
    // Asked here as well as in Update, because a refresh can enable a button after the death and
    // it stays so until the next Update greys it. Without a controller or player the check passes.
    return controller == nullptr || controller->mPlayer == nullptr || controller->mPlayer->IsAlive();
}

void TasksUI::Update() {
    const GameController* controller = GameController::GetInstance();
    if (controller == nullptr || controller->mPlayer == nullptr || controller->mPlayer->IsAlive()) return;
    for (Tasks task : AllMembers<Tasks>()) {
        const TaskButton* button = At(taskButtons, task);
        // Repeated on every update while the player is dead, since stock, worker or phase events
        // may enable buttons again. Buttons already greyed are skipped.
        if (button != nullptr && button->IsInteractable()) SetInteractable(task, false);
    }
}

bool TasksUI::IsShown(Tasks task) const {
    const TaskButton* button = At(taskButtons, task);
    // Asks for the button's own active flag, which hiding the panel's content does not change, so
    // ResetButtons also works while the tab is closed.
    return button != nullptr && button->gameObject().activeSelf();
}

void TasksUI::SetInteractable(Tasks task, bool interactable) {
    TaskButton* button = At(taskButtons, task);
    // A button not yet bound has no myButton and is passed over.
    if (button != nullptr && button->myButton != nullptr) button->myButton->SetInteractable(interactable);
}

}  // namespace game
