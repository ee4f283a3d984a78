// An expedition in the real dungeon scene: the party from the slot, a fight,
// the room contents' results, deaths, and the two ways home.

#include <gtest/gtest.h>

#include <set>

#include "engine/Scene/Scene.h"
#include "game/Characters/Character.h"
#include "game/Characters/Snake.h"
#include "game/Dungeon/DungeonButton.h"
#include "game/Dungeon/DungeonTestScene.h"
#include "game/UI/Village/ResourceQuantity.h"

namespace game {
namespace {

using dungeontest::DungeonTest;
using dungeontest::Worker;
using T = DungeonTasks;
using M = MessageNames;

// Keeps the order of the records, so a comparison shows a moved worker as well as a missing one.
std::vector<std::string> Names(const std::vector<WorkerData>& workers) {
    std::vector<std::string> names;
    for (const WorkerData& w : workers) names.push_back(w.mName);
    return names;
}

TEST_F(DungeonTest, TwoWarriorsAndAnAlchemistClearAnEasyRoom) {
    // A farmer stays at home; the party's records are found where the slot keeps them.
    Slot({Worker("Aru", Job::Warrior), Worker("Fen", Job::Farmer), Worker("Cai", Job::Alchemist),
          Worker("Bex", Job::Warrior)});
    Enter({RoomType::EasyEnemy, RoomType::StoneScript});
    ASSERT_EQ(manager->warriorsList.size(), 3u);
    // Positions in the slot's worker list: the warriors first (Aru 0, Bex 3), then the alchemist
    // (Cai 2). The farmer at 1 isn't taken.
    EXPECT_EQ(manager->warriorIndices, (std::vector<int>{0, 3, 2}));
    EXPECT_TRUE(hud->IsButtonShown(T::Attack));
    EXPECT_STREQ(hud->PanelShown(), "hud");
    EXPECT_EQ(hud->HighlightedPoint(), 0);
    // The number of wolves is drawn, so it is kept here and compared with the kill count after the
    // fight.
    const std::size_t wolves = manager->attackingEnemies.size();
    EXPECT_GE(wolves, 1u);
    EXPECT_LE(wolves, 3u);
    for (engine::GameObject* wolf : manager->attackingEnemies) {
        EXPECT_EQ(wolf->name(), "Wolf");
        // Half a unit to either side of the first room's left end at -3.5.
        EXPECT_GE(wolf->transform().position().x, -4.0f);
        EXPECT_LE(wolf->transform().position().x, -3.0f);
    }

    ASSERT_TRUE(FightUntilCleared(60.0)) << "the party beats the wolves";
    EXPECT_TRUE(manager->IsRoomCleared());
    EXPECT_EQ(SaveLoadUtility::CurrentSaveSlot()->wolvesKilled, static_cast<int>(wolves));
    // Goes through every task, so a button that should have been hidden fails the test too.
    for (T task : AllMembers<T>()) {
        const bool offered = task == T::Retreat || task == T::Heal || task == T::MoveToNextArea;
        EXPECT_EQ(hud->IsButtonShown(task), offered) << EnumName(task);
    }
    EXPECT_EQ(SaveLoadUtility::CurrentSaveSlot()->dungonesCleared, 0) << "only the last room counts";
}

// A searched pile yields a find, nothing, or a snake; a snake that kills a
// wounded leader ends the run with the room still uncleared.
TEST_F(DungeonTest, APileCanHideASnakeThatKillsAWoundedLeader) {
    // Tries up to twenty seeds and stops at the first pile with a snake. A seed without one checks
    // the other outcome, and the next seed starts over with a new slot and a new run.
    bool snake = false;
    for (std::uint64_t seed = 1; seed <= 20 && !snake; ++seed) {
        engine::Random::Seed(seed);
        Slot({Worker("Aru", Job::Warrior)});
        Enter({RoomType::Pile, RoomType::StoneScript});
        ASSERT_TRUE(hud->IsButtonShown(T::SearchPile));
        ASSERT_TRUE(hud->IsButtonShown(T::IgnorePile));
        PlayerStateManager& leader = *manager->player;
        // Leaves the leader 5 health, less than the 10 a bite takes, so one bite kills.
        leader.TakeDamage(leader.GetHealth() - 5);
        hud->OnTaskButtonClicked(T::SearchPile);
        // Ends on either outcome: when the snake kills, the room is never cleared, and waiting for
        // the clearing alone would time out.
        ASSERT_TRUE(RunUntil([&] { return manager->IsRoomCleared() || !leader.IsAlive(); }, 10.0));
        snake = !scene().FindObjectsOfType<Snake>().empty();
        if (!snake) {
            // A find or nothing; either way the room is done with.
            EXPECT_TRUE(WasTold(M::SearchingPileRevealedNothing) || !loot->GetItems().empty());
            EXPECT_TRUE(hud->IsButtonShown(T::MoveToNextArea));
            continue;
        }
        // Gives the game-over panel time to open after the death.
        RunFor(1.0);
        EXPECT_FALSE(leader.IsAlive());
        EXPECT_STREQ(hud->PanelShown(), "gameOver");
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(manager->IsRoomCleared()) << "a dead leader's room stays uncleared";
    }
    EXPECT_TRUE(snake) << "twenty piles hide at least one snake";
}

// Makes the snake directly instead of searching a pile, so the test doesn't depend on the draw.
TEST_F(DungeonTest, TheSnakeBitesEveryoneItTouchesAndIsGoneAfterItsLifetime) {
    Slot({Worker("Aru", Job::Warrior)});
    Enter({RoomType::Pile, RoomType::StoneScript});
    PlayerStateManager& leader = *manager->player;
    AI& warrior = *manager->warriorsList.front();
    const int leaderHealth = leader.GetHealth(), warriorHealth = warrior.GetHealth();
    // Left of both, heading right along the ground.
    const float left = std::min(leader.transform().position().x, warrior.transform().position().x) - 2.0f;
    engine::GameObject& snake = manager->snake(scene(), {left, 0.0f, 0.0f});
    RunFor(2.0);
    // One bite each for the leader and the warrior: a touch that lasts several frames must not
    // bite again.
    EXPECT_EQ(snake.GetComponent<Snake>()->bites(), 2);
    EXPECT_EQ(leader.GetHealth(), leaderHealth - 10);
    // Armour takes off from the bite but can't turn it into healing: armour 3 leaves 7, armour 12
    // leaves 0. The leader above takes the full 10.
    EXPECT_EQ(warrior.GetHealth(), warriorHealth - std::max(10 - warrior.mCharacter->GetBaseArmor(), 0));
    // This makes 5.2 seconds in all. Inactive objects are searched too, so a snake merely switched
    // off would fail the check.
    RunFor(3.2);
    EXPECT_TRUE(scene().FindObjectsOfType<Snake>(true).empty());
}

// Runs the same room with a living and a dead alchemist; the flag doubles as the expected value of
// the checks below.
TEST_F(DungeonTest, TheScriptIsReadOnlyByALivingAlchemist) {
    for (bool alchemistLives : {true, false}) {
        SCOPED_TRACE(alchemistLives ? "the alchemist lives" : "the alchemist is dead");
        Slot({Worker("Aru", Job::Warrior), Worker("Cai", Job::Alchemist)});
        Enter({RoomType::StoneScript});
        ASSERT_TRUE(hud->IsButtonShown(T::Examine));
        AI& alchemist = *Member("Cai");
        // Killed only after entering, so the party did bring an alchemist and being alive is what
        // decides.
        if (!alchemistLives) alchemist.TakeDamage(100000);
        hud->OnTaskButtonClicked(T::Examine);
        // Finish appears whether or not the script could be read, so this wait serves both runs.
        ASSERT_TRUE(RunUntil([&] { return hud->IsButtonShown(T::Finish); }, 30.0));
        // The slot in memory, which the run changes as it goes; Stored gives what the save store
        // holds.
        const SaveData& slot = *SaveLoadUtility::CurrentSaveSlot();
        EXPECT_EQ(At(slot.taskButtonAvailable, Tasks::OpenTempleGate), alchemistLives);
        EXPECT_EQ(WasTold(M::TempleGatesCanBeOpened), alchemistLives);
        EXPECT_EQ(WasTold(M::AncientScriptText2), alchemistLives);
        EXPECT_EQ(WasTold(M::CannotReadScript), !alchemistLives);
        EXPECT_EQ(slot.dungonesCleared, 1) << "the last room cleared counts at once";
        EXPECT_EQ(Stored().dungonesCleared, 0) << "and reaches the store only on the way home";
    }
}

TEST_F(DungeonTest, AFallenMemberLosesExactlyItsRecordOnTheWayHome) {
    Slot({Worker("Aru", Job::Warrior), Worker("Fen", Job::Farmer), Worker("Cai", Job::Alchemist),
          Worker("Bex", Job::Warrior)});
    Enter({RoomType::EasyEnemy, RoomType::StoneScript});
    Member("Cai")->TakeDamage(100000);
    // The wait allows the death to be recorded in a later frame than the blow.
    ASSERT_TRUE(RunUntil([&] { return !manager->deadWarriorIndices.empty(); }, 10.0));
    EXPECT_EQ(manager->deadWarriorIndices, (std::vector<int>{2}));
    EXPECT_EQ(SaveLoadUtility::CurrentSaveSlot()->workersDied, 1);
    EXPECT_EQ(manager->warriorsList.size(), 3u) << "the fallen stay in the list";
    // Cai was the only alchemist, and a dead one doesn't count although still listed.
    EXPECT_FALSE(manager->IsHealerPresent());
    manager->DoRetreat();
    // One frame lets the scene change take effect before the scene's name is read.
    Frames(1);
    EXPECT_EQ(SceneName(), "world");
    const SaveData stored = Stored();
    // Only Cai's record is gone: Fen, who stayed at home, is kept, and Bex moves up from 3 to 2.
    EXPECT_EQ(Names(stored.workerSaveData), (std::vector<std::string>{"Aru", "Fen", "Bex"}));
    EXPECT_EQ(stored.workersDied, 1);
}

TEST_F(DungeonTest, RetreatAndFinishBothBringTheLootHome) {
    for (bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "finish" : "retreat");
        SaveData& slot = Slot({Worker("Aru", Job::Warrior)});
        // Starts from nothing, so the stored amounts below are the loot alone.
        slot.resourceQuantity = {};
        Enter({RoomType::Treasure});
        loot->AddResource(Resource::Gems, 7, {});
        loot->AddResource(Resource::Iron, 2, {});
        // A second lot of gems joins the first: 7 + 1 = 8, with one row for both.
        loot->AddResource(Resource::Gems, 1, {});
        loot->AddResource(Resource::MeteorShards, 5, {});
        loot->AddItem(Item::Shield, 1, {});
        loot->AddItem(Item::SteelSword, 1, {});
        if (finish) {
            hud->OnTaskButtonClicked(T::Finish);
            EXPECT_STREQ(hud->PanelShown(), "dungeonOver");
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            EXPECT_EQ(hud->shownLootRows(), 1);
            // Time is stopped, so the rows must count real seconds: they come at 0, 0.5 and 1.0,
            // and 1.05 leaves a little slack.
            RunFor(1.05);
            EXPECT_EQ(hud->shownLootRows(), 3) << "one row every half second of real time";
            RunFor(2.0);
            // Six additions but five kinds: gems, iron, shards, shield and sword.
            ASSERT_EQ(hud->lootRows.size(), 5u);
            EXPECT_EQ(hud->shownLootRows(), 5);
            hud->OnReturnToSettlemetButtonClicked();
        } else {
            // Retreat goes straight home, with no end panel to pass through.
            hud->OnTaskButtonClicked(T::Retreat);
        }
        Frames(1);
        EXPECT_EQ(SceneName(), "world");
        const SaveData stored = Stored();
        EXPECT_EQ(At(stored.resourceQuantity, Resource::Gems), 8);
        EXPECT_EQ(At(stored.resourceQuantity, Resource::MeteorShards), 5);
        EXPECT_TRUE(At(stored.hasResourceBeenDiscovered, Resource::Gems));
        EXPECT_EQ(At(stored.itemQuantity, Item::Shield), 1);
        EXPECT_TRUE(At(stored.hasItemBeenDiscovered, Item::SteelSword));
    }
}

TEST_F(DungeonTest, AnEmptyInventoryShowsNoLootRows) {
    Slot({Worker("Aru", Job::Warrior)});
    Enter({RoomType::Treasure});
    hud->OnTaskButtonClicked(T::Finish);
    RunFor(1.0);
    EXPECT_EQ(hud->shownLootRows(), 0);
    // The prototype row must stay hidden too, or the panel would show a row with no loot behind
    // it.
    EXPECT_FALSE(hud->rqPrototype->gameObject().activeSelf());
}

TEST_F(DungeonTest, ThePauseStopsTheClockAndHidesTheButtons) {
    Slot({Worker("Aru", Job::Warrior)});
    Enter({RoomType::EasyEnemy, RoomType::StoneScript});
    DungeonButton& attack = *At(hud->taskButtons, T::Attack);
    hud->ShowPause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_STREQ(hud->PanelShown(), "pause");
    EXPECT_FALSE(attack.gameObject().activeInHierarchy()) << "no task can be pressed under the pause";
    const double before = engine::Time::time();
    // The frames go on, but at a time scale of 0 they add nothing to the game's time, so exact
    // equality holds.
    RunFor(1.0);
    EXPECT_EQ(engine::Time::time(), before);
    hud->ShowHud();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(attack.gameObject().activeInHierarchy());
}

// What the console may send is what the room's buttons offer: the set the
// room shows, not while a task runs, nothing under a panel; the way home only
// from the end panel.
TEST_F(DungeonTest, ATaskIsOfferedOnlyWhileItsButtonIsInFrontAndPressable) {
    Slot({Worker("Aru", Job::Warrior)});
    Enter({RoomType::Treasure});
    EXPECT_TRUE(hud->IsTaskPressable(T::OpenTreasure));
    EXPECT_FALSE(hud->IsTaskPressable(T::Attack)) << "a treasure room shows no attack";
    EXPECT_FALSE(hud->IsReturnPressable());
    hud->ShowPause();
    EXPECT_FALSE(hud->IsTaskPressable(T::OpenTreasure));
    hud->ShowHud();
    At(hud->taskButtons, T::OpenTreasure)->OnClick();
    EXPECT_FALSE(hud->IsTaskPressable(T::OpenTreasure)) << "the sack is being opened";
    // Calls the handler directly, so the end panel opens although the sack is still being opened.
    hud->OnTaskButtonClicked(T::Finish);
    EXPECT_FALSE(hud->IsTaskPressable(T::Retreat));
    EXPECT_TRUE(hud->IsReturnPressable());
}

// A bar hidden while its task runs picks up where the task has got to.
TEST_F(DungeonTest, AButtonShownAgainContinuesItsBar) {
    Slot({Worker("Aru", Job::Warrior)});
    Enter({RoomType::Treasure});
    DungeonButton& open = *At(hud->taskButtons, T::OpenTreasure);
    // A task of 4 seconds: 1 shown, 1 hidden and 0.02 shown again give 2.02 / 4 = 0.505. A bar
    // that stood still while hidden would read about 0.26.
    open.Activate(4.0f);
    RunFor(1.0);
    open.gameObject().SetActive(false);
    RunFor(1.0);
    open.gameObject().SetActive(true);
    RunFor(0.02);
    EXPECT_NEAR(open.BarValue(), 0.5f, 0.03f);
    // 2.02 + 2.1 = 4.12 seconds, just past the end of the task.
    RunFor(2.1);
    EXPECT_EQ(open.BarValue(), 0.0f) << "the bar is hidden once full";
}

TEST_F(DungeonTest, AMemberMissingFromTheSavedWorkersStaysBehind) {
    SaveData& slot = Slot({Worker("Aru", Job::Warrior), Worker("Cai", Job::Alchemist)});
    slot.dungeonWarriorData.push_back(Worker("Ghost", Job::Warrior));  // a damaged slot
    saves().SaveCurrentSlot();
    Enter({RoomType::EasyEnemy, RoomType::StoneScript});
    EXPECT_TRUE(Logged("'Ghost' is not among the saved workers"));
    ASSERT_EQ(manager->warriorsList.size(), 2u);
    // The two known members keep their places, and the unknown one gets no index at all.
    EXPECT_EQ(manager->warriorIndices, (std::vector<int>{0, 1}));
}

TEST_F(DungeonTest, TheLeadersDeathInHardcoreDeletesTheSlotAndQuittingKeepsTheStoredVillage) {
    for (bool hardcore : {true, false}) {
        SCOPED_TRACE(hardcore ? "hardcore" : "normal");
        Slot({Worker("Aru", Job::Warrior)}, hardcore);
        const std::string before = store().GetString("SaveSlot1");
        Enter({RoomType::EasyEnemy, RoomType::StoneScript});
        // Loot that must be lost with the run: it may not show up in the stored text compared at
        // the end.
        loot->AddResource(Resource::Gems, 5, {});
        manager->player->TakeDamage(100000);
        // PanelShown gives a C string, so it is wrapped to compare the text and not the pointer.
        ASSERT_TRUE(RunUntil([&] { return std::string(hud->PanelShown()) == "gameOver"; }, 5.0));
        // Checked before any button is pressed, so it is the death and not the quitting that
        // deletes a hardcore slot.
        EXPECT_EQ(store().HasKey("SaveSlot1"), !hardcore);
        hud->OnQuit();
        Frames(1);
        EXPECT_EQ(SceneName(), "MainMenu");
        if (!hardcore) {
            EXPECT_EQ(store().GetString("SaveSlot1"), before) << "the run is lost, the village kept";
        }
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Retry after the leader's death: the slot as the store holds it, a day back,
// since entering the village counts the day again.
TEST_F(DungeonTest, RetryGoesBackToTheStoredVillage) {
    SaveData& slot = Slot({Worker("Aru", Job::Warrior), Worker("Cai", Job::Alchemist)});
    slot.gameDays = 4;
    // Stores the new day, since the retry goes back to what the store holds.
    saves().SaveCurrentSlot();
    Enter({RoomType::EasyEnemy, RoomType::StoneScript});
    Member("Cai")->TakeDamage(100000);
    // The loss has to be counted in memory first; without it the check for 0 below would prove
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return SaveLoadUtility::CurrentSaveSlot()->workersDied == 1; }, 5.0));
    manager->player->TakeDamage(100000);
    ASSERT_TRUE(RunUntil([&] { return std::string(hud->PanelShown()) == "gameOver"; }, 5.0));
    hud->Restart();
    Frames(1);
    EXPECT_EQ(SceneName(), "world");
    // The leader's death stopped the clock, so the restart must set it going again.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    const SaveData& now = *SaveLoadUtility::CurrentSaveSlot();
    // Day 4 was stored, and 4 - 1 = 3.
    EXPECT_EQ(now.gameDays, 3);
    EXPECT_EQ(now.workersDied, 0) << "the run's losses are forgotten";
    EXPECT_EQ(Names(now.workerSaveData), (std::vector<std::string>{"Aru", "Cai"}));
}

