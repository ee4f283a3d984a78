/*
 * Keeps the dungeon's screen in step with the run. Calls from the manager pass through ShowOnly
 * for the buttons, pointsList for the map and ShowPanel for the four exclusive panels; clicks come
 * back through OnTaskButtonClicked and go on to the manager. The panel methods also set the global
 * time scale, so a method that leaves a stopped panel has to set it back to 1. mFade is shared
 * state: while its handle is valid, Start withholds the HUD panel and PanelShown can report a
 * fade. The loot list is a routine that ShowDungeonOver restarts from its first row.
 */
#include "game/Dungeon/DungeonHud.h"

#include <string_view>

#include <algorithm>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIImage.h"
#include "game/Dungeon/DungeonButton.h"
#include "game/Dungeon/DungeonButtonClickSound.h"
#include "game/Dungeon/DungeonInventory.h"
#include "game/Dungeon/DungeonManager.h"
#include "game/Dungeon/DungeonPointUI.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/ScreenInput.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/ResourceQuantity.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

// A row shown in the loot list makes the list, and the window around it, grow.
void Relayout(engine::GameObject* from) {
    // The walk begins at the given object itself and climbs to the root, marking the layout group
    // of each object that has one; a null start does nothing.
    for (engine::GameObject* object = from; object != nullptr; object = object->parent()) {
        if (engine::LayoutGroup* group = object->GetComponent<engine::LayoutGroup>()) group->MarkForRebuild();
    }
}

}  // namespace

void DungeonHud::Awake() { mInstance = this; }

void DungeonHud::OnDestroy() {
    // The fade's completion callback writes to this component, so a fade still running is ended
    // here and not left to finish later.
    if (mFade.IsValid()) engine::TweenManager::Get().Kill(mFade);
    // A newer interface may already have registered itself in Awake; its entry must survive the
    // destruction of the older one.
    if (mInstance == this) mInstance = nullptr;
}

void DungeonHud::Start() {
    // The task comes from the button's place in taskButtons and replaces the value set in the
    // scene, so a click reports the same task that the lookups here use.
    for (DungeonTasks task : AllMembers<DungeonTasks>()) {
        if (DungeonButton* button = At(taskButtons, task)) button->Set(task);
    }
    // Y (P) pauses the run; B or Y on the pause panel goes back to it.
    if (hud != nullptr) {
        ControllerButtonInput& buttons = ScreenInput::Of(*hud);
        buttons.yEvent = [this] { ShowPause(); };
        // The focus starts on the room's first task.
        buttons.defaultSelected = [this]() -> engine::Selectable* {
            for (DungeonTasks task : AllMembers<DungeonTasks>()) {
                DungeonButton* button = At(taskButtons, task);
                engine::Selectable* control = button ? button->myButton : nullptr;
                // activeInHierarchy also rules out a button that sits under a hidden object, which
                // activeSelf alone would let through.
                if (control != nullptr && control->gameObject().activeInHierarchy() && control->IsInteractable()) return control;
            }
            return nullptr;
        };
    }
    if (pause != nullptr) {
        ControllerButtonInput& buttons = ScreenInput::Of(*pause);
        buttons.bEvent = [this] { ShowHud(); };
        buttons.yEvent = [this] { ShowHud(); };
    }
    // The fade that the set-up began may already cover the screen: the HUD
    // panel then waits for the party to reach the first room.
    if (!mFade.IsValid()) ShowHud();
}

// ---- The room map ------------------------------------------------------------

void DungeonHud::Show(int total) {
    if (pointPrototype == nullptr) {
        engine::Log::Warning("the dungeon's map has no first marker: no rooms are shown");
        return;
    }
    for (DungeonPointUI* point : pointsList) {
        // The prototype is reused as the first marker, so a second call removes the clones of the
        // previous map but keeps it.
        if (point != pointPrototype) point->gameObject().Destroy();
    }
    pointsList = {pointPrototype};
    engine::GameObject& parent = pointsParent != nullptr ? *pointsParent : *pointPrototype->gameObject().parent();
    // With a total of 4 the prototype gets three clones; a total of 0 or 1 still leaves one
    // marker, as does a missing template.
    for (int i = 1; i < total && pointTemplate; ++i) pointsList.push_back(&pointTemplate(parent));
    // The reversal below moves the prototype to the end: P, a, b, c becomes c, b, a, P, so in a
    // map of four rooms the marker without a line is index 3.
    pointPrototype->SetLine(false);
    for (DungeonPointUI* point : pointsList) point->SetHighlight(false);
    // Room 0 is the last marker laid out, the last room the first.
    std::reverse(pointsList.begin(), pointsList.end());
}

