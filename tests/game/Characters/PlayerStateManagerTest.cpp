// The player character and its game controller: commands and the ones
// dropped while it is busy, the threat lists and the Attack task, its death
// and the end of the game, and the titan's upgrades paid in sun stones.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/Audio/WorldMusic.h"
#include "game/Characters/CharacterResources.h"
#include "game/Characters/VillageLifeTestScene.h"
#include "game/UI/Village/TasksUI.h"

namespace game {
namespace {

using villagetest::VillageLifeTest;
using PlayerStateManagerTest = VillageLifeTest;

bool Has(const std::vector<Tasks>& list, Tasks task) { return std::find(list.begin(), list.end(), task) != list.end(); }

TEST_F(PlayerStateManagerTest, ATaskGivenWhileBuildingIsDroppedAndAfterwardsCarriedOut) {
    At(buildings->BuildingsData, game::Building::Farm).numberOfResourcesRequired = 0;  // free
    controller->OnBuildCommand(game::Building::Farm);
    ASSERT_EQ(player->GetCurrentState(), CharacterState::ConstructBuilding);
    RunFor(0.5);
    controller->RecieveCommand(CharacterState::GatherWood);
    EXPECT_EQ(player->GetCurrentState(), CharacterState::ConstructBuilding);
    ASSERT_GE(RunUntil([&] { return At(slot->isBuilt, game::Building::Farm); }, 10.0), 0.0);
    Frames(1);
    EXPECT_EQ(player->GetCurrentState(), CharacterState::Idle);
    controller->RecieveCommand(CharacterState::GatherWood);
    EXPECT_EQ(player->GetCurrentState(), CharacterState::GatherWood);
}

// The player character takes every hit whole (its armour counts for
// nothing), is made whole at dawn, and dies at exactly 0: it falls, the game
// is over, and a hardcore game is gone from the store at once.
TEST_F(PlayerStateManagerTest, AHitToExactlyNoHealthEndsTheGame) {
    for (bool hardcore : {false, true}) {
        SCOPED_TRACE(hardcore ? "hardcore" : "normal");
        saves().CreateNewSave(hardcore, SaveSlots::SaveSlot1);
        saves().SaveCurrentSlot();
        PlayerStateManager& leader = CreatePlayer(scene(), {1.0f, 0.0f, 0.0f});
        villagetest::Tune(*leader.playerCharacter, {.health = 30, .armor = 5});
        controller->mPlayer = &leader;
        leader.OnSpawn(controller, Hunger::WellFed, false, kLeftEdge, kWandererSpawn);
        gameUI->gameOverShown = 0;
        music->defeats = 0;

        leader.TakeDamage(20);
        EXPECT_EQ(leader.GetHealth(), 10);
        PhaseChange(DayPhase::Dawn);
        EXPECT_EQ(leader.GetHealth(), 30);
        leader.TakeDamage(29);
        EXPECT_TRUE(leader.IsAlive());
        leader.TakeDamage(1);
        EXPECT_EQ(leader.GetHealth(), 0);
        EXPECT_EQ(leader.GetCurrentState(), CharacterState::Dead);
        EXPECT_TRUE(Has(tasks->withdrawals, Tasks::Attack));
        leader.TakeDamage(5);  // the dead take no more hits
        EXPECT_EQ(leader.GetHealth(), 0);
        EXPECT_EQ(gameUI->gameOverShown, 0);  // the fall takes a second
        Frames(66);  // by frames: the game-over screen stops the game clock
        EXPECT_FALSE(leader.gameObject().activeSelf());
        EXPECT_EQ(gameUI->gameOverShown, 1);
        EXPECT_EQ(music->defeats, 1);
        EXPECT_EQ(store().HasKey("SaveSlot1"), !hardcore);
        EXPECT_EQ(saves().GetCurrentSaveSlot() == nullptr, hardcore);
        engine::Time::SetTimeScale(1.0f);  // the game-over screen stopped the clock
    }
}

// Each list of threats points the player character at its first member and
// offers the Attack task while that one can be fought; the list announced
// last decides.
TEST_F(PlayerStateManagerTest, ThreatListsOfferTheAttackTaskWhileTheFirstCanBeFought) {
    EnemyAI& wolf = Monster(EnemyType::Wolf, 12.0f);
    AI& corpse = Villager({.job = Job::Farmer, .x = -10.0f});
    corpse.TakeDamage(1000);
    const std::vector<engine::GameObject*> monsters{&wolf.gameObject()};
    const std::vector<AI*> none;
    const std::vector<AI*> insane{&corpse};
    tasks->offers.clear();
    tasks->withdrawals.clear();

    const auto offered = [&] {
        return std::count_if(tasks->offers.begin(), tasks->offers.end(),
                             [](const TasksUI::Offer& offer) { return offer.task == Tasks::Attack && offer.forceInteractive; });
    };
    const auto withdrawn = [&] { return std::count(tasks->withdrawals.begin(), tasks->withdrawals.end(), Tasks::Attack); };

    EnemyManager::OnEnemiesListUpdate.Raise(&monsters);
    EXPECT_EQ(player->GetTarget(), &wolf.gameObject());
    EXPECT_EQ(offered(), 1);
    EXPECT_EQ(withdrawn(), 0);

    WorkerManager::OnThievesListUpdate.Raise(&none);
    EXPECT_EQ(player->GetTarget(), nullptr);
    EXPECT_EQ(withdrawn(), 1);

    WorkerManager::OnInsaneListUpdate.Raise(&insane);  // a dead one cannot be fought
    EXPECT_EQ(player->GetTarget(), &corpse.gameObject());
    EXPECT_EQ(withdrawn(), 2);
    EXPECT_EQ(offered(), 1);
}

// When the last monster falls while the player character is attacking with
// wood on its back, it goes to deliver the wood.
TEST_F(PlayerStateManagerTest, TheLastMonsterDownSendsAnAttackerWithWoodToDeliverIt) {
    EnemyAI& wolf = Monster(EnemyType::Wolf, 10.0f);
    wolf.RecieveCommand(CharacterState::Idle, nullptr);
    enemies->OnEnemyEnteredSettlement(wolf.gameObject());
    player->playerCharacter->attackDuration = 30.0f;  // still swinging when the wolf falls
    player->playerResources->AddResouceToInventory(Resource::Wood, 3);
    controller->RecieveCommand(CharacterState::Attack);
    ASSERT_EQ(player->GetCurrentState(), CharacterState::Attack);
    RunFor(1.0);
    wolf.TakeDamage(1000);
    RunFor(0.5);
    EXPECT_EQ(player->GetCurrentState(), CharacterState::Attack);  // the wolf is still falling
    ASSERT_GE(RunUntil([&] { return player->GetCurrentState() != CharacterState::Attack; }, 1.0), 0.0);
    EXPECT_EQ(player->GetCurrentState(), CharacterState::DepositResources);
    ASSERT_GE(RunUntil([&] { return Stock(Resource::Wood) == 3; }, 20.0), 0.0);
}

// An upgrade of the titan costs 10 sun stones; a short stock is emptied and
// buys nothing.
TEST_F(PlayerStateManagerTest, TitanUpgradesArePaidInTenSunStones) {
    struct Case {
        CharacterState upgrade;
        int stones;
        int left;
        int levels;
    };
    for (const Case& c : {Case{CharacterState::ImproveTitanSword, 12, 2, 1}, Case{CharacterState::ImproveTitanSword, 7, 0, 0},
                          Case{CharacterState::ImproveTitanArmor, 10, 0, 1}}) {
        SCOPED_TRACE(std::string(EnumName(c.upgrade)) + " with " + std::to_string(c.stones));
        slot->titanSwordUpgradeLevel = slot->titanArmorUpgradeLevel = 0;
        SetStock(Resource::SunStone, c.stones);
        controller->TaskFinished(c.upgrade, nullptr);
        EXPECT_EQ(Stock(Resource::SunStone), c.left);
        const int level = c.upgrade == CharacterState::ImproveTitanSword ? slot->titanSwordUpgradeLevel
                                                                        : slot->titanArmorUpgradeLevel;
        EXPECT_EQ(level, c.levels);
        EXPECT_EQ(slot->titanSwordUpgradeLevel + slot->titanArmorUpgradeLevel, c.levels);
    }
}

}  // namespace
}  // namespace game