// Down here the party only walks, fights, flees, heals, reads and stands by:
// never a village job's work (the guard's round, the alchemist's cauldron)
// nor the wake-up that leads to it, whether after a kill, a walk or a lull.
TEST_F(DungeonTest, ThePartyDoesOnlyTheDungeonsTasks) {
    using S = CharacterState;
    // Lists what may be seen, so a state added later counts as a stray until it is put here.
    const std::vector<S> allowed = {S::Idle,  S::GotoPoint, S::Attack, S::TakeDamage, S::ScaredRun,
                                    S::Celebrate, S::Heal, S::Revive, S::Dead,       S::ReadAncientScript};
    struct Case {
        const char* what;
        std::vector<RoomType> rooms;
    };
    const Case cases[] = {{"a fight, then the walk on", {RoomType::EasyEnemy, RoomType::Pile, RoomType::StoneScript}},
                          {"a quiet room, then the walk on", {RoomType::Pile, RoomType::Treasure, RoomType::StoneScript}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot({Worker("Aru", Job::Warrior), Worker("Bex", Job::Warrior), Worker("Cai", Job::Alchemist)});
        Enter(c.rooms);
        // A set, since a stray state can last many frames: each pair of member and state is listed
        // once.
        std::set<std::string> strays;
        bool cheered = false;
        // Called from inside the conditions handed to RunUntil, so states are sampled while the
        // scene runs and not just at the end.
        auto watch = [&] {
            for (AI* member : manager->warriorsList) {
                const S state = member->GetCurrentState();
                // Stays true once seen, as the cheer may be over by the time it is checked.
                cheered = cheered || state == S::Celebrate;
                if (std::find(allowed.begin(), allowed.end(), state) == allowed.end()) {
                    strays.insert(member->mName + " " + std::string(EnumName(state)));
                }
            }
        };
        ASSERT_TRUE(RunUntil([&] {
            watch();
            // With no enemies in the quiet room the wait ends here at once; in the fight it ends
            // when the last wolf has left the list.
            if (manager->attackingEnemies.empty()) return true;
            // The condition drives the fight as well as watching it, pressing attack again
            // whenever the button allows.
            if (hud->IsButtonShown(T::Attack) && At(hud->taskButtons, T::Attack)->IsInteractable()) {
                hud->OnTaskButtonClicked(T::Attack);
            }
            return false;
        }, 60.0));
        // The condition is never true, so this runs for the full 4 seconds and its result is
        // ignored.
        RunUntil([&] { watch(); return false; }, 4.0);  // the cheer and the lull after it
        EXPECT_EQ(cheered, c.rooms.front() == RoomType::EasyEnemy) << "the party cheers a won fight";
        manager->GoToNextRoom();
        ASSERT_TRUE(RunUntil([&] { watch(); return Arrived(); }, 30.0)) << "the leader reaches the next room";
        // The leader can arrive before the others, so they are waited for separately.
        auto walking = [&] {
            return std::any_of(manager->warriorsList.begin(), manager->warriorsList.end(),
                               [](AI* m) { return m->GetCurrentState() == S::GotoPoint; });
        };
        ASSERT_TRUE(RunUntil([&] { watch(); return !walking(); }, 30.0)) << "the others catch up";
        RunUntil([&] { watch(); return false; }, 2.0);  // and wait
        EXPECT_TRUE(strays.empty()) << ::testing::PrintToString(strays);
        for (AI* member : manager->warriorsList) {
            // The fight may have cost a member, and a dead one doesn't go back to Idle.
            if (member->IsAlive()) {
                EXPECT_EQ(member->GetCurrentState(), S::Idle) << member->mName;
            }
        }
    }
}

}  // namespace
}  // namespace game