void DungeonHud::ShowPointHighlight(int index) {
    // Clearing comes before the range check, so an index outside the map leaves no room marked and
    // HighlightedPoint answers -1.
    for (DungeonPointUI* point : pointsList) point->SetHighlight(false);
    if (index < 0 || index >= static_cast<int>(pointsList.size())) {
        engine::Log::Warning("the dungeon's map has no room ", index);
        return;
    }
    pointsList[static_cast<std::size_t>(index)]->SetHighlight(true);
}

int DungeonHud::HighlightedPoint() const {
    for (std::size_t i = 0; i < pointsList.size(); ++i) {
        if (pointsList[i]->IsHighlighted()) return static_cast<int>(i);
    }
    return -1;
}

// ---- Task buttons ------------------------------------------------------------

void DungeonHud::ShowOnly(std::initializer_list<DungeonTasks> shown) {
    for (DungeonTasks task : AllMembers<DungeonTasks>()) {
        DungeonButton* button = At(taskButtons, task);
        if (button == nullptr) continue;
        const bool show = std::find(shown.begin(), shown.end(), task) != shown.end();
        button->gameObject().SetActive(show);
        // A shown button is also made pressable, which undoes the disabling done by its last
        // click. A hidden one keeps its state until it is next shown here.
        if (show) button->ShowEnabled(true);
    }
}

void DungeonHud::HideAllButtons() { ShowOnly({}); }
void DungeonHud::ShowCombatUI() { ShowOnly({DungeonTasks::Attack}); }
void DungeonHud::ShowTreasureUI() { ShowOnly({DungeonTasks::OpenTreasure}); }
void DungeonHud::ShowStoneScriptUI() { ShowOnly({DungeonTasks::Examine}); }
void DungeonHud::ShowPileUI() { ShowOnly({DungeonTasks::SearchPile, DungeonTasks::IgnorePile}); }
void DungeonHud::ShowDungeonClearUI() { ShowOnly({DungeonTasks::Finish}); }

void DungeonHud::ShowRoomClearUI() {
    const DungeonManager* manager = DungeonManager::GetInstance();
    // Without a manager the healer counts as absent and the heal button stays hidden.
    if (manager != nullptr && manager->IsHealerPresent()) {
        ShowOnly({DungeonTasks::Retreat, DungeonTasks::Heal, DungeonTasks::MoveToNextArea});
    } else {
        ShowOnly({DungeonTasks::Retreat, DungeonTasks::MoveToNextArea});
    }
}

bool DungeonHud::IsButtonShown(DungeonTasks task) const {
    const DungeonButton* button = At(taskButtons, task);
    // Reads the button's own flag only, so a button of the current set still counts as shown while
    // an object above it is inactive.
    return button != nullptr && button->gameObject().activeSelf();
}

bool DungeonHud::IsTaskPressable(DungeonTasks task) const {
    const DungeonButton* button = At(taskButtons, task);
    // The string_view makes this a comparison of characters; comparing the bare pointers would
    // depend on where the literals are stored.
    return button != nullptr && button->gameObject().activeInHierarchy() && button->IsInteractable() &&
           std::string_view(PanelShown()) == "hud";
}

bool DungeonHud::IsReturnPressable() const { return std::string_view(PanelShown()) == "dungeonOver"; }

void DungeonHud::OnTaskStarted(CharacterState state, float time) {
    DungeonTasks marked = DungeonTasks::Attack;
    switch (state) {
        case CharacterState::OpenSack: marked = DungeonTasks::OpenTreasure; break;
        case CharacterState::SearchPile: marked = DungeonTasks::SearchPile; break;
        case CharacterState::Heal: marked = DungeonTasks::Heal; break;
        default: break;  // fights, flights and every other work mark the attack
    }
    // Every button that exists is told, hidden ones included, so the mark of an earlier task is
    // withdrawn. A Heal of 3 seconds activates the heal button with 3 and deactivates the others.
    for (DungeonTasks task : AllMembers<DungeonTasks>()) {
        DungeonButton* button = At(taskButtons, task);
        if (button == nullptr) continue;
        if (task == marked) {
            button->Activate(time);
        } else {
            button->Deactivate(false);
        }
    }
}

