#pragma once
// The dungeon's interface: the row of task buttons whose set follows the
// room (attack; open the sack; search or leave the pile; examine the script;
// retreat, heal or move on; finish), the progress bar on the button of the
// running task, the map of rooms with the party's room marked, the fade in
// from black, and the three full-screen panels: pause, game over, and the
// end of the expedition with its loot listed one row every half second.
//
//   first frame        each button learns its task; the HUD panel shows
//   ShowPause          clock stopped, only the pause panel shown
//   ShowGameOver       clock stopped, only the game-over panel shown
//   ShowDungeonOver    clock stopped, only the end panel, the loot list runs
//                      on real time
//   ShowHud            clock running, only the HUD panel shown
//   Restart            the slot as stored, a day back, then the village
//   OnReturnToSettlemetButtonClicked   the party goes home with its loot
//   OnQuit             the main menu (the run is lost)
//
// Button sets, room map and panels are told by DungeonManager; the task
// buttons tell this interface their clicks.

#include <functional>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"
#include "game/Dungeon/DungeonTasks.h"
#include "game/Core/CharacterState.h"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

namespace game {

class DungeonButton;
class DungeonButtonClickSound;
class DungeonPointUI;
class ResourceQuantity;

class DungeonHud : public engine::Component {
public:
    static DungeonHud* GetInstance() { return mInstance; }

    // Scene values.
    engine::GameObject* pointsParent = nullptr;
    DungeonPointUI* pointPrototype = nullptr;
    // Makes one more room marker under the parent (the prototype's clone).
    std::function<DungeonPointUI&(engine::GameObject& parent)> pointTemplate;
    PerMember<DungeonTasks, DungeonButton*> taskButtons{};
    DungeonButtonClickSound* buttonClick = nullptr;
    engine::UIImage* screenDark = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* pause = nullptr;
    engine::GameObject* gameOver = nullptr;
    engine::GameObject* dungeonOver = nullptr;
    ResourceQuantity* rqPrototype = nullptr;
    engine::GameObject* lootParent = nullptr;
    std::function<ResourceQuantity&(engine::GameObject& parent)> rqTemplate;
    float fadeDuration = 2.0f;
    float lootRowDelay = 0.5f;  // real seconds between two loot rows

    // Run-time state.
    std::vector<DungeonPointUI*> pointsList;
    std::vector<ResourceQuantity*> lootRows;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Told by the dungeon's manager.
    void Show(int total);
    void ShowPointHighlight(int index);
    void ShowHud();
    void HideAllButtons();
    void ShowCombatUI();
    void ShowTreasureUI();
    void ShowStoneScriptUI();
    void ShowPileUI();
    void ShowRoomClearUI();
    void ShowDungeonClearUI();
    void OnTaskStarted(CharacterState state, float time);
    void SelectDefaultButton() {}
    void ResetButtons();
    void ScreenFadeFromBlack();
    void ShowGameOver();

    // Bound to the panels' buttons.
    void ShowPause();
    void Restart();
    void OnReturnToSettlemetButtonClicked();
    void OnQuit();
    void OnTaskButtonClicked(DungeonTasks task);
    void ShowDungeonOver();

    // What the console and tests read.
    bool IsButtonShown(DungeonTasks task) const;
    // What a player can press now: the task's button is shown and pressable
    // with the HUD panel in front (no pause, game-over or end panel over it).
    // The console's dungeon operations ask this same question.
    bool IsTaskPressable(DungeonTasks task) const;
    // The end panel's ReturnToSettlement is in front.
    bool IsReturnPressable() const;
    // "fading", "hud", "pause", "gameOver", "dungeonOver" or "none".
    const char* PanelShown() const;
    int HighlightedPoint() const;
    int shownLootRows() const { return mShownLootRows; }

private:
    void ShowOnly(std::initializer_list<DungeonTasks> shown);
    void ShowPanel(engine::GameObject* panel);
    void PlayClick();
    engine::Routine LootDisplay();

    static inline DungeonHud* mInstance = nullptr;
    engine::TweenHandle mFade;
    int mShownLootRows = 0;
};

}  // namespace game
