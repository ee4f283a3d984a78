// The task panel as the player meets it: which buttons the game's events
// bring and take away, when they can be pressed, the live figures on the
// expedition and titan buttons, and the progress bar of a running task
// across a tab switch.

#include "game/Scenes/VillagerTemplate.h"
#include "game/UI/Village/PanelTestSupport.h"
#include "game/UI/Village/TaskButton.h"
#include "game/Core/DayPhase.h"

namespace game {
namespace {

using paneltest::PanelTest;

class TasksUITest : public PanelTest {
protected:
    // The task must have a button in the panel, since the pointer is not checked.
    TaskButton& Button(Tasks task) { return *tasks->GetButton(task); }
    // False for a hidden button as well as a greyed one. Tests that mean greyed therefore check
    // Shown and IsInteractable apart.
    bool Pressable(Tasks task) { return Shown(Button(task)) && Button(task).IsInteractable(); }
    // The result follows the order of the enum, not the order in which tasks were offered, so
    // expected lists must be written in that order.
    std::vector<Tasks> ShownTasks() {
        std::vector<Tasks> shown;
        for (Tasks task : AllMembers<Tasks>()) {
            if (Shown(Button(task))) shown.push_back(task);
        }
        return shown;
    }
    // Counts entries in the HUD's notification list, so a second entry for the same tab would show
    // up as 2.
    int Badges() {
        return static_cast<int>(std::count(hud->tabNotifications.begin(), hud->tabNotifications.end(),
                                            BottomUIState::Tasks));
    }
    static std::string Text(const engine::UIText* label) { return label->text(); }
};

TEST_F(TasksUITest, ANewGameOffersOnlyGatheringWoodAndOfferingTwiceChangesNothing) {
    EXPECT_EQ(ShownTasks(), std::vector<Tasks>{Tasks::GatherWood});
    EXPECT_EQ(Title(Button(Tasks::GatherWood)), "Gather Wood");
    EXPECT_TRUE(Pressable(Tasks::GatherWood));

    tasks->MakeTaskAvailable(Tasks::WorkInFarm, false);
    EXPECT_TRUE(At(slot->taskButtonAvailable, Tasks::WorkInFarm));
    EXPECT_EQ(Badges(), 1);
    // Greyed by hand as a marker: if the second, forced offer touched the button at all, it would
    // become pressable again.
    Button(Tasks::WorkInFarm).myButton->SetInteractable(false);
    tasks->MakeTaskAvailable(Tasks::WorkInFarm, true);  // already offered: not even forced
    EXPECT_EQ(Badges(), 1);
    EXPECT_FALSE(Button(Tasks::WorkInFarm).IsInteractable());
    EXPECT_EQ(ShownTasks(), (std::vector<Tasks>{Tasks::GatherWood, Tasks::WorkInFarm}));
}

// The click event is raised directly, without a pointer. The press greys the button, and only the
// player's return to idle makes it pressable again.
TEST_F(TasksUITest, PressingAButtonGreysItAndCommandsThePlayer) {
    ButtonOf(Button(Tasks::GatherWood)).onClick.Raise();
    EXPECT_FALSE(Button(Tasks::GatherWood).IsInteractable());
    EXPECT_EQ(controller->GetPlayerAction(), CharacterState::GatherWood);
    player->ChangeState(CharacterState::Idle, nullptr);  // back from the trees
    EXPECT_TRUE(Pressable(Tasks::GatherWood));
}

// The same steps run twice, first with the wolf alive and then with it dead. Attack goes away both
// times, and skinning appears only the second time. The second round also shows that Attack can be
// offered again after it was withdrawn.
TEST_F(TasksUITest, AttackGivesWayToSkinningOnlyWhenABeastLiesDead) {
    Phase(DayPhase::Night);
    for (const bool beastDead : {false, true}) {
        tasks->MakeTaskAvailable(Tasks::Attack, true);
        EXPECT_TRUE(Pressable(Tasks::Attack));
        engine::GameObject& wolf = scene().CreateObject("Wolf");
        if (beastDead) enemies->OnActorDeath(&wolf);
        controller->CannotAttack();
        EXPECT_FALSE(Shown(Button(Tasks::Attack))) << beastDead;
        EXPECT_EQ(Pressable(Tasks::SkinBeast), beastDead);
    }
    // Once the body is taken the button goes when the player is idle again.
    enemies->RemoveAndGetRandomBeastToSkin();
    player->ChangeState(CharacterState::Idle, nullptr);
    EXPECT_FALSE(Shown(Button(Tasks::SkinBeast)));
    // The offer is cleared in the slot as well as on screen, or the button would be stored as
    // still available.
    EXPECT_FALSE(At(slot->taskButtonAvailable, Tasks::SkinBeast));
}

TEST_F(TasksUITest, TheStrangerIsFedAfterTheTalkWhenFiveFoodAreInStore) {
    // A stranger who has greeted the fire and waits.
    strangers->villagerTemplate = [](engine::Scene& into, engine::Vector3 at) -> engine::GameObject& {
        return CreateVillager(into, at).gameObject();
    };
    strangers->spawnPoint = &scene().CreateObject("StrangerSpawnPoint");
    slot->gameDays = 2;
    strangers->OnDayPhaseChange(DayPhase::Dawn);
    ASSERT_NE(strangers->GetStranger(), nullptr);
    strangers->TaskFinished(CharacterState::SayHello, strangers->GetStranger());
    EXPECT_TRUE(Pressable(Tasks::TalkToStranger));
    Stock(Resource::Food, 4);
    controller->TaskFinished(CharacterState::Talking, nullptr);
    EXPECT_FALSE(Shown(Button(Tasks::TalkToStranger)));
    ASSERT_TRUE(Shown(Button(Tasks::GiveFood)));
    EXPECT_FALSE(Button(Tasks::GiveFood).IsInteractable());
    // The greyed card says what it waits for: the food in store against
    // the five asked, in the shortfall colour until there is enough.
    ASSERT_NE(tasks->foodQuantity, nullptr);
    EXPECT_EQ(tasks->foodQuantity->text(), ": 4/5");
    EXPECT_EQ(tasks->foodQuantity->color.r, tasks->shortColor.r);
    Stock(Resource::Food, 5);
    EXPECT_TRUE(Pressable(Tasks::GiveFood));
    EXPECT_EQ(tasks->foodQuantity->text(), ": 5/5");
    EXPECT_EQ(tasks->foodText->color.r, tasks->sufficientColor.r);
    ButtonOf(Button(Tasks::GiveFood)).onClick.Raise();
    EXPECT_EQ(slot->strangersHelped, 1);
    EXPECT_EQ(resources->GetResourceQuantity(Resource::Food), 0);
    EXPECT_FALSE(Shown(Button(Tasks::GiveFood)));
    EXPECT_FALSE(At(slot->taskButtonAvailable, Tasks::GiveFood));
}

TEST_F(TasksUITest, TheExpeditionSetsOutOnlyAtDuskWithAWarrior) {
    Phase(DayPhase::Dusk);
    AddWorker(Job::Alchemist);
    tasks->OnDiscoverDungeon();
    ASSERT_TRUE(Shown(Button(Tasks::ExploreRuins)));
    EXPECT_FALSE(Button(Tasks::ExploreRuins).IsInteractable());
    EXPECT_EQ(Text(tasks->warriorsAvailable), ": 0");
    EXPECT_EQ(Text(tasks->alchemistsAvailable), ": 1");
    EXPECT_EQ(tasks->warriorsText->color, tasks->shortColor);

    AddWorker(Job::Warrior);
    EXPECT_TRUE(Pressable(Tasks::ExploreRuins));
    EXPECT_EQ(Text(tasks->warriorsAvailable), ": 1");
    EXPECT_EQ(tasks->warriorsAvailable->color, tasks->sufficientColor);
    Phase(DayPhase::Night);
    EXPECT_FALSE(Shown(Button(Tasks::ExploreRuins)));
    EXPECT_FALSE(At(slot->taskButtonAvailable, Tasks::ExploreRuins));

}

// The scouts come home after dusk has fallen, so their news of the ruins waits,
// shown but closed, through the night and the next day for the next dusk; the
// dusk it was open for ends at nightfall, and setting out uses the news up.
TEST_F(TasksUITest, NewsOfTheRuinsAtNightOpensTheExpeditionAtTheNextDusk) {
    AddWorker(Job::Warrior);
    Phase(DayPhase::Night);
    tasks->OnDiscoverDungeon();
    for (DayPhase phase : {DayPhase::Night, DayPhase::Dawn, DayPhase::Day}) {
        if (phase != DayPhase::Night) Phase(phase);
        EXPECT_TRUE(Shown(Button(Tasks::ExploreRuins))) << EnumName(phase);
        EXPECT_FALSE(Button(Tasks::ExploreRuins).IsInteractable()) << EnumName(phase);
    }
    Phase(DayPhase::Dusk);
    ASSERT_TRUE(Pressable(Tasks::ExploreRuins));
    ButtonOf(Button(Tasks::ExploreRuins)).onClick.Raise();
    EXPECT_FALSE(At(slot->taskButtonAvailable, Tasks::ExploreRuins));

    tasks->OnDiscoverDungeon();
    Phase(DayPhase::Night);
    EXPECT_FALSE(Shown(Button(Tasks::ExploreRuins)));
}

TEST_F(TasksUITest, TheTenthSunStoneEnablesBothUpgradesButNotTheOneUnderWay) {
    areas->UnlockArea(GameArea::Temple);  // the titan is within reach
    Stock(Resource::SunStone, 9);
    slot->titanSwordUpgradeLevel = 2;
    tasks->MakeTaskAvailable(Tasks::ImproveTitanArmor, false);
    tasks->MakeTaskAvailable(Tasks::ImproveTitanSword, false);
    for (Tasks upgrade : {Tasks::ImproveTitanArmor, Tasks::ImproveTitanSword}) {
        EXPECT_FALSE(Button(upgrade).IsInteractable()) << EnumName(upgrade);
    }
    EXPECT_EQ(Text(tasks->SwordSunStoneQuantity), ": 9/10");
    EXPECT_EQ(Text(tasks->ArmorSunStoneQuantity), ": 9/10");
    EXPECT_EQ(tasks->ArmorSunStoneQuantity->color, tasks->shortColor);
    EXPECT_EQ(Text(tasks->TitanSwordLevel), ": 2");

    player->ChangeState(CharacterState::ImproveTitanSword, nullptr);
    Stock(Resource::SunStone, 10);
    EXPECT_TRUE(Button(Tasks::ImproveTitanArmor).IsInteractable());
    EXPECT_FALSE(Button(Tasks::ImproveTitanSword).IsInteractable());
    EXPECT_EQ(tasks->SwordSunStoneQuantity->color, tasks->sufficientColor);

    slot->titanSwordUpgradeLevel = 3;
    tasks->UpdateTitanArmorAndSwordLevels();
    EXPECT_EQ(Text(tasks->TitanSwordLevel), "3");
    player->ChangeState(CharacterState::Idle, nullptr);
    EXPECT_TRUE(Button(Tasks::ImproveTitanSword).IsInteractable());
}

// The solar forge offers the upgrades before the temple gate is open, but
// the titan kneels behind the gate: a player sent there would walk through it.
TEST_F(TasksUITest, TheTitanUpgradesWaitForTheTempleGateToOpen) {
    Stock(Resource::SunStone, 20);
    tasks->MakeTaskAvailable(Tasks::ImproveTitanArmor, false);
    tasks->MakeTaskAvailable(Tasks::ImproveTitanSword, false);
    for (Tasks upgrade : {Tasks::ImproveTitanArmor, Tasks::ImproveTitanSword}) {
        EXPECT_TRUE(Shown(Button(upgrade))) << EnumName(upgrade);
        EXPECT_FALSE(tasks->IsTaskPressable(upgrade)) << EnumName(upgrade);
    }
    EXPECT_EQ(tasks->SwordSunStoneQuantity->color, tasks->sufficientColor);  // the stock is not what is missing

    areas->UnlockArea(GameArea::Temple);
    for (Tasks upgrade : {Tasks::ImproveTitanArmor, Tasks::ImproveTitanSword}) {
        EXPECT_TRUE(tasks->IsTaskPressable(upgrade)) << EnumName(upgrade);
    }
}

// Traces a task of 4 s: one second with the tab open and one with it closed give 2/4 = 0.5, a
// third gives 0.75, and 1.1 more pass the end. The tolerance of 0.02 is 0.08 s of the task, just
// under five frames.
TEST_F(TasksUITest, AnExclusiveTasksBarResumesWhereTheTaskIsAfterATabSwitch) {
    tasks->MakeTaskAvailable(Tasks::Attack, true);
    tasks->MakeTaskAvailable(Tasks::WorkInFarm, true);
    tasks->CheckAllowClearPath();  // the river is still locked
    ASSERT_TRUE(Pressable(Tasks::ClearPath));
    TaskButton& path = Button(Tasks::ClearPath);
    // Only the start is announced; the player's state is left alone, so the progress comes from
    // the button's own timing.
    controller->TaskStarted(CharacterState::ClearPath, 4.0f, nullptr);
    EXPECT_TRUE(BarShown(path.progressBar));
    EXPECT_FALSE(Button(Tasks::WorkInFarm).IsInteractable());  // exclusive: waits
    EXPECT_TRUE(Pressable(Tasks::Attack));                      // not exclusive

    Seconds(1.0f);
    Open(BottomUIState::Build);
    EXPECT_FALSE(Shown(path));
    Seconds(1.0f);
    // Read while the panel is hidden: progress has to go on without the bar being drawn.
    EXPECT_NEAR(path.Progress(), 0.5f, 0.02f);
    Open(BottomUIState::Tasks);
    EXPECT_TRUE(BarShown(path.progressBar));
    EXPECT_NEAR(path.progressBar->value(), 0.5f, 0.02f);
    Seconds(1.0f);
    EXPECT_NEAR(path.progressBar->value(), 0.75f, 0.02f);
    Seconds(1.1f);
    EXPECT_FALSE(BarShown(path.progressBar));
    Open(BottomUIState::Build);
    Open(BottomUIState::Tasks);  // a finished task shows no bar
    EXPECT_FALSE(BarShown(path.progressBar));

    // The end of the bar does not free the other exclusive tasks in this test; the player's idling
    // is what the check below relies on.
    player->ChangeState(CharacterState::Idle, nullptr);
    EXPECT_TRUE(Pressable(Tasks::WorkInFarm));
    areas->UnlockArea(GameArea::River);
    EXPECT_FALSE(Shown(path));
    EXPECT_FALSE(At(slot->taskButtonAvailable, Tasks::ClearPath));
}

// After the player character falls, the panel itself offers nothing: its
// buttons grey at the next frame and a later refresh does not bring them back.
TEST_F(TasksUITest, NothingCanBePressedOnceThePlayerHasFallen) {
    tasks->MakeTaskAvailable(Tasks::WorkInFarm, true);
    ASSERT_TRUE(Pressable(Tasks::GatherWood));
    player->ChangeState(CharacterState::Dead, nullptr);
    EXPECT_FALSE(tasks->IsTaskPressable(Tasks::GatherWood)) << "not even in the frame of the fall";
    Frames(1);
    tasks->ResetButtons();
    Phase(DayPhase::Dusk);
    Frames(1);
    for (Tasks task : ShownTasks()) EXPECT_FALSE(Pressable(task)) << EnumName(task);
    EXPECT_EQ(ShownTasks().size(), 2u);
}

// No button stands for constructing a building, so the start falls to gathering wood, which is
// greyed but gets no bar. Its exclusive flag is cleared first, so that the greying cannot come
// from the rule for exclusive tasks.
TEST_F(TasksUITest, AStartNoTaskClaimsGreysGatheringWood) {
    At(tasks->isTaskExclusive, Tasks::GatherWood) = false;
    controller->TaskStarted(CharacterState::ConstructBuilding, 2.0f, nullptr);
    EXPECT_FALSE(Button(Tasks::GatherWood).IsInteractable());
    EXPECT_FALSE(BarShown(Button(Tasks::GatherWood).progressBar));
}

}  // namespace
}  // namespace game