void DungeonHud::ResetButtons() {
    for (DungeonTasks task : AllMembers<DungeonTasks>()) {
        DungeonButton* button = At(taskButtons, task);
        // Hidden buttons are left alone here; ShowOnly makes them pressable when it next shows
        // them.
        if (button != nullptr && button->gameObject().activeSelf()) button->Deactivate(true);
    }
}

void DungeonHud::OnTaskButtonClicked(DungeonTasks task) {
    PlayClick();
    DungeonManager* manager = DungeonManager::GetInstance();
    // Finish is the one task that needs no manager, because it only opens the end panel. Past this
    // check the other cases can use the pointer without testing it.
    if (manager == nullptr && task != DungeonTasks::Finish) {
        engine::Log::Warning("no dungeon manager to send ", EnumName(task), " to");
        return;
    }
    switch (task) {
        case DungeonTasks::Attack: manager->PlayerAttack(); break;
        case DungeonTasks::MoveToNextArea: manager->GoToNextRoom(); break;
        case DungeonTasks::Finish: ShowDungeonOver(); break;
        case DungeonTasks::Retreat: manager->DoRetreat(); break;
        case DungeonTasks::OpenTreasure: manager->OpenTreasure(); break;
        case DungeonTasks::SearchPile: manager->SearchPile(); break;
        case DungeonTasks::IgnorePile: manager->OnRoomClear(); break;
        case DungeonTasks::Heal:
            // DungeonButton::OnClick has already disabled a button that was clicked; this covers a
            // call made straight to this method.
            if (DungeonButton* heal = At(taskButtons, DungeonTasks::Heal)) heal->ShowEnabled(false);
            manager->DoHeal();
            break;
        case DungeonTasks::Examine: manager->DoExamine(); break;
    }
}

// ---- Panels ------------------------------------------------------------------

void DungeonHud::ShowPanel(engine::GameObject* panel) {
    // At most one of the four stays shown, and a null panel hides them all, as the fade needs.
    for (engine::GameObject* each : {hud, pause, gameOver, dungeonOver}) SetShown(each, each == panel);
    // The shown panel takes the gamepad's and keyboard's buttons.
    ScreenInput::GamepadTo(panel);
}

void DungeonHud::ShowHud() {
    engine::Time::SetTimeScale(1.0f);
    ShowPanel(hud);
}

void DungeonHud::ScreenFadeFromBlack() {
    // The panels are hidden even when there is no dark image to fade. The end of the fade shows
    // none of them either: the HUD panel stays hidden until ShowHud is called.
    ShowPanel(nullptr);
    if (screenDark == nullptr) return;
    engine::UIImage* dark = screenDark;
    dark->gameObject().SetActive(true);
    dark->color = {0.0f, 0.0f, 0.0f, 1.0f};
    // An earlier fade has to stop first, or two tweens would write the same alpha and the older
    // one would switch the image off too soon.
    if (mFade.IsValid()) engine::TweenManager::Get().Kill(mFade);
    mFade = engine::TweenManager::Get()
                .Float(1.0f, 0.0f, fadeDuration, [dark](float alpha) { dark->color.a = alpha; })
                .SetOwner(LifetimeToken())
                .OnComplete([this, dark] {
                    // Emptying the handle ends the "fading" state that PanelShown reports.
                    mFade = {};
                    dark->gameObject().SetActive(false);
                })
                .handle();
}

void DungeonHud::ShowPause() {
    PlayClick();
    engine::Time::SetTimeScale(0.0f);
    ShowPanel(pause);
}

void DungeonHud::ShowGameOver() {
    engine::Time::SetTimeScale(0.0f);
    ShowPanel(gameOver);
}

void DungeonHud::ShowDungeonOver() {
    engine::Time::SetTimeScale(0.0f);
    ShowPanel(dungeonOver);
    // An earlier loot routine may be waiting between two rows. Left running, it would go on
    // filling rows while the new one destroys and rebuilds the list.
    StopAllRoutines();
    StartRoutine(LootDisplay());
}

void DungeonHud::OnReturnToSettlemetButtonClicked() {
    PlayClick();
    // The end panel stopped the clock, and the scale is global, so it is restored before the party
    // leaves.
    engine::Time::SetTimeScale(1.0f);
    if (DungeonManager* manager = DungeonManager::GetInstance()) {
        manager->DoDungeonExit();
    } else {
        engine::Log::Warning("no dungeon manager: the party cannot go home");
    }
}

