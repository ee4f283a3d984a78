#pragma once
// A small fight for the final battle's rule tests: a FinalBattleController
// wired to two fighters' animators, the four action buttons (each a button
// with its progress bar), the six health bars, the quick-time button, the
// HUD, pause, defeat and victory screens, the two timelines and the dragon's
// fire, with the save slots and the soundtrack around it. The scenes the
// fight leads to are registered empty, so that their loads can be seen.

#include <gtest/gtest.h>

#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UIText.h"
#include "game/Audio/WorldMusic.h"
#include "game/FinalBattle/BattleTimeline.h"
#include "game/FinalBattle/DefeatChoices.h"
#include "game/FinalBattle/FinalBattleButton.h"
#include "game/FinalBattle/FinalBattleController.h"
#include "game/World/WorldTestSupport.h"

namespace battletest {

using Actions = game::FinalBattleController::FinalBattleActions;
using Status = game::FinalBattleController::FinalBattleStatus;

class FightTest : public worldtest::WorldTest {
protected:
    FightTest() {
        for (const char* name : {"bossFight", "world", "MainMenu"}) mEngine.scenes().Register(name, [](engine::Scene&) {});
        engine::Time::SetTimeScale(1.0f);
    }
    ~FightTest() override { engine::Time::SetTimeScale(1.0f); }

    // Builds the fight; with a slot, a game at these titan levels is current
    // (and stored, as its first dawn would have done).
    void MakeFight(bool withSlot = true, int sword = 0, int armour = 0, bool hardcore = false) {
        if (withSlot) {
            saves().CreateNewSave(hardcore, game::SaveSlots::SaveSlot1);
            game::SaveData& slot = *saves().GetCurrentSaveSlot();
            slot.titanSwordUpgradeLevel = sword;
            slot.titanArmorUpgradeLevel = armour;
            saves().SaveCurrentSlot();
        }
        music = &Add<game::WorldMusic>("WorldMusic");
        engine::GameObject& root = scene().CreateObject("Fight");
        root.SetActive(false);
        fight = &root.AddComponent<game::FinalBattleController>();
        fight->buttonClickSound = "click";
        fight->titanDashSound = "titanDash";
        fight->titanAttackHighSound = "titanHigh";
        fight->titanBlockSound = "titanBlock";
        fight->DargonDashSound = "dragonDash";
        fight->DragonAttackHighSound = "dragonHigh";
        fight->DragonBlockSound = "dragonBlock";
        fight->DragonGotHitSound = "dragonHit";
        fight->TitanGotHitSound = "titanHit";
        fight->DragonChargesLaserSound = "charge";
        fight->DragonShootsLaserSound = "shoot";
        fight->TitanLandsOnDragonSound = "land";
        fight->TitanStabsDragonSound = "stab";
        fight->TitanDeath = "titanDeath";
        fight->DragonDeath = "dragonDeath";
        fight->titan = &Child(root, "Titan").AddComponent<engine::Animator>();
        fight->dragon = &Child(root, "Dragon").AddComponent<engine::Animator>();
        fight->dragonFire = &Child(root, "DragonFire");
        hud = &Child(root, "Hud");
        fight->hudUI = hud;
        fight->pauseUI = &Child(root, "Pause");
        fight->defeateUI = &Child(root, "Defeat");
        fight->victoryUI = &Child(root, "Victory");
        for (engine::GameObject* screen : {fight->pauseUI, fight->defeateUI, fight->victoryUI}) screen->SetActive(false);
        fight->titanHealthBar = &Bar(*hud, "TitanBar");
        fight->titanHealthBarBg = &Bar(*hud, "TitanTrail");
        fight->dragonHealthBar = &Bar(*hud, "DragonBar");
        fight->dragonHealthBarBg = &Bar(*hud, "DragonTrail");
        fight->dragonFinalHealthBar = &Bar(*hud, "FinalBar");
        fight->dragonFinalHealthBarBg = &Bar(*hud, "FinalTrail");
        fight->quicktimeButton = &Child(*hud, "QuickTime").AddComponent<engine::Button>();
        fight->dashButton = &ActionButton(Actions::DashAttack);
        fight->jumpButton = &ActionButton(Actions::HighAttack);
        fight->blockButton = &ActionButton(Actions::Block);
        fight->attackButton = &ActionButton(Actions::Attack);
        fight->armorText = &Child(*hud, "Armor").AddComponent<engine::UIText>();
        fight->weaponText = &Child(*hud, "Weapon").AddComponent<engine::UIText>();
        fight->quickTimeTimeline = &Child(root, "QuickTimeTimeline").AddComponent<game::BattleTimeline>();
        fight->buttonMashTimeTimeline = &Child(root, "ButtonMashTimeline").AddComponent<game::BattleTimeline>();
        auto& choices = fight->defeateUI->AddComponent<game::DefeatChoices>();
        choices.restartButton = &Child(*fight->defeateUI, "RestartFight");
        choices.reloadButton = &Child(*fight->defeateUI, "ReloadDay");
        choices.noSecondChance = &Child(*fight->defeateUI, "NoSecondChance");
        root.SetActive(true);
        Frames(1);
    }

    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& child = scene().CreateObject(name);
        child.SetParent(&parent);
        return child;
    }
    engine::Slider& Bar(engine::GameObject& parent, const std::string& name) {
        auto& bar = Child(parent, name).AddComponent<engine::Slider>();
        bar.SetValueWithoutNotify(1.0f);
        return bar;
    }
    game::FinalBattleButton& ActionButton(Actions move) {
        engine::GameObject& object = Child(*hud, std::string(game::EnumName(move)));
        object.AddComponent<engine::Button>();
        auto& button = object.AddComponent<game::FinalBattleButton>();
        button.assignedTask = move;
        button.progressBar = &Bar(object, "Progress");
        return button;
    }

    std::string Scene() { return mEngine.scenes().active()->name(); }
    const std::string& LastTrigger(engine::Animator* fighter) const { return fighter->lastTrigger(); }
    static bool Shown(const engine::GameObject* object) { return object->activeSelf(); }
    float LastTransition() const { return music->transitionValues.empty() ? -1.0f : music->transitionValues.back(); }

    // Runs an exchange of these two moves, as a press would start it.
    void Exchange(Actions titanMove, Actions dragonMove) {
        fight->currentStatus = Status::DoingTask;
        fight->StartRoutine(fight->waitForTask(titanMove, dragonMove));
    }
    // Brings the fight to the laser's charge: an exchange that leaves the dragon under 0.1.
    void ToQuickTime() {
        fight->dragonHealth = 0.15f;
        Exchange(Actions::HighAttack, Actions::DashAttack);
        Seconds(1.05f);
        ASSERT_EQ(fight->currentStatus, Status::QuickTimeEvent);
    }

    game::FinalBattleController* fight = nullptr;
    game::WorldMusic* music = nullptr;
    engine::GameObject* hud = nullptr;
};

}  // namespace battletest
