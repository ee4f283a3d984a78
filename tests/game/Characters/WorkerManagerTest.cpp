// The village's population: who comes and when, the housing limit, saved
// workers coming back, the hunters' fate at dusk, explorers and the news of
// their voyages, deaths and the remains they leave, and the lists of thieves
// and the insane.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Characters/VillageLifeTestScene.h"
#include "game/Services/GameCenter.h"
#include "game/Core/GameServiceIds.h"
#include "game/UI/Village/MessagesUI.h"

namespace game {
namespace {

using villagetest::VillageLifeTest;
using WorkerManagerTest = VillageLifeTest;

bool Has(const std::vector<AI*>& list, const AI* ai) { return std::find(list.begin(), list.end(), ai) != list.end(); }

int Count(const std::vector<MessageNames>& told, MessageNames message) {
    return static_cast<int>(std::count(told.begin(), told.end(), message));
}

class PopulationTest : public WorkerManagerTest {
protected:
    // A saved worker of the real population, standing at x.
    AI& Worker(Job job, float x = 2.0f, std::vector<Item> held = {}) {
        WorkerData data = Data({.job = job, .x = x, .held = std::move(held)});
        data.xPos = x;
        workers->SpawnLoadedWorker(data);
        return *workers->workersList.back();
    }
    // Villagers of the tests' own manager, counted as living here.
    void Residents(int count) {
        for (int i = 0; i < count; ++i) workers->workersList.push_back(&Villager({.job = Job::Farmer}));
    }
    bool Achieved(std::string_view id) const {
        return std::any_of(games->achievements.begin(), games->achievements.end(),
                           [&](const GameCenter::Achievement& a) { return a.id == id; });
    }
};

TEST_F(PopulationTest, TheFirstFamilyComesAsSoonAsTheFireIsLit) {
    PhaseChange(DayPhase::Dawn);
    const double dawn = engine::Time::time();
    RunFor(45.0);
    EXPECT_GE(engine::Time::time() - dawn, 45.0);
    EXPECT_TRUE(workers->GetLiveActors().empty());  // no fire, nobody comes
    buildings->BuildComplete(game::Building::Hearthglow);
    ASSERT_GE(RunUntil([&] { return workers->GetLiveActors().size() == 2; }, 4.1), 0.0);
    for (engine::GameObject* newcomer : workers->GetLiveActors()) {
        const AI& ai = *newcomer->GetComponent<AI>();
        EXPECT_EQ(ai.mHungerState, Hunger::WellFed);
        EXPECT_EQ(ai.myType, Job::Wanderer);
        EXPECT_FALSE(Has(workers->workersList, &ai));  // not before it has greeted the fire
    }
    ASSERT_GE(RunUntil([&] { return workers->workersList.size() == 2; }, 60.0), 0.0);
    EXPECT_EQ(Count(Told(), MessageNames::FamilyArrived), 1);
    EXPECT_EQ(Count(Told(), MessageNames::WandererArrived), 0);
}

// A newcomer bitten on its way to the fire runs for its life; once the
// monsters are gone it walks on, greets the fire and joins. It used to idle
// at the fire for good, outside the worker list: no job, no place in the
// housing count, and a death no one counted.
TEST_F(PopulationTest, ANewcomerFrightenedOnItsWayStillGreetsTheFireAndJoins) {
    PhaseChange(DayPhase::Dawn);
    buildings->BuildComplete(game::Building::Hearthglow);
    ASSERT_GE(RunUntil([&] { return workers->GetLiveActors().size() == 2; }, 4.1), 0.0);
    AI& newcomer = *workers->GetLiveActors().front()->GetComponent<AI>();
    newcomer.TakeDamage(5);
    ASSERT_GE(RunUntil([&] { return newcomer.GetCurrentState() == CharacterState::ScaredRun; }, 3.0), 0.0);
    EXPECT_FALSE(Has(workers->workersList, &newcomer));

    const std::vector<engine::GameObject*> none;
    EnemyManager::OnEnemiesListUpdate.Raise(&none);  // the fight is over
    ASSERT_GE(RunUntil([&] { return Has(workers->workersList, &newcomer); }, 60.0), 0.0);
    EXPECT_EQ(workers->workersList.size(), 2u);
    EXPECT_EQ(Count(Told(), MessageNames::FamilyArrived), 1);
}

// Newcomers walk in from the arrival point when the scene has one (the
// village's is the Shelter's east end), still bounded by the right edge.
TEST_F(PopulationTest, WanderersWalkInFromTheArrivalPoint) {
    engine::GameObject& arrival = scene().CreateObject("Arrival");
    arrival.transform().SetPosition({12.0f, 0.0f, 0.0f});
    workers->arrivalPoint = &arrival;
    PhaseChange(DayPhase::Dawn);
    buildings->BuildComplete(game::Building::Hearthglow);  // the first family comes at once
    ASSERT_GE(RunUntil([&] { return !workers->GetLiveActors().empty(); }, 4.1), 0.0);
    const engine::GameObject& newcomer = *workers->GetLiveActors().front();
    EXPECT_NEAR(newcomer.transform().position().x, 12.0f, 0.5f);
    EXPECT_GT(workers->GetRightMostXPoint(), 12.0f);
}

// Ten live in the village, and ten more for each hut; with fewer than four
// places left one wanderer comes at a time, otherwise one or two.
TEST_F(PopulationTest, HousingDecidesWhetherAndHowManyWanderersCome) {
    At(slot->isBuilt, game::Building::Hearthglow) = true;
    struct Limit {
        std::vector<game::Building> huts;
        int limit;
    };
    for (const Limit& c : {Limit{{}, 10}, Limit{{game::Building::HutByTheWoods}, 20},
                           Limit{{game::Building::HutByTheWoods, game::Building::HutByTheRiver, game::Building::HutByTheTemple}, 40}}) {
        for (game::Building hut : c.huts) At(slot->isBuilt, hut) = true;
        EXPECT_EQ(workers->GetMaxWorkers(), c.limit);
        for (game::Building hut : c.huts) At(slot->isBuilt, hut) = false;
    }
    struct Case {
        int residents;
        std::vector<int> arrivals;  // what one arrival phase may bring
    };
    for (const Case& c : {Case{10, {0}}, Case{7, {1}}, Case{6, {1, 2}}}) {
        SCOPED_TRACE(std::to_string(c.residents) + " living here");
        workers->workersList.clear();
        Residents(c.residents);
        const std::vector<AI*> residents = workers->workersList;
        std::vector<int> seen;
        for (int trial = 0; trial < 24; ++trial) {
            const std::size_t before = workers->GetLiveActors().size();
            PhaseChange(DayPhase::Dawn);
            RunFor(44.5);  // the longest wait, and two of 2 s
            PhaseChange(DayPhase::Dusk);
            seen.push_back(static_cast<int>(workers->GetLiveActors().size() - before));
            workers->workersList = residents;  // the newcomers do not stay
        }
        for (int arrivals : seen) {
            EXPECT_NE(std::find(c.arrivals.begin(), c.arrivals.end(), arrivals), c.arrivals.end()) << arrivals;
        }
        for (int arrivals : c.arrivals) {
            EXPECT_NE(std::find(seen.begin(), seen.end(), arrivals), seen.end()) << arrivals;
        }
    }
}

TEST_F(PopulationTest, SavedWorkersComeBackOnTheFirstFrame) {
    slot->workerSaveData = {Data({.job = Job::Farmer, .x = 3.0f}), Data({.job = Job::Guard, .x = -2.0f})};
    slot->workerSaveData[0].mName = "Zirak";
    int announced = 0;
    engine::Subscription watch = WorkerManager::OnWorkerListUpdate.Subscribe([&] { ++announced; });
    WorkerManager& village = Add<WorkerManager>("ReloadedVillage");
    village.villagerTemplate = workers->villagerTemplate;
    village.spawnPoint = workers->spawnPoint;
    village.leftEdge = workers->leftEdge;
    Frames(1);
    ASSERT_EQ(village.workersList.size(), 2u);
    EXPECT_EQ(village.workersList[0]->mName, "Zirak");
    EXPECT_EQ(village.workersList[1]->GetCurrentState(), CharacterState::Guard);
    EXPECT_EQ(village.GetLiveActors().size(), 2u);
    EXPECT_GE(announced, 1);
}

// At dusk each hunter away comes home with a chance by its armour: 60 in 100
// without, 75 with iron, 90 with steel.
TEST_F(PopulationTest, HuntersComeHomeAtDuskByTheirArmour) {
    At(items->ItemsData, Item::SteelArmor).slotTaken = ItemSlot::Armor;
    struct Case {
        std::vector<Item> armour;
        double chance;
    };
    for (const Case& c : {Case{{}, 0.60}, Case{{Item::IronArmor}, 0.75}, Case{{Item::SteelArmor}, 0.90}}) {
        AI& hunter = Worker(Job::Scout, 2.0f, c.armour);
        if (!c.armour.empty()) hunter.TakeItem(c.armour[0]);
        SCOPED_TRACE(c.armour.empty() ? "no armour" : std::string(EnumName(c.armour[0])));
        EXPECT_FLOAT_EQ(WorkerManager::SurvivalChance(hunter), static_cast<float>(c.chance * 100.0));
        constexpr int kTrials = 3000;
        int home = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            std::erase(workers->workersList, &hunter);
            workers->huntersOnHuntList = {&hunter};
            PhaseChange(DayPhase::Dusk);
            if (Has(workers->workersList, &hunter)) {
                ++home;
            } else {
                hunter.gameObject().SetActive(true);  // back for the next trial
            }
        }
        EXPECT_NEAR(static_cast<double>(home) / kTrials, c.chance, 0.03);
        EXPECT_EQ(slot->workersDied, kTrials - home);
        slot->workersDied = 0;
        std::erase(workers->workersList, &hunter);
        hunter.gameObject().SetActive(false);
    }
}

// What the scouts tell when they are back in the settlement: none back, all
// of them (stories of a temple, though seldom twice running), or some.
TEST_F(PopulationTest, ReturningHuntersTellWhatBefellThem) {
    AI& first = Worker(Job::Scout, 2.0f);
    AI& second = Worker(Job::Scout, 3.0f);
    int templeStories = 0;
    int allBackAgain = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const bool storiesYesterday = trial % 2 == 1;
        workers->didFindDungeonYesterday = storiesYesterday;
        for (AI* hunter : {&first, &second}) {
            hunter->gameObject().SetActive(true);
            std::erase(workers->workersList, hunter);
        }
        workers->huntersOnHuntList = {&first, &second};
        messages->lastMessage = MessagesUI::kNoMessage;
        const std::size_t told = Told().size();
        PhaseChange(DayPhase::Dusk);
        const int back = static_cast<int>(Has(workers->workersList, &first)) + Has(workers->workersList, &second);
        if (back == 0) {
            ASSERT_EQ(Told().size(), told + 1);
            EXPECT_EQ(Told().back(), MessageNames::AllHuntersDied);
            EXPECT_FALSE(workers->didFindDungeonYesterday);
            continue;
        }
        EXPECT_EQ(Told().size(), told);  // told when a scout is back in the settlement
        AI& scout = Has(workers->workersList, &first) ? first : second;
        workers->OnWorkerEnterSettlement(scout);
        workers->OnWorkerEnterSettlement(scout);  // and only once
        ASSERT_EQ(Told().size(), told + 1);
        const bool stories = Told().back() == MessageNames::HuntersReturnWithStoriesOfTemple;
        EXPECT_EQ(workers->didFindDungeonYesterday, stories);
        if (back == 1) {
            EXPECT_EQ(Told().back(), MessageNames::SomeHuntersReturned);
        } else if (!storiesYesterday) {
            EXPECT_TRUE(stories);
        } else {
            ++allBackAgain;
            templeStories += stories ? 1 : 0;
        }
    }
    ASSERT_GT(allBackAgain, 50);
    EXPECT_NEAR(static_cast<double>(templeStories) / allBackAgain, 0.6, 0.1);
    EXPECT_TRUE(At(slot->taskButtonAvailable, Tasks::ExploreRuins));  // the temple stories open the ruins
}