void DungeonHud::Restart() {
    PlayClick();
    engine::Time::SetTimeScale(1.0f);
    SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    SaveData* slot = saves != nullptr ? saves->GetCurrentSaveSlot() : nullptr;
    if (slot == nullptr) {
        // A hardcore slot is gone with its leader: there is no day to go back to.
        engine::Engine::Get().scenes().LoadScene("MainMenu");
        return;
    }
    // The reload has to come first, or it would overwrite the changed day. A stored day of 12
    // becomes 11, and entering the village makes it 12 again.
    saves->Reload();
    // Entering the village counts a new day; the day being replayed is this one.
    --slot->gameDays;
    engine::Engine::Get().scenes().LoadScene("world");
}

void DungeonHud::OnQuit() {
    PlayClick();
    engine::Time::SetTimeScale(1.0f);
    engine::Engine::Get().scenes().LoadScene("MainMenu");
}

const char* DungeonHud::PanelShown() const {
    // The panels are asked before the fade, so one opened while the screen is still clearing is
    // reported by its own name. IsTaskPressable and IsReturnPressable depend on this order.
    if (Shown(pause)) return "pause";
    if (Shown(gameOver)) return "gameOver";
    if (Shown(dungeonOver)) return "dungeonOver";
    if (Shown(hud)) return "hud";
    if (mFade.IsValid()) return "fading";
    return "none";
}

void DungeonHud::PlayClick() {
    if (buttonClick != nullptr) buttonClick->PlaySound();
}

// ---- The loot list -----------------------------------------------------------

engine::Routine DungeonHud::LootDisplay() {
    mShownLootRows = 0;
    for (ResourceQuantity* row : lootRows) {
        // Clones from an earlier listing go, but the prototype stays because it serves as the
        // first row again.
        if (row != rqPrototype) row->gameObject().Destroy();
    }
    lootRows.clear();
    const DungeonInventory* loot = DungeonInventory::GetInstance();
    // A missing inventory counts as zero entries, so the routine ends below before the loops read
    // from the pointer.
    const std::size_t resources = loot != nullptr ? loot->GetResources().size() : 0;
    const std::size_t items = loot != nullptr ? loot->GetItems().size() : 0;
    if (rqPrototype == nullptr) co_return;
    if (resources + items == 0) {
        rqPrototype->gameObject().SetActive(false);
        co_return;
    }
    engine::GameObject& parent = lootParent != nullptr ? *lootParent : *rqPrototype->gameObject().parent();
    lootRows.push_back(rqPrototype);
    // Three resources and two items need five rows: the prototype and four clones. Without a
    // template only the prototype exists, and the size checks in the loops stop the listing after
    // one entry.
    for (std::size_t i = 1; i < resources + items && rqTemplate; ++i) lootRows.push_back(&rqTemplate(parent));
    // Rows appear as they are filled.
    for (ResourceQuantity* row : lootRows) row->gameObject().SetActive(false);
    const LocalizationController* words = LocalizationController::GetInstance();
    std::size_t next = 0;
    for (const auto& [type, quantity] : loot->GetResources()) {
        if (next >= lootRows.size()) break;
        ResourceQuantity* row = lootRows[next++];
        row->gameObject().SetActive(true);
        row->Show(words != nullptr ? words->GetLocalizedResourceName(type) : std::string(EnumName(type)),
                  std::to_string(quantity));
        Relayout(lootParent);
        ++mShownLootRows;
        // The end panel holds the time scale at 0, so a wait on game time would not finish. With a
        // delay of 0.5 the fifth row appears 2 real seconds after the first.
        co_await engine::WaitForSecondsRealtime{lootRowDelay};
    }
    // next carries on from the resources, so after three of them the first item fills the row at
    // index 3.
    for (const auto& [item, quantity] : loot->GetItems()) {
        if (next >= lootRows.size()) break;
        ResourceQuantity* row = lootRows[next++];
        row->gameObject().SetActive(true);
        row->Show(words != nullptr ? words->GetLocalizedItemName(item) : std::string(EnumName(item)),
                  std::to_string(quantity));
        Relayout(lootParent);
        ++mShownLootRows;
        co_await engine::WaitForSecondsRealtime{lootRowDelay};
    }
}

}  // namespace game
