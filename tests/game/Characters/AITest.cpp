// The villager's brain: where a restored worker starts, its needs along the
// hunger and energy ladders, hits and deaths, the dusk checks of the hungry
// and of the students of the ancient texts, job changes and threats.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/Characters/ActorTestScene.h"
#include "game/Characters/FriendlyAIHealthHack.h"
#include "game/Characters/WorkerManager.h"
#include "game/UI/Village/MessagesUI.h"

namespace game {
namespace {

using actortest::ActorTest;
using AITest = ActorTest;

// Puts villagers into a given job, need and phase, pushes them with one call or event, and reads
// back state, target, messages and stock. The cases of a test share one scene, manager and save
// slot, so they switch off finished villagers or reset what they read. The fixture's clock is
// disabled, so the phase moves only when a test sets it. Writing currentPhase alone stages a start
// silently; PhaseChange also raises the event, after the field is written, so a listener that
// reads the clock sees the new phase.
void PhaseChange(DayNightController& clock, DayPhase phase) {
    clock.currentPhase = phase;
    DayNightController::OnDayPhaseChange.Raise(phase);
}

TEST_F(AITest, RestoredWorkerStartsWithWhatThePhaseAllows) {
    struct Case {
        Job job;
        DayPhase phase;
        bool inDungeon;
        CharacterState expected;
    };
    engine::GameObject& player = scene().CreateObject("Player");
    manager.player = &player;
    // The two farmers at Night differ only in inDungeon: at home the farmer goes to bed, in the
    // dungeon it stands idle. Thief and Wanderer show that night does not send everyone to sleep.
    for (const Case& c : {Case{Job::Farmer, DayPhase::Day, false, CharacterState::WorkInFarm},
                          Case{Job::Guard, DayPhase::Day, false, CharacterState::Guard},
                          Case{Job::Farmer, DayPhase::Night, false, CharacterState::Sleep},
                          Case{Job::Thief, DayPhase::Night, false, CharacterState::Escape},
                          Case{Job::Wanderer, DayPhase::Night, false, CharacterState::Idle},
                          Case{Job::Farmer, DayPhase::Night, true, CharacterState::Idle}}) {
        SCOPED_TRACE(std::string(EnumName(c.job)) + " at " + std::string(EnumName(c.phase)));
        clock->currentPhase = c.phase;
        AI& worker = CreateVillager(scene(), {0.0f, 0.0f, 0.0f});
        worker.InitFromLoadedData(Data({.job = c.job}), &manager, -20.0f, 20.0f, c.inDungeon);
        EXPECT_EQ(worker.GetCurrentState(), c.expected);
        // Sleep time follows the phase and the place, not the job: it is true at Night for the
        // Thief and the Wanderer too, although neither goes to bed.
        EXPECT_EQ(worker.IsSleepTime(), !c.inDungeon && c.phase == DayPhase::Night);
        if (c.expected == CharacterState::Guard) {
            EXPECT_EQ(worker.GetTarget(), &player);
        }
        worker.gameObject().SetActive(false);
    }
}

// After the night's sleep a villager eats as many Food as its hunger step,
// once a night; what it could not eat leaves it hungry, and on the last step
// it starves (without entering the state Dead).
TEST_F(AITest, EatingAfterSleepClimbsDownTheHungerLadder) {
    struct Case {
        Hunger before;
        int food;
        Hunger after;
        int foodLeft;
        std::vector<MessageNames> messages;
        bool starved;
    };
    // Each Food eaten takes the villager one step down the ladder. LittleHungry with 5 in stock
    // eats 1 and leaves 4; Starving with 1 eats it, gets only as far as HasNotEatenInDays and
    // still counts as having slept hungry. WellFed eats nothing, so its 3 stay.
    for (const Case& c : {Case{Hunger::WellFed, 3, Hunger::WellFed, 3, {}, false},
                          Case{Hunger::LittleHungry, 5, Hunger::WellFed, 4, {}, false},
                          Case{Hunger::Starving, 1, Hunger::HasNotEatenInDays, 0, {MessageNames::VillagersSleptHungry},
                               false},
                          Case{Hunger::Starving, 0, Hunger::Starving, 0, {MessageNames::VillagersSleptHungry}, false},
                          Case{Hunger::Dead, 0, Hunger::Dead, 0, {MessageNames::VillagersDiedOfHunger}, true}}) {
        SCOPED_TRACE(std::string(EnumName(c.before)) + " with " + std::to_string(c.food) + " food");
        manager.messages.clear();
        manager.deaths.clear();
        SetStock(Resource::Food, c.food);
        AI& sleeper = Villager({.job = Job::Farmer, .x = -5.0f, .hunger = c.before});
        sleeper.mCharacter->ReduceHealth(30);
        sleeper.ChangeState(CharacterState::Sleep, nullptr);  // at the shelter: asleep at once
        sleeper.ChangeState(CharacterState::Sleep, nullptr);  // a second bed the same night: no second meal
        EXPECT_EQ(sleeper.mHungerState, c.after);
        EXPECT_EQ(Stock(Resource::Food), c.foodLeft);
        EXPECT_EQ(manager.messages, c.messages);
        EXPECT_EQ(manager.deaths.size(), c.starved ? 1u : 0u);
        EXPECT_EQ(sleeper.mCharacter->GetHealth(), c.after == Hunger::WellFed ? 100 : 70);
        // Starving to death is reported to the manager, but the actor itself still answers that it
        // is alive, unlike one killed by a hit.
        EXPECT_TRUE(sleeper.IsAlive());
        sleeper.gameObject().SetActive(false);
    }
}

TEST_F(AITest, WandererHasNoNeeds) {
    // Tired lies between the ends of the energy ladder, so a step either way would show.
    AI& wanderer = Villager({.job = Job::Wanderer, .energy = Energy::Tired});
    for (DayPhase phase : {DayPhase::Dusk, DayPhase::Night, DayPhase::Dawn, DayPhase::Day}) {
        PhaseChange(*clock, phase);
        RunFor(0.5);
    }
    EXPECT_EQ(wanderer.mHungerState, Hunger::WellFed);
    EXPECT_EQ(wanderer.mEnergyLevel, Energy::Tired);
    EXPECT_EQ(wanderer.GetCurrentState(), CharacterState::Idle);
}

// Reaching exhaustion sends a villager to bed even in working time, and it
// gets up only after sleeping through one more phase change.
TEST_F(AITest, ExhaustedVillagerSleepsThroughTheNextPhase) {
    AI& worker = Villager({.job = Job::Farmer, .energy = Energy::VeryTired});
    // Dawn is working time for a Farmer in the fixture's job data, so the bed that follows is due
    // to exhaustion and not to the hour.
    PhaseChange(*clock, DayPhase::Dawn);
    EXPECT_EQ(worker.mEnergyLevel, Energy::Exhausted);
    EXPECT_EQ(worker.GetCurrentState(), CharacterState::Sleep);
    EXPECT_EQ(manager.messages, std::vector<MessageNames>{MessageNames::TiredVillagerWentToSleep});
    RunFor(5.0);
    EXPECT_EQ(worker.GetCurrentState(), CharacterState::Sleep);

    PhaseChange(*clock, DayPhase::Day);
    EXPECT_EQ(worker.mEnergyLevel, Energy::VeryTired);
    EXPECT_EQ(worker.GetCurrentState(), CharacterState::Wakeup);
}

// A phase change within working hours lets a run finish: a herdsman with a
// bag works 30 s, as long as a phase, and restarted at every change it once
// never brought a skin home while the food it had taken was gone.
TEST_F(AITest, AWorkRunGoesOnThroughAPhaseChangeInWorkingHours) {
    clock->currentPhase = DayPhase::Dawn;
    SetStock(Resource::Food, 2);
    AI& herdsman = Villager({.job = Job::Herdsman, .held = {Item::LeatherBag}});  // capacity 2: a 20-s run
    ASSERT_GE(RunUntil([&] { return manager.Started(CharacterState::WorkInPasture) == 1; }, 20.0), 0.0);
    RunFor(10.0);
    PhaseChange(*clock, DayPhase::Day);
    EXPECT_EQ(herdsman.GetCurrentState(), CharacterState::WorkInPasture);
    EXPECT_GE(RunUntil([&] { return Stock(Resource::Skin) == 2; }, 30.0), 0.0);
    EXPECT_EQ(manager.Started(CharacterState::WorkInPasture), 1);
    // The end of working hours still sends it to bed.
    PhaseChange(*clock, DayPhase::Dusk);
    EXPECT_EQ(herdsman.GetCurrentState(), CharacterState::Sleep);
}

// A sleeper switched off (gone hunting, sailing, retired) leaves the
// shelter: its count of sleepers, which lights the shelter's indicator, once
// stayed raised for good.
TEST_F(AITest, ASleeperSwitchedOffLeavesTheShelter) {
    clock->currentPhase = DayPhase::Night;
    AI& sleeper = Villager({.job = Job::Farmer, .x = -4.0f});
    ASSERT_EQ(sleeper.GetCurrentState(), CharacterState::Sleep);
    ASSERT_GE(RunUntil([&] { return shelter->GetNumberOfWorkersUsingThisBuilding() == 1; }, 10.0), 0.0);
    sleeper.gameObject().SetActive(false);
    EXPECT_EQ(shelter->GetNumberOfWorkersUsingThisBuilding(), 0);
    sleeper.gameObject().SetActive(true);
    sleeper.ChangeState(CharacterState::Idle, nullptr);  // the run's exit gives nothing back twice
    EXPECT_EQ(shelter->GetNumberOfWorkersUsingThisBuilding(), 0);
}

TEST_F(AITest, HitsLoseTheArmourAndKnockBackOrKill) {
    struct Case {
        const char* name;
        Traits trait;  // Strong: armour 4, else 2
        int damage;
        bool knockBack;
        bool invulnerable;
        int health;
        CharacterState state;
    };
    auto& hack = Add<FriendlyAIHealthHack>("HealthHack");
    // Damage less armour is what counts, never below zero. Strong takes 10 - 4 = 6 and keeps 94;
    // Brave takes 10 - 2 = 8 and keeps 92; 1 against armour 2 costs nothing but still knocks back.
    // With 102 - 2 the killing blow lands on exactly 0, which the brain already treats as death.
    // Invulnerability drops the whole hit, knock-back included.
    for (const Case& c : {Case{"a blow", Traits::Strong, 10, true, false, 94, CharacterState::TakeDamage},
                          Case{"a scratch", Traits::Brave, 1, true, false, 100, CharacterState::TakeDamage},
                          Case{"no knock-back", Traits::Brave, 10, false, false, 92, CharacterState::WorkInFarm},
                          Case{"a killing blow", Traits::Brave, 102, true, false, 0, CharacterState::Dead},
                          Case{"invulnerable", Traits::Brave, 500, true, true, 100, CharacterState::WorkInFarm}}) {
        SCOPED_TRACE(c.name);
        hack.healthHackActiavted = c.invulnerable;
        AI& worker = Villager({.job = Job::Farmer, .x = 2.0f, .trait = c.trait});
        worker.CanBeKnockedBack = c.knockBack;
        worker.TakeDamage(c.damage);
        EXPECT_EQ(worker.GetHealth(), c.health);
        EXPECT_EQ(worker.GetCurrentState(), c.state);
        EXPECT_EQ(worker.IsAlive(), c.state != CharacterState::Dead);
        worker.gameObject().SetActive(false);
    }
}

// How a death is told depends on who died; a thief's loot goes back.
TEST_F(AITest, DeathIsToldByWhoDiedAndAThiefsLootComesBack) {
    struct Case {
        Job job;
        MessageNames message;
        int woodBack;
    };
    // Only the thief is given a load: 5 Wood on its back must turn up as 5 in the stock. For the
    // other two the load and the expected return are both 0.
    for (const Case& c : {Case{Job::Thief, MessageNames::ThiefKilledByVillagers, 5},
                          Case{Job::Insane, MessageNames::MadWorkerKilledByVillagers, 0},
                          Case{Job::Farmer, MessageNames::VillagersKilledNyMonsters, 0}}) {
        SCOPED_TRACE(EnumName(c.job));
        manager.messages.clear();
        manager.deaths.clear();
        SetStock(Resource::Wood, 0);
        AI& victim = Villager({.job = c.job, .x = 2.0f});
        victim.mCharacterResources->AddResouceToInventory(Resource::Wood, c.woodBack);
        victim.TakeDamage(1000);
        // The manager may hear of the death some frames after the blow. RunUntil answers a
        // negative number on timeout, and the ASSERT then stops the test before front() is called
        // on an empty list.
        ASSERT_GE(RunUntil([&] { return !manager.deaths.empty(); }, 2.0), 0.0);
        EXPECT_EQ(manager.deaths.front(), &victim.gameObject());
        EXPECT_EQ(manager.messages, std::vector<MessageNames>{c.message});
        EXPECT_EQ(Stock(Resource::Wood), c.woodBack);
        victim.gameObject().SetActive(false);
    }
}

// Below half health after a hit, a brave fighter always strikes back; anyone
// else panics 19 times in 100, and once panicked runs after every hit until
// the night's monsters are gone.
TEST_F(AITest, WoundedFightersStrikeBackOrPanic) {
    AI& monster = Villager({.job = Job::Wanderer, .x = 3.0f});
    const std::vector<engine::GameObject*> wave{&monster.gameObject()};
    const std::vector<engine::GameObject*> cleared;
    struct Case {
        Traits trait;
        double panicShare;
    };
    for (const Case& c : {Case{Traits::Brave, 0.0}, Case{Traits::Hardworking, 0.19}}) {
        SCOPED_TRACE(EnumName(c.trait));
        AI& fighter = Villager({.job = Job::Guard, .x = 2.0f, .trait = c.trait});
        fighter.mCharacter->damangeRecovery = 0.0f;  // each hit is over on the next frame
        const int trials = 400;
        int panics = 0;
        for (int trial = 0; trial < trials; ++trial) {
            // An empty list clears the panic of the trial before; the wave then brings the
            // monsters back. Without the first call, one panic would make every later trial count
            // as another.
            fighter.OnEnemyListUpdate(&cleared);
            fighter.OnEnemyListUpdate(&wave);
            // Health goes from 100 to 40, then to 39 with the hit: below half, yet far from death.
            // Starting afresh keeps the trials alike.
            fighter.mCharacter->ResetHealth();
            fighter.mCharacter->ReduceHealth(60);
            fighter.TakeDamage(3);  // one point through the armour
            mEngine.Frame(enginetest::kFrame);
            ASSERT_TRUE(fighter.GetCurrentState() == CharacterState::Attack ||
                        fighter.GetCurrentState() == CharacterState::ScaredRun);
            panics += fighter.GetCurrentState() == CharacterState::ScaredRun ? 1 : 0;
        }
        // At a share of 0.19, 400 trials have a standard deviation of about 0.02, so 0.05 allows
        // some two and a half. The fixture seeds the random numbers.
        EXPECT_NEAR(static_cast<double>(panics) / trials, c.panicShare, 0.05);
        // A brave fighter never panics, so the loop below would not end for it.
        if (c.panicShare == 0.0) continue;
        // Repeats the trial until one panic comes, at 0.19 after about five tries, and leaves it
        // standing, since the list is not cleared afterwards.
        while (!fighter.IsScared()) {
            fighter.mCharacter->ResetHealth();
            fighter.mCharacter->ReduceHealth(60);
            fighter.OnEnemyListUpdate(&cleared);
            fighter.OnEnemyListUpdate(&wave);
            fighter.TakeDamage(3);
            mEngine.Frame(enginetest::kFrame);
        }
        // Fresh rolls at 0.19 would hardly give twenty flights in a row, so this shows that fear
        // is remembered. With 99 health after each hit, the half-health rule does not apply
        // either.
        for (int hit = 0; hit < 20; ++hit) {
            fighter.mCharacter->ResetHealth();  // even at full health
            fighter.TakeDamage(3);
            mEngine.Frame(enginetest::kFrame);
            EXPECT_EQ(fighter.GetCurrentState(), CharacterState::ScaredRun);
        }
        fighter.OnEnemyListUpdate(&cleared);
        EXPECT_FALSE(fighter.IsScared());
        EXPECT_EQ(fighter.GetCurrentState(), CharacterState::Celebrate);
    }
}

// An eighth of a day after dusk, the hungrier a villager that is not honest,
// the likelier it turns thief: never when a little hungry, 1 in 3 when it
// has not eaten in days, 1 in 2 when starving.
TEST_F(AITest, HungryVillagersTurnThiefWithTheirHungersChance) {
    struct Case {
        Traits trait;
        Hunger atDusk;
        double share;
    };
    clock->dayCycleLength = 0.8f;  // the check comes 0.1 s after dusk
    AI& villager = Villager({.job = Job::WoodGatherer, .x = -5.0f});
    for (const Case& c : {Case{Traits::Brave, Hunger::LittleHungry, 0.0},
                          Case{Traits::Brave, Hunger::HasNotEatenInDays, 1.0 / 3.0},
                          Case{Traits::Brave, Hunger::Starving, 0.5}, Case{Traits::Honest, Hunger::Starving, 0.0}}) {
        SCOPED_TRACE(std::string(EnumName(c.trait)) + " " + std::string(EnumName(c.atDusk)));
        const int thievesBefore = slot->numberOfTheives;
        const int trials = 400;
        int turned = 0;
        for (int trial = 0; trial < trials; ++trial) {
            villager.ChangeState(CharacterState::Idle, nullptr);
            // Back to Day without the event, so that hunger does not move before the dusk under
            // test.
            clock->currentPhase = DayPhase::Day;
            // Dusk itself makes a villager one step hungrier, so it is restored one step below: to
            // be Starving at the check it starts as HasNotEatenInDays.
            const Hunger before = MemberAt<Hunger>(Index(c.atDusk) - 1);
            villager.InitFromLoadedData(Data({.job = Job::WoodGatherer, .trait = c.trait, .hunger = before}), &manager,
                                        -20.0f, 20.0f, false);
            PhaseChange(*clock, DayPhase::Dusk);
            ASSERT_EQ(villager.mHungerState, c.atDusk);
            RunFor(0.12);
            turned += villager.myType == Job::Thief ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(turned) / trials, c.share, 0.07);
        EXPECT_EQ(slot->numberOfTheives - thievesBefore, turned);
    }
}

TEST_F(AITest, StudentOfTheTextsTurnsAnEighthOfADayAfterDusk) {
    struct Case {
        Traits trait;
        Job becomes;
        MessageNames message;
        int insane;
        CharacterState state;
    };
    engine::GameObject& player = scene().CreateObject("Player");
    manager.player = &player;
    // An eighth of 8 s puts the change 1 s after dusk. The waits below, 0.95 s and then 0.1 s,
    // look just before and just after it; RunFor overshoots by about a frame at most, which still
    // fits in between.
    clock->dayCycleLength = 8.0f;
    for (const Case& c : {Case{Traits::Wise, Job::Alchemist, MessageNames::WorkerBecomesAlchemist, 0,
                               CharacterState::Sleep},
                          Case{Traits::Brave, Job::Insane, MessageNames::WorkerBecomesInsane, 1,
                               CharacterState::Attack}}) {
        SCOPED_TRACE(EnumName(c.trait));
        messages->shownMessages.clear();
        slot->numberOfInsaneWorkers = 0;
        clock->currentPhase = DayPhase::Day;
        AI& student = Villager({.job = Job::StudyingTexts, .x = -5.0f, .trait = c.trait});
        PhaseChange(*clock, DayPhase::Dusk);
        RunFor(0.95);
        EXPECT_EQ(student.myType, Job::StudyingTexts);
        RunFor(0.1);
        EXPECT_EQ(student.myType, c.becomes);
        // Told: shown, or waiting behind the previous case's message.
        std::vector<MessageNames> told = messages->shownMessages;
        told.insert(told.end(), messages->messageQueue.begin(), messages->messageQueue.end());
        EXPECT_EQ(told, std::vector<MessageNames>{c.message});
        EXPECT_EQ(slot->numberOfInsaneWorkers, c.insane);
        EXPECT_EQ(student.GetCurrentState(), c.state);
        if (c.becomes == Job::Insane) {
            EXPECT_EQ(student.GetTarget(), &player);
        }
        student.gameObject().SetActive(false);
    }
}

// A new job keeps what it can use and hands the rest back to the stock.
TEST_F(AITest, NewJobReturnsTheItemsItCannotUse) {
    // The fixture's table gives items a slot and an effectiveness but no type, and the job's needs
    // are stated by type.
    At(items->ItemsData, Item::Sickle).myType = ItemType::Farming;
    At(items->ItemsData, Item::LeatherBag).myType = ItemType::Bag;
    JobData& farming = At(jobs->mJobData, Job::Farmer);
    // Only the right hand is given a use here, so the Sickle may stay while the bag in the carry
    // slot has to go.
    farming.hasRightHandItem = true;
    farming.rightHandItem = ItemType::Farming;
    AI& worker = Villager({.job = Job::WoodGatherer, .held = {Item::Sickle, Item::LeatherBag}});
    int listUpdates = 0;
    engine::Subscription watch = WorkerManager::OnWorkerListUpdate.Subscribe([&] { ++listUpdates; });
    worker.TakeOnJob(Job::Farmer);
    EXPECT_TRUE(worker.HasItemInSlot(Item::Sickle, ItemSlot::RightHand));
    EXPECT_FALSE(worker.HasItemInSlot(ItemSlot::CarryItem));
    EXPECT_EQ(items->GetQuantity(Item::LeatherBag), 1);
    EXPECT_EQ(items->GetQuantity(Item::Sickle), 0);
    EXPECT_EQ(listUpdates, 1);  // the population heard of the new job
}

// A slot answers the item it holds, and nothing when empty; a brain without
// its items component holds nothing (it used to answer a Torch).
TEST_F(AITest, ASlotAnswersItsItemOrNothing) {
    AI& worker = Villager({.job = Job::WoodGatherer, .held = {Item::Sickle}});
    EXPECT_EQ(worker.GetItemInSlot(ItemSlot::RightHand), std::optional<Item>(Item::Sickle));
    EXPECT_EQ(worker.GetItemInSlot(ItemSlot::CarryItem), std::nullopt);
    EXPECT_EQ(worker.GetItemInSlot(ItemSlot::Armor), std::nullopt);
    AI& bare = scene().CreateObject("Bare").AddComponent<AI>(ActionTable{});
    for (ItemSlot slot : AllMembers<ItemSlot>()) EXPECT_EQ(bare.GetItemInSlot(slot), std::nullopt) << EnumName(slot);
}

// Guards and warriors fight the night's monsters and the village's thieves;
// other villagers leave that to them.
TEST_F(AITest, OnlyFightersTakeOnThreats) {
    engine::GameObject& player = scene().CreateObject("Player");
    manager.player = &player;
    AI& monster = Villager({.job = Job::Wanderer, .x = 5.0f});
    AI& guard = Villager({.job = Job::Guard, .x = 1.0f});
    AI& farmer = Villager({.job = Job::Farmer, .x = 1.0f});
    const std::vector<engine::GameObject*> wave{&monster.gameObject()};
    // Raised as the shared event and not called on one villager, so guard and farmer hear the same
    // news and only the guard acts.
    EnemyManager::OnEnemiesListUpdate.Raise(&wave);
    EXPECT_EQ(guard.GetCurrentState(), CharacterState::Attack);
    EXPECT_EQ(guard.GetTarget(), &monster.gameObject());
    EXPECT_EQ(farmer.GetCurrentState(), CharacterState::WorkInFarm);

    const std::vector<engine::GameObject*> cleared;
    EnemyManager::OnEnemiesListUpdate.Raise(&cleared);
    EXPECT_EQ(guard.GetCurrentState(), CharacterState::Celebrate);
    EXPECT_EQ(guard.GetTarget(), nullptr);

    // The same Wanderer now appears in the list of thieves. The guard goes by the list it is sent,
    // not by the job of the actor in it.
    const std::vector<AI*> thieves{&monster};
    WorkerManager::OnThievesListUpdate.Raise(&thieves);
    EXPECT_EQ(guard.GetCurrentState(), CharacterState::Attack);
    // Null stands for no thieves. The guard goes straight back to its post, without the
    // celebration that follows a cleared wave of monsters.
    WorkerManager::OnThievesListUpdate.Raise(nullptr);
    EXPECT_EQ(guard.GetCurrentState(), CharacterState::Guard);
    EXPECT_EQ(farmer.GetCurrentState(), CharacterState::WorkInFarm);
}

}  // namespace
}  // namespace game
