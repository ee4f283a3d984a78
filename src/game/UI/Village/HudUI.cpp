/*
 * Runs the village's bottom menu: which panel is open, which tabs are unlocked, and what their
 * labels and badges show. Resource, day-phase, worker and building events arrive through
 * subscriptions held while the component is enabled, and lead either to an unlock check that ends
 * in UnlockBottomMenu or to a rewrite of the labels. Tab presses enter at BottomToggleValueChange
 * and end in ShowPanel, which Start and OnEnable also call directly. Unlock flags are read from
 * the current save slot at each check and not cached here.
 */
#include "game/UI/Village/HudUI.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/UIText.h"
#include "game/Characters/WorkerManager.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/BuildUI.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/CustomToggle.h"
#include "game/UI/Village/ITabs.h"
#include "game/UI/Village/ItemUI.h"
#include "game/UI/Village/TasksUI.h"
#include "game/UI/Village/TradeListUI.h"
#include "game/UI/Village/Typewriter.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DayNightController.h"
#include "game/World/GameController.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

// Looked up by state through At, so the entries must stand in the order of BottomUIState; changing
// one order without the other would swap tab names.
constexpr PerMember<BottomUIState, InterfaceElements> kLabelKeys{
    InterfaceElements::ACTIONS, InterfaceElements::BUILD, InterfaceElements::CRAFT, InterfaceElements::WORKERS,
    InterfaceElements::TRADE};

}  // namespace

void HudUI::Awake() {
    mInstance = this;
    Listen();
}

// Uses ShowPanel and not ChangeBottomUIState, so this first opening stays out of statesShown. The
// loop writes each flag back as it was read; its purpose is the side effects of UnlockBottomMenu
// on button and label.
void HudUI::Start() {
    ShowPanel(BottomUIState::Tasks);
    updateText();
    // Every label is typed out once, and the locked tabs are hidden.
    for (BottomUIState state : AllMembers<BottomUIState>()) UnlockBottomMenu(state, GetIsBottomStateUnlocked(state));
    StartRoutine(RefreshLabelsLater());
}

void HudUI::OnEnable() {
    // Cleared first, so that enabling again cannot leave two handlers on one event.
    mSubscriptions.clear();
    mSubscriptions.push_back(
        DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { CheckForCraftingUIUnlock(phase); }));
    mSubscriptions.push_back(ResourceManager::OnUpdateResource.Subscribe([this] { CheckForBuildUIUnlock(); }));
    // Both events can change the figures in the workers label: the head count, or the limit after
    // a building is finished.
    mSubscriptions.push_back(WorkerManager::OnWorkerListUpdate.Subscribe([this] { updateText(); }));
    mSubscriptions.push_back(BuildingsManager::OnBuildingComplete.Subscribe([this] { updateText(); }));
    if (BottomMenu != nullptr) {
        mToggleSubscription = BottomMenu->changeValueEvent.Subscribe([this](int value) { BottomToggleValueChange(value); });
    }
    // currentState outlives a disable, so the panel that was open before comes back.
    ShowPanel(currentState);
}

void HudUI::OnDisable() {
    mSubscriptions.clear();
    mToggleSubscription.Reset();
}

void HudUI::OnDestroy() {
    OnDisable();
    // A newer HUD may already have put itself here in its Awake; only the own entry is removed.
    if (mInstance == this) mInstance = nullptr;
    StopListening();
}

// Null both for a tab without a panel object and for an object without an ITabs component, so
// callers check the result.
ITabs* HudUI::PanelOf(BottomUIState state) const {
    engine::GameObject* panel = At(UIStates, state);
    return panel ? panel->GetComponent<ITabs>() : nullptr;
}

void HudUI::ChangeBottomUIState(BottomUIState newState) {
    statesShown.push_back(newState);
    ShowPanel(newState);
}