TEST_F(PopulationTest, AnExplorerSailsOffAndIsHeardOfTwoDaysLater) {
    slot->gameDays = 5;
    AI& explorer = Worker(Job::Exploerer);
    workers->TaskStarted(CharacterState::Exploration, 1.0f, &explorer);  // it sets sail
    EXPECT_FALSE(Has(workers->workersList, &explorer));
    EXPECT_FALSE(explorer.gameObject().activeSelf());
    EXPECT_EQ(slot->dayExplorerReturnsList, std::vector<int>{7});
    EXPECT_EQ(Told().back(), MessageNames::ExplorerLeftOnExpedition);
    engine::GameObject* ship = scene().Find("Ship");
    ASSERT_NE(ship, nullptr);
    RunFor(25.0);
    EXPECT_NEAR(ship->transform().position().x, 15.0f, 0.1f);  // halfway through its 50 s
    RunFor(25.1);
    EXPECT_EQ(scene().Find("Ship"), nullptr);

    slot->gameDays = 6;
    PhaseChange(DayPhase::Dawn);
    RunFor(41.0);
    EXPECT_TRUE(slot->discoveredCities.empty());
    slot->gameDays = 7;
    PhaseChange(DayPhase::Dawn);
    ASSERT_GE(RunUntil([&] { return slot->discoveredCities.size() == 1; }, 41.0), 0.0);
    EXPECT_TRUE(slot->dayExplorerReturnsList.empty());
    EXPECT_TRUE(Achieved(GameServiceIds::discoverCity));
    // The news comes home by ship, from the far point to the harbour.
    engine::GameObject* home = scene().Find("Ship");
    ASSERT_NE(home, nullptr);
    RunFor(25.0);
    EXPECT_NEAR(home->transform().position().x, 15.0f, 0.1f);
    RunFor(25.1);
    EXPECT_EQ(scene().Find("Ship"), nullptr);
}

