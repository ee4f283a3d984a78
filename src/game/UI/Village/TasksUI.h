#pragma once

#include <optional>
// The task panel, first tab of the bottom menu: one button per thing the
// player character can be told to do. The game's rules make tasks available
// and unavailable (a farm is built, a beast lies dead, a stranger waits);
// which buttons are shown is kept in the save slot (taskButtonAvailable), so
// it survives saving and loading. Pressing a button commands the player
// character through the game controller; while the player carries out an
// exclusive task its button shows a progress bar and the other exclusive
// tasks wait, and when the player is idle again the buttons are enabled.
//
// Three buttons carry live figures: the expedition (warriors and alchemists
// at home) and the two titan upgrades (level and sun stones). A figure that
// falls short is drawn in the shortfall red. The upgrades are offered once
// the solar forge stands, but the titan is behind the temple gate, so they
// can be pressed only once the temple area is won.
//
// Hiding the panel hides only its content: the component keeps listening to
// the clock, the workers, the areas and the stock while its tab is closed.

#include <functional>

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/TaskNotice.h"
#include "game/UI/Village/ITabs.h"
#include "game/UI/Village/VillagePanels.h"
#include "game/Core/Tasks.h"
#include "game/Core/CharacterState.h"
#include "game/Core/DayPhase.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class TaskButton;

class TasksUI : public engine::Component, public ITabs, public TaskNotice {
public:
    using Tasks = game::Tasks;

    // Food a stranger is given, and sun stones one titan upgrade takes.
    static constexpr int kFoodForStranger = 5;
    static constexpr int kSunStonesPerUpgrade = 10;

    static TasksUI* GetInstance() { return mInstance; }

    // Scene values (the panel builder and assets/scenes/panels.json).
    PerMember<Tasks, TaskButton*> taskButtons{};
    // The action whose start belongs to each task.
    PerMember<Tasks, CharacterState> linkedAction{};
    PerMember<Tasks, bool> isTaskExclusive{};
    engine::GameObject* content = nullptr;
    engine::UIText* TitanSwordLevel = nullptr;
    engine::UIText* TitanArmorLevel = nullptr;
    engine::UIText* SwordSunStoneText = nullptr;
    engine::UIText* SwordSunStoneQuantity = nullptr;
    engine::UIText* ArmorSunStoneText = nullptr;
    engine::UIText* ArmorSunStoneQuantity = nullptr;
    engine::UIText* warriorsText = nullptr;
    engine::UIText* warriorsAvailable = nullptr;
    engine::UIText* alchemistsAvailable = nullptr;
    engine::UIText* foodText = nullptr;      // the stranger's food: caption
    engine::UIText* foodQuantity = nullptr;  // and ": in store/asked"
    // A figure that suffices, and one that falls short.
    engine::Color sufficientColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color shortColor{139.0f / 255.0f, 30.0f / 255.0f, 30.0f / 255.0f, 1.0f};
    // The fixed names on the panel, written when it starts and when it is shown.
    PanelLabels labels;
    // Takes the expedition into the dungeon once the party is listed in the
    // slot (ExploreRuins); wired by the scene to InitializeDungeon.
    std::function<void()> startExpedition;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    void MakeTaskAvailable(Tasks task, bool forceInteractive);
    void MakeTaskUnavailable(Tasks task);
    void OnTaskStarted(CharacterState action, float time);
    // The player character is idle again.
    void ResetButtons();
    // An iron axe was crafted: the western path can be cleared, unless it is open.
    void CheckAllowClearPath();
    // Returning scouts tell of the temple ruins.
    void OnDiscoverDungeon();
    void UpdateTitanArmorAndSwordLevels();
    void OnTaskButtonClicked(Tasks actions);

    // Refreshes.
    void UpdateAll();
    // Once the player character has fallen, the game-over screen is all that
    // can be pressed: every task button is greyed, and stays greyed whatever
    // the rules refresh afterwards.
    void Update() override;
    void UpdateWorkers();
    void UpdateOpenAreaButtons();
    void OnUpdateResources();
    void UpdateGiveFoodButton();
    void OnDayPhaseChange(DayPhase newPhase);

    // The gamepad's default is the toolkit's first focus; scouts need no button.
    void SelectDefaultButton() {}
    void OnAssignScout() {}

    // Whether the task is offered (its saved flag).
    bool IsTaskAvailable(Tasks task) const;
    // What a player can press right now: the task is offered, its button shown and
    // interactive. Everything that presses a task on the player's behalf asks this.
    bool IsTaskPressable(Tasks task) const;
    // The task whose button sends `command` to the player character, if any.
    static std::optional<Tasks> TaskSending(CharacterState command);
    TaskButton* GetButton(Tasks task) const { return At(taskButtons, task); }

    // What the panel was asked, in order: read by the tests of the rules
    // that call it.
    struct Offer {
        Tasks task;
        bool forceInteractive;
    };
    std::vector<Offer> offers;       // every MakeTaskAvailable call
    std::vector<Tasks> withdrawals;  // every MakeTaskUnavailable call
    struct Started {
        CharacterState action;
        float time;
    };
    std::vector<Started> tasksStarted;
    int clearPathChecks = 0;
    int buttonResets = 0;
    int dungeonDiscoveries = 0;
    int titanLevelRefreshes = 0;

private:
    void ShowButton(Tasks task, bool shown);
    bool IsShown(Tasks task) const;
    void SetInteractable(Tasks task, bool interactable);
    void SetColor(engine::UIText* label, bool sufficient) const;
    void RefreshUpgrade(Tasks upgrade, CharacterState action, engine::UIText* level, engine::UIText* caption,
                        engine::UIText* quantity, int savedLevel);

    static inline TasksUI* mInstance = nullptr;
    std::vector<engine::Subscription> mSubscriptions;
};

}  // namespace game