// Calls Hide on every other panel, even one already closed, and Show on a panel that may already
// be open, so implementations of ITabs have to bear repeated calls.
void HudUI::ShowPanel(BottomUIState newState) {
    for (BottomUIState state : AllMembers<BottomUIState>()) {
        ITabs* panel = PanelOf(state);
        if (state == newState) {
            if (panel) panel->Show();
            // The badge goes even if the tab has no panel yet.
            if (BottomMenu) BottomMenu->HideNotification(static_cast<int>(Index(state)));
        } else if (panel) {
            panel->Hide();
        }
    }
    currentState = newState;
    // A panel opened by the game itself (a finished item opens crafting)
    // moves the highlight along, so the bar never points at a closed panel
    // and the shoulder buttons walk on from the panel that is open.
    if (BottomMenu && BottomMenu->currentSelection != static_cast<int>(Index(newState))) {
        BottomMenu->currentSelection = static_cast<int>(Index(newState));
        // Bounded by the menu's own image list. Going from Tasks to Crafting, for example, sets
        // the selection from 0 to 2 and leaves only image 2 active.
        for (std::size_t i = 0; i < BottomMenu->selectedImage.size(); ++i) {
            if (BottomMenu->selectedImage[i]) BottomMenu->selectedImage[i]->SetActive(i == Index(newState));
        }
    }
}

void HudUI::BottomToggleValueChange(int value) {
    // A value that matches no tab yields no state and is ignored.
    if (const auto state = EnumFromValue<BottomUIState>(value)) ChangeBottomUIState(*state);
}

// Applies one tab's lock state everywhere it shows: save flag, button, label, row layout. Without
// a save slot the button still changes, but nothing is remembered. The label is typed on every
// call, which is why the unlock rules first test whether the tab is already open.
void HudUI::UnlockBottomMenu(BottomUIState newState, bool unlocked) {
    engine::Log::Info("bottom menu: ", EnumName(newState), unlocked ? " unlocked" : " locked");
    if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) At(slot->isUIOptionUnlocked, newState) = unlocked;
    if (engine::GameObject* option = At(BottomMenuOptions, newState)) option->SetActive(unlocked);
    TypeTabLabel(newState);
    // Showing or hiding a button changes what the row has to place.
    if (layoutGroup) layoutGroup->MarkForRebuild();
}

bool HudUI::GetIsBottomStateUnlocked(BottomUIState state) const {
    if (const SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) return At(slot->isUIOptionUnlocked, state);
    return state == BottomUIState::Tasks;
}

void HudUI::CheckForBuildUIUnlock() {
    // This runs on every resource update, so the flag test comes before the cost check and keeps
    // the label from being typed again.
    if (GetIsBottomStateUnlocked(BottomUIState::Build)) return;
    const BuildingsManager* buildings = BuildingsManager::GetInstance();
    if (buildings && buildings->HaveEnoughResourcesToBuild(Building::Hearthglow)) {
        UnlockBottomMenu(BottomUIState::Build, true);
    }
}

void HudUI::CheckForCraftingUIUnlock(DayPhase newPhase) {
    if (GetIsBottomStateUnlocked(BottomUIState::Crafting)) return;
    // Only the change to Dusk counts; a tab still locked after any other phase waits for the next
    // one.
    if (newPhase == DayPhase::Dusk) UnlockBottomMenu(BottomUIState::Crafting, true);
}

void HudUI::OnWanderersArrive() {
    if (!GetIsBottomStateUnlocked(BottomUIState::Workers)) UnlockBottomMenu(BottomUIState::Workers, true);
}

void HudUI::OnNewCityDiscovered() {
    if (!GetIsBottomStateUnlocked(BottomUIState::Trade)) UnlockBottomMenu(BottomUIState::Trade, true);
}

void HudUI::ShowTabsNotification(BottomUIState stateWithNotification) {
    // Recorded before the tests below, so the list also holds requests that showed no badge.
    tabNotifications.push_back(stateWithNotification);
    if (stateWithNotification == currentState || BottomMenu == nullptr) return;
    // The badge stays until ShowPanel opens this tab.
    BottomMenu->ShowNotification(static_cast<int>(Index(stateWithNotification)));
}

bool HudUI::IsTabNotificationShown(BottomUIState state) const {
    return BottomMenu != nullptr && BottomMenu->IsNotificationShown(static_cast<int>(Index(state)));
}