// The first voyage of a game always finds a city; later ones do 60 times in
// 99, and otherwise the explorer is lost.
TEST_F(PopulationTest, TheFirstVoyageAlwaysFindsACityLaterOnesMostly) {
    workers->maxSpawnDelay = 1.0f;  // the tests' own wait for the news
    struct Case {
        bool cityKnown;
        double found;
    };
    for (const Case& c : {Case{false, 1.0}, Case{true, 60.0 / 99.0}}) {
        SCOPED_TRACE(c.cityKnown ? "a city is known" : "the first voyage");
        const std::size_t known = c.cityKnown ? 1 : 0;
        int found = 0;
        slot->workersDied = 0;
        constexpr int kVoyages = 600;
        for (int voyage = 0; voyage < kVoyages; ++voyage) {
            slot->discoveredCities.assign(known, CityData{});
            slot->dayExplorerReturnsList = {slot->gameDays};
            PhaseChange(DayPhase::Dawn);
            RunFor(1.05);
            found += slot->discoveredCities.size() > known ? 1 : 0;
        }
        EXPECT_EQ(found + slot->workersDied, kVoyages);
        EXPECT_NEAR(static_cast<double>(found) / kVoyages, c.found, 0.05);
    }
}

// A villager who dies lies where it fell until the next dawn; then it is
// gone, and its remains lie at the spawn point until dusk.
TEST_F(PopulationTest, TheDeadLieUntilDawnThenLeaveRemainsAtTheSpawnPoint) {
    AI& farmer = Worker(Job::Farmer, 2.0f);
    farmer.TakeDamage(1000);
    RunFor(1.1);
    EXPECT_FALSE(Has(workers->workersList, &farmer));
    EXPECT_EQ(workers->GetDeadActors(), std::vector<engine::GameObject*>{&farmer.gameObject()});
    EXPECT_TRUE(farmer.gameObject().activeSelf());
    EXPECT_EQ(slot->workersDied, 1);
    EXPECT_TRUE(Achieved(GameServiceIds::loseWorker));
    EXPECT_TRUE(workers->GetBones().empty());

    PhaseChange(DayPhase::Dawn);
    EXPECT_FALSE(farmer.gameObject().activeSelf());
    EXPECT_TRUE(workers->GetDeadActors().empty());
    ASSERT_EQ(workers->GetBones().size(), 1u);
    EXPECT_NEAR(workers->GetBones()[0]->transform().position().x, kWandererSpawn, 1e-4f);
    engine::GameObject* remains = workers->GetBones()[0];
    PhaseChange(DayPhase::Dusk);
    EXPECT_TRUE(workers->GetBones().empty());
    EXPECT_FALSE(remains->activeSelf());
}

