#pragma once
// The village's heads-up display: the bottom menu of five tabs (tasks, build,
// crafting, workers, trade), each opening one panel. A tab stays hidden until
// a game event unlocks it: the stock first affording the Hearthglow unlocks
// building, the first dusk crafting, the first wanderer to join the workers,
// the first city an explorer finds trade. The unlocked tabs are kept in the
// save slot (isUIOptionUnlocked) and no tab is ever locked again.
//
// The HUD also owns the tab labels (typed out when a tab appears; the workers
// label carries the count and the housing limit), the badges that tell of
// something new behind a closed tab, and two gamepad events, OnBack and
// OnAction, for the worker and equipment screens while they are shown.

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "game/Core/HudNotice.h"
#include "game/Localization/InterfaceElements.h"
#include "game/Core/BottomUIState.h"
#include "game/Core/Building.h"
#include "game/Core/DayPhase.h"
#include "game/Core/Item.h"

namespace engine {
class GameObject;
class LayoutGroup;
class UIText;
}  // namespace engine

namespace game {

class CustomToggle;
class ITabs;

class HudUI : public engine::Component, public HudNotice {
public:
    static constexpr float kTypewriterStepSeconds = 0.08f;
    // After the first frame the labels are written once more, when the
    // village's own start-up (workers arriving from the save) has settled.
    static constexpr float kLabelRefreshDelay = 2.0f;

    static HudUI* GetInstance() { return mInstance; }

    // Scene values, by tab. A panel object carries a component that
    // implements ITabs; a tab without a panel yet is left empty.
    PerMember<BottomUIState, engine::GameObject*> UIStates{};
    PerMember<BottomUIState, engine::UIText*> TabTexts{};
    // The tab buttons; a hidden one is a locked tab.
    PerMember<BottomUIState, engine::GameObject*> BottomMenuOptions{};
    CustomToggle* BottomMenu = nullptr;
    engine::LayoutGroup* layoutGroup = nullptr;  // the row of tab buttons

    BottomUIState currentState = BottomUIState::Tasks;

    // Raised by BackEvent and ActionEvent (the HUD's gamepad B and X).
    static inline engine::Event<> OnBack;
    static inline engine::Event<> OnAction;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BottomUIState GetCurrentState() const { return currentState; }
    // Shows that tab's panel (and drops its badge), hides the others.
    void ChangeBottomUIState(BottomUIState newState);
    void BottomToggleValueChange(int value);

    void UnlockBottomMenu(BottomUIState newState, bool unlocked);
    // The saved flag; without a game only the tasks tab is open.
    bool GetIsBottomStateUnlocked(BottomUIState state) const;

    // The unlock rules.
    void CheckForBuildUIUnlock();
    void CheckForCraftingUIUnlock(DayPhase newPhase);
    void OnWanderersArrive();
    void OnNewCityDiscovered();

    // A panel has something new: its tab's badge, unless that tab is open.
    void ShowTabsNotification(BottomUIState stateWithNotification);
    bool IsTabNotificationShown(BottomUIState state) const;

    void OnBuildButton(Building type);
    void OnCraftButton(Item type);

    // Back from the pause menu: the open panel's default button takes the focus.
    void OnResume();

    void BackEvent();
    void ActionEvent();

    // Rewrites the five tab labels (the workers label with its figures).
    void updateText();
    // The label text of a tab as updateText writes it: the fixed text of its
    // key, and for the workers tab a line composed around the figures.
    static std::string TabLabel(BottomUIState state);
    static InterfaceElements TabKey(BottomUIState state);

    // The forward typewriter: empties output, then shows one more character
    // every 0.08 s of game time, ending with the last one.
    static engine::Routine typewriterEffect(std::string toShow, engine::UIText* output);

    // Every state asked for by the tab bar and the game, in order (a short
    // history: tabs open rarely); the HUD's own reopening is not counted.
    std::vector<BottomUIState> statesShown;
    // Every badge asked for by the panels and the population, in order.
    std::vector<BottomUIState> tabNotifications;

private:
    ITabs* PanelOf(BottomUIState state) const;
    void ShowPanel(BottomUIState newState);
    void TypeTabLabel(BottomUIState state);
    static void PrepareTabLabel(BottomUIState state, engine::UIText& label);
    engine::Routine RefreshLabelsLater();

    static inline HudUI* mInstance = nullptr;
    std::vector<engine::Subscription> mSubscriptions;
    engine::Subscription mToggleSubscription;
    PerMember<BottomUIState, engine::RoutineHandle> mLabelTyping{};
};

}  // namespace game