// Only forwards the order; cost and other conditions are not checked here. OnCraftButton works the
// same way.
void HudUI::OnBuildButton(Building type) {
    if (GameController* controller = GameController::GetInstance()) {
        controller->OnBuildCommand(type);
    } else {
        engine::Log::Warning("build ", EnumName(type), " pressed without a game controller");
    }
}

void HudUI::OnCraftButton(Item type) {
    if (GameController* controller = GameController::GetInstance()) {
        controller->OnCraftCommand(type);
    } else {
        engine::Log::Warning("craft ", EnumName(type), " pressed without a game controller");
    }
}

void HudUI::OnResume() {
    // Goes through each panel's own instance and not PanelOf, because ITabs has no call for
    // setting the focus.
    switch (currentState) {
        case BottomUIState::Tasks:
            if (TasksUI* tasks = TasksUI::GetInstance()) tasks->SelectDefaultButton();
            break;
        case BottomUIState::Build:
            if (BuildUI* build = BuildUI::GetInstance()) build->SelectFirstButton();
            break;
        case BottomUIState::Crafting:
            if (ItemUI* crafting = ItemUI::GetInstance()) crafting->SelectFirstButton();
            break;
        case BottomUIState::Workers:
            if (WorkerUI* workers = WorkerUI::GetInstance()) workers->SelectFirstButton();
            break;
        case BottomUIState::Trade:
            if (TradeListUI* trade = TradeListUI::GetInstance()) trade->SelectFirstButton();
            break;
    }
}

void HudUI::BackEvent() {
    if (OnBack.SubscriberCount() > 0) OnBack.Raise();
}

void HudUI::ActionEvent() {
    if (OnAction.SubscriberCount() > 0) OnAction.Raise();
}

InterfaceElements HudUI::TabKey(BottomUIState state) { return At(kLabelKeys, state); }

// With 3 workers and room for 5, the workers tab reads as its localized name followed by " (3/5)".
// Without a WorkerManager the figures are 0/0.
std::string HudUI::TabLabel(BottomUIState state) {
    if (state != BottomUIState::Workers) return ComposedText::Interface(TabKey(state));
    const WorkerManager* workers = WorkerManager::GetInstance();
    const int total = workers ? workers->GetTotalWorkers() : 0;
    const int limit = workers ? workers->GetMaxWorkers() : 0;
    return ComposedText::Interface(TabKey(state)) + " (" + std::to_string(total) + "/" + std::to_string(limit) + ")";
}

void HudUI::PrepareTabLabel(BottomUIState, engine::UIText& label) {
    // In reading order, set right to left in Persian: a name that takes two
    // lines on a narrow screen breaks in reading order, and the workers
    // label is composed around its figures.
    ComposedText::Prepare(label);
}

void HudUI::updateText() {
    for (BottomUIState state : AllMembers<BottomUIState>()) {
        // Tabs without a label object are skipped, so a partly filled scene still works.
        engine::UIText* label = At(TabTexts, state);
        if (label == nullptr) continue;
        // A label being typed out would end on its old text: it jumps to the new one.
        StopRoutine(At(mLabelTyping, state));
        PrepareTabLabel(state, *label);
        label->SetText(TabLabel(state));
    }
}

void HudUI::TypeTabLabel(BottomUIState state) {
    engine::UIText* label = At(TabTexts, state);
    if (label == nullptr) return;
    // Two typing routines on one label would overwrite each other, so the old one ends first. The
    // new handle is kept in mLabelTyping, where updateText can stop it in turn.
    StopRoutine(At(mLabelTyping, state));
    PrepareTabLabel(state, *label);
    // The label's whole text, also when it is being typed out right now.
    At(mLabelTyping, state) = TypeLabel(*this, *label, TabLabel(state));
}

// Refreshes once and ends. Since updateText stops running typing, a label still being typed at
// that moment is completed at once.
engine::Routine HudUI::RefreshLabelsLater() {
    co_await engine::WaitForSeconds{kLabelRefreshDelay};
    updateText();
}

// Hands back a routine for the caller to start; it runs on the game clock.
engine::Routine HudUI::typewriterEffect(std::string toShow, engine::UIText* output) {
    return TypeForward(std::move(toShow), output, kTypewriterStepSeconds, EffectClock::Game);
}

}  // namespace game
