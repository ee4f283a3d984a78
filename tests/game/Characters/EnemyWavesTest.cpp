// The night's monsters: what each day's wave holds, how it spawns, what a
// monster does when it touches someone, its one sweep, its death and the
// kill counts, flight and clearing at dawn, and the pools of cleared
// monsters and remains.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/Characters/CharacterItems.h"
#include "game/Characters/VillageLifeTestScene.h"
#include "game/Services/GameCenter.h"
#include "game/UI/Village/MessagesUI.h"

namespace game {
namespace {

using Wave = EnemyManager::Wave;
using villagetest::VillageLifeTest;
using EnemyWavesTest = VillageLifeTest;

bool Has(const std::vector<engine::GameObject*>& list, const engine::GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Over many draws, every possible wave of the day comes about as often as
// its share of the day's range, and no other wave ever does.
TEST(EnemyWaveCompositionTest, EachDaysWaveComesFromItsRange) {
    using Shares = std::map<std::pair<EnemyType, int>, double>;
    struct Case {
        int day;
        bool temple;
        Shares shares;
    };
    const std::vector<Case> cases = {
        {1, false, {{{EnemyType::Wolf, 1}, 1.0}}},
        {3, false, {{{EnemyType::Wolf, 1}, 1 / 3.0}, {{EnemyType::Wolf, 2}, 1 / 3.0}, {{EnemyType::Wolf, 3}, 1 / 3.0}}},
        {6, false, {{{EnemyType::Spider, 1}, 1.0}}},
        {6, true, {{{EnemyType::Spider, 2}, 1.0}}},
        {12, false, {{{EnemyType::Spider, 1}, 1.0}}},
        {12, true, {{{EnemyType::Spider, 2}, 1.0}}},
        {10, false,
         {{{EnemyType::Wolf, 2}, 1 / 9.0}, {{EnemyType::Wolf, 3}, 1 / 9.0}, {{EnemyType::Wolf, 4}, 1 / 9.0},
          {{EnemyType::Wolf, 5}, 1 / 9.0}, {{EnemyType::Chupacabra, 1}, 4 / 9.0}, {{EnemyType::Chupacabra, 2}, 1 / 9.0}}},
        {25, true,
         {{{EnemyType::Wolf, 3}, 1 / 13.0}, {{EnemyType::Wolf, 4}, 1 / 13.0}, {{EnemyType::Wolf, 5}, 1 / 13.0},
          {{EnemyType::Chupacabra, 1}, 4 / 13.0}, {{EnemyType::Chupacabra, 2}, 5 / 13.0},
          {{EnemyType::Chupacabra, 3}, 1 / 13.0}}},
    };
    constexpr int kDraws = 6000;
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + (c.temple ? " with the Temple" : ""));
        for (std::uint64_t seed : {1u, 2u}) {
            engine::Random::Seed(seed);
            std::map<std::pair<EnemyType, int>, int> seen;
            for (int i = 0; i < kDraws; ++i) {
                const Wave wave = EnemyManager::ComposeWave(c.day, c.temple);
                ++seen[{wave.kind, wave.count}];
            }
            for (const auto& [wave, count] : seen) {
                ASSERT_TRUE(c.shares.contains(wave)) << EnumName(wave.first) << " x" << wave.second;
            }
            for (const auto& [wave, share] : c.shares) {
                EXPECT_NEAR(static_cast<double>(seen[wave]) / kDraws, share, 0.025)
                    << EnumName(wave.first) << " x" << wave.second;
            }
        }
    }
}

TEST_F(EnemyWavesTest, AWaveSpawnsOneByOneAtTheEdgeAndHeadsForTheFire) {
    slot->gameDays = 4;
    engine::Random::Seed(5);
    const Wave wave = EnemyManager::ComposeWave(4, false);
    engine::Random::Seed(5);
    PhaseChange(DayPhase::Night);
    EXPECT_EQ(enemies->GetSpawnTonight(), wave.kind);
    EXPECT_EQ(battle->cues, std::vector<BattleAudio::Cue>{BattleAudio::Cue::WolfAnnouncement});
    std::vector<double> spawnedAt;
    double last = engine::Time::time();
    while (enemies->GetLiveActors().size() < static_cast<std::size_t>(wave.count)) {
        ASSERT_GE(RunUntil([&] { return enemies->GetLiveActors().size() > spawnedAt.size(); }, 2.0), 0.0);
        spawnedAt.push_back(engine::Time::time() - last);
        last = engine::Time::time();
        const EnemyAI& newest = *enemies->GetLiveActors().back()->GetComponent<EnemyAI>();
        EXPECT_EQ(newest.myType, EnemyType::Wolf);
        EXPECT_EQ(newest.GetCurrentState(), CharacterState::GotoPoint);
        EXPECT_NEAR(newest.GetSpawnPosition().x, kMonsterSpawn, 1e-4f);
    }
    for (double delay : spawnedAt) {
        EXPECT_GE(delay, 1.0 - 1e-6);
        EXPECT_LE(delay, 1.5 + enginetest::kFrame);
    }
    RunFor(2.0);
    EXPECT_EQ(enemies->GetLiveActors().size(), static_cast<std::size_t>(wave.count));  // and no more
    for (engine::GameObject* monster : enemies->GetLiveActors()) EXPECT_LT(monster->transform().position().x, kMonsterSpawn);
}

// A body that walks into a monster becomes its target and is attacked at
// once; the blow lands even on a body that has stepped away meanwhile; with
// nobody left to fight the monster patrols around the player character.
TEST_F(EnemyWavesTest, WhoeverTouchesAMonsterIsAttackedAtOnce) {
    EnemyAI& wolf = Monster(EnemyType::Wolf, 6.0f);
    ASSERT_GE(RunUntil([&] { return wolf.GetCurrentState() == CharacterState::Attack; }, 5.0), 0.0);
    EXPECT_EQ(wolf.GetAllTargets(), std::vector<engine::GameObject*>{&player->gameObject()});
    player->transform().localPosition = {-15.0f, 0.0f, 0.0f};
    ASSERT_GE(RunUntil([&] { return wolf.GetCurrentState() == CharacterState::Guard; }, 5.0), 0.0);
    EXPECT_EQ(player->GetHealth(), 150 - 8);
    EXPECT_TRUE(wolf.GetAllTargets().empty());
}

// A fallen villager lies where it fell until dawn; the monster turns to the
// living one beside it instead of standing over the body.
TEST_F(EnemyWavesTest, AMonsterLeavesTheFallenForTheLiving) {
    player->transform().localPosition = {-15.0f, 0.0f, 0.0f};
    auto standing = [&](const char* name) -> AI& {
        WorkerData data;
        data.mName = name;
        data.mJob = Job::Wanderer;  // stands where it is
        data.xPos = 8.0f;
        workers->SpawnLoadedWorker(data);
        return *workers->workersList.back();
    };
    AI& first = standing("Ash");
    AI& second = standing("Bryn");
    EnemyAI& wolf = Monster(EnemyType::Wolf, 8.0f);
    ASSERT_GE(RunUntil([&] { return wolf.GetAllTargets().size() == 2; }, 2.0), 0.0);
    AI& struck = wolf.GetAllTargets().front() == &first.gameObject() ? first : second;
    AI& other = &struck == &first ? second : first;
    struck.TakeDamage(100000);
    ASSERT_FALSE(struck.IsAlive());
    const int before = other.GetHealth();
    RunFor(4.0);
    EXPECT_EQ(wolf.GetCurrentState(), CharacterState::Attack);
    EXPECT_EQ(wolf.GetAllTargets(), std::vector<engine::GameObject*>{&other.gameObject()});
    EXPECT_LT(other.GetHealth(), before);
}

// Once badly hurt (below half) a monster with a sweep uses it, once; while it
// sweeps, blows do it no harm.
TEST_F(EnemyWavesTest, AHurtMonsterSweepsOnceAndTakesNoHarmWhileSweeping) {
    EnemyAI& chupacabra = Monster(EnemyType::Chupacabra, 1.5f);
    chupacabra.CanUseAreaAttack = true;
    ASSERT_GE(RunUntil([&] { return chupacabra.GetCurrentState() == CharacterState::Attack; }, 1.0), 0.0);
    chupacabra.TakeDamage(25 + 2);  // armour 2: 40 -> 15, below half
    EXPECT_EQ(chupacabra.GetHealth(), 15);
    ASSERT_GE(RunUntil([&] { return chupacabra.GetCurrentState() == CharacterState::AreaAttack; }, 3.0), 0.0);
    const int before = player->GetHealth();
    chupacabra.TakeDamage(100);
    EXPECT_EQ(chupacabra.GetHealth(), 15);
    EXPECT_TRUE(chupacabra.IsAlive());
    ASSERT_GE(RunUntil([&] { return chupacabra.GetCurrentState() == CharacterState::Attack; }, 4.0), 0.0);
    EXPECT_EQ(player->GetHealth(), before - 8 / 2);  // the sweep's half blow
    RunFor(3.0);
    EXPECT_TRUE(chupacabra.HasUsedAreaAttack());
    EXPECT_EQ(chupacabra.GetCurrentState(), CharacterState::Attack);
}

TEST_F(EnemyWavesTest, EachKillIsCountedInTheSlotAndTold) {
    struct Case {
        EnemyType kind;
        int SaveData::*counter;
        MessageNames message;
        bool achievement;
    };
    for (const Case& c : {Case{EnemyType::Wolf, &SaveData::wolvesKilled, MessageNames::MonsterKilledByVillagers, false},
                          Case{EnemyType::Chupacabra, &SaveData::chupacabraKilled,
                               MessageNames::MonsterKilledByVillagers, false},
                          Case{EnemyType::Spider, &SaveData::spidersKilled, MessageNames::MonsterKilledByVillagers, true},
                          Case{EnemyType::Tribe, &SaveData::tribalsKilled,
                               MessageNames::ATribesmanFromTheWestWasKilled, false}}) {
        SCOPED_TRACE(EnumName(c.kind));
        games->achievements.clear();
        messages->lastMessage = MessagesUI::kNoMessage;
        const std::size_t told = Told().size();
        EnemyAI& monster = Monster(c.kind, 10.0f);
        monster.TakeDamage(1000);
        EXPECT_FALSE(monster.IsAlive());
        EXPECT_EQ(slot->*c.counter, 0);  // counted when it has fallen
        RunFor(1.1);
        EXPECT_EQ(slot->*c.counter, 1);
        ASSERT_EQ(Told().size(), told + 1);
        EXPECT_EQ(Told().back(), c.message);
        EXPECT_EQ(games->achievements.size(), c.achievement ? 1u : 0u);
        EXPECT_TRUE(Has(enemies->GetDeadActors(), &monster.gameObject()));
    }
}

// The victory cue follows the last living monster's death, even while the
// wave still has monsters to send.
TEST_F(EnemyWavesTest, TheLastLivingMonsterDownPlaysTheVictoryMidWave) {
    enemies->minSpawnDelay = enemies->maxSpawnDelay = 3.0f;
    slot->gameDays = 5;
    std::uint64_t seed = 1;
    for (;; ++seed) {
        engine::Random::Seed(seed);
        if (EnemyManager::ComposeWave(5, false).count >= 2) break;
    }
    engine::Random::Seed(seed);
    PhaseChange(DayPhase::Night);
    ASSERT_GE(RunUntil([&] { return enemies->GetLiveActors().size() == 1; }, 4.0), 0.0);
    enemies->GetLiveActors()[0]->GetComponent<EnemyAI>()->TakeDamage(1000);
    RunFor(1.1);
    EXPECT_EQ(battle->cues.back(), BattleAudio::Cue::BattleVictory);
    ASSERT_GE(RunUntil([&] { return enemies->GetLiveActors().size() == 1; }, 4.0), 0.0);  // the next one comes
}

// At dawn the living flee to the edge and are cleared; the dead still lying
// there are cleared at once, leaving remains where they fell; a beast skinned
// before dawn is not there to clear. Dusk clears the remains.
TEST_F(EnemyWavesTest, DawnClearsTheDeadWithRemainsAndSendsTheLivingAway) {
    EnemyAI& fallen = Monster(EnemyType::Wolf, 8.0f);
    EnemyAI& skinned = Monster(EnemyType::Wolf, 9.0f);
    EnemyAI& living = Monster(EnemyType::Wolf, 12.0f);
    fallen.TakeDamage(1000);
    skinned.TakeDamage(1000);
    RunFor(1.1);
    ASSERT_TRUE(enemies->CanSkinBeast());
    EXPECT_EQ(enemies->RemoveAndGetRandomBeastToSkin(), &fallen.gameObject());  // the oldest first
    const float fellAt = skinned.transform().position().x;
    enemies->RecycleActor(fallen.gameObject());  // what the skinning action does when done

    PhaseChange(DayPhase::Dawn);
    EXPECT_FALSE(skinned.gameObject().activeSelf());
    ASSERT_EQ(enemies->GetBones().size(), 2u);
    EXPECT_NEAR(enemies->GetBones()[1]->transform().position().x, fellAt, 1e-4f);
    EXPECT_EQ(living.GetCurrentState(), CharacterState::Escape);
    ASSERT_GE(RunUntil([&] { return !living.gameObject().activeSelf(); }, 10.0), 0.0);
    EXPECT_TRUE(enemies->GetLiveActors().empty());
    EXPECT_TRUE(enemies->GetDeadActors().empty());
    EXPECT_EQ(enemies->GetRecycled(EnemyType::Wolf).size(), 3u);

    PhaseChange(DayPhase::Dusk);
    EXPECT_TRUE(enemies->GetBones().empty());
}

// A cleared monster waits on the stack of its kind and comes back, whole,
// with the next wave of that kind; remains are reused the same way.
TEST_F(EnemyWavesTest, ClearedMonstersAndRemainsComeBackForLaterWaves) {
    slot->gameDays = 1;
    PhaseChange(DayPhase::Night);
    ASSERT_GE(RunUntil([&] { return enemies->GetLiveActors().size() == 1; }, 2.0), 0.0);
    engine::GameObject* first = enemies->GetLiveActors()[0];
    first->GetComponent<EnemyAI>()->TakeDamage(1000);
    RunFor(1.1);
    PhaseChange(DayPhase::Dawn);
    engine::GameObject* remains = enemies->GetBones().at(0);
    PhaseChange(DayPhase::Dusk);
    const std::size_t objects = scene().objectCount();

    PhaseChange(DayPhase::Night);
    ASSERT_GE(RunUntil([&] { return enemies->GetLiveActors().size() == 1; }, 2.0), 0.0);
    EXPECT_EQ(enemies->GetLiveActors()[0], first);
    const EnemyAI& again = *first->GetComponent<EnemyAI>();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(again.IsAlive());
    EXPECT_EQ(again.GetHealth(), again.GetMaxHealth());
    EXPECT_EQ(again.GetCurrentState(), CharacterState::GotoPoint);
    first->GetComponent<EnemyAI>()->TakeDamage(1000);
    RunFor(1.1);
    PhaseChange(DayPhase::Dawn);
    EXPECT_EQ(enemies->GetBones(), std::vector<engine::GameObject*>{remains});
    EXPECT_EQ(scene().objectCount(), objects);
}

TEST_F(EnemyWavesTest, TribalWarriorsAreArmedByTheDay) {
    for (Item item : {Item::WoodenSpear, Item::IronAxe, Item::Sickle, Item::SteelSword, Item::FlamingSword}) {
        At(items->ItemsData, item).slotTaken = ItemSlot::RightHand;
    }
    for (Item item : {Item::IronArmor, Item::SteelArmor}) At(items->ItemsData, item).slotTaken = ItemSlot::Armor;
    struct Case {
        int day;
        Item weapon;
        std::optional<Item> armour;
    };
    for (const Case& c : {Case{20, Item::WoodenSpear, std::nullopt}, Case{21, Item::IronAxe, Item::IronArmor},
                          Case{26, Item::Sickle, Item::IronArmor}, Case{31, Item::SteelSword, Item::SteelArmor},
                          Case{35, Item::SteelSword, Item::SteelArmor}, Case{36, Item::FlamingSword, Item::SteelArmor}}) {
        SCOPED_TRACE(c.day);
        slot->gameDays = c.day;
        const CharacterItems& held = *Monster(EnemyType::Tribe, 10.0f).gameObject().GetComponent<CharacterItems>();
        EXPECT_TRUE(held.HasItemInSlot(c.weapon, ItemSlot::RightHand));
        EXPECT_EQ(!held.isSlotEmpty(ItemSlot::Armor), c.armour.has_value());
        if (c.armour) {
            EXPECT_TRUE(held.HasItemInSlot(*c.armour, ItemSlot::Armor));
        }
    }
}

// The settlement's list changes (and is announced) only when a monster
// really comes in or goes out.
TEST_F(EnemyWavesTest, TheSettlementListHoldsEachMonsterOnce) {
    EnemyAI& wolf = Monster(EnemyType::Wolf, 25.0f);
    std::vector<std::size_t> announced;
    engine::Subscription watch = EnemyManager::OnEnemiesListUpdate.Subscribe(
        [&](const std::vector<engine::GameObject*>* list) { announced.push_back(list->size()); });
    enemies->OnEnemyEnteredSettlement(wolf.gameObject());
    enemies->OnEnemyEnteredSettlement(wolf.gameObject());
    enemies->OnEnemyExitSettlement(wolf.gameObject());
    enemies->OnEnemyExitSettlement(wolf.gameObject());
    EXPECT_EQ(announced, (std::vector<std::size_t>{1, 0}));
}

}  // namespace
}  // namespace game