// Thieves and the insane leave the worker list for lists of their own, which
// the guards and the player character hear of; a thief who gets out of the
// settlement is off that list too.
TEST_F(PopulationTest, ThievesAndTheInsaneHaveListsOfTheirOwn) {
    AI& thief = Worker(Job::Farmer, 2.0f);
    AI& madman = Worker(Job::Farmer, 3.0f);
    std::vector<std::size_t> thieves;
    std::vector<std::size_t> insane;
    engine::Subscription watchThieves = WorkerManager::OnThievesListUpdate.Subscribe(
        [&](const std::vector<AI*>* list) { thieves.push_back(list->size()); });
    engine::Subscription watchInsane = WorkerManager::OnInsaneListUpdate.Subscribe(
        [&](const std::vector<AI*>* list) { insane.push_back(list->size()); });
    thief.TakeOnJob(Job::Thief);
    madman.TakeOnJob(Job::Insane);
    EXPECT_EQ(workers->thievesList, std::vector<AI*>{&thief});
    EXPECT_EQ(workers->insaneList, std::vector<AI*>{&madman});
    EXPECT_TRUE(workers->workersList.empty());
    EXPECT_TRUE(Achieved(GameServiceIds::thiefAppears));
    EXPECT_TRUE(Achieved(GameServiceIds::workerGoesInsane));

    workers->OnWorkerExitSettlement(madman);  // only thieves are let go
    workers->OnWorkerExitSettlement(thief);
    madman.TakeDamage(1000);
    RunFor(1.1);
    EXPECT_TRUE(workers->thievesList.empty());
    EXPECT_TRUE(workers->insaneList.empty());
    EXPECT_EQ(thieves, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(insane, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(slot->workersDied, 0);  // the insane were no longer workers
}

// Which job a villager takes on posts which achievement: exactly the one of
// the table, once per change, and none for an ordinary job.
TEST_F(PopulationTest, TakingOnAJobPostsItsAchievement) {
    struct Case {
        Job job;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {Job::Alchemist, {"assignAlchemist"}},
        {Job::Thief, {"thiefAppears"}},
        {Job::Insane, {"workerGoesInsane"}},
        {Job::Farmer, {}},
        {Job::Scout, {}},
    };
    float x = 2.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.job)));
        AI& worker = Worker(Job::WoodGatherer, x += 0.5f);
        const std::size_t before = games->achievements.size();
        worker.TakeOnJob(c.job);
        std::vector<std::string> posted;
        for (std::size_t i = before; i < games->achievements.size(); ++i) posted.push_back(games->achievements[i].id);
        EXPECT_EQ(posted, c.posted);
    }
}

// A finished cauldron sends the alchemists back to decide what to do; the
// others carry on.
TEST_F(PopulationTest, AFinishedCauldronSendsTheAlchemistsBackToWork) {
    AI& alchemist = Worker(Job::Alchemist, 2.0f);
    AI& farmer = Worker(Job::Farmer, 3.0f);
    alchemist.RecieveCommand(CharacterState::Idle, nullptr);
    const CharacterState farming = farmer.GetCurrentState();
    buildings->BuildComplete(game::Building::AlchemistsCauldron);
    EXPECT_EQ(alchemist.GetCurrentState(), CharacterState::Wakeup);
    EXPECT_EQ(farmer.GetCurrentState(), farming);
}

}  // namespace
}  // namespace game
