// The temple gate and the titan's tasks, driven as the player drives them:
// a command to the game controller, the player character walking and
// working, and the controller's effects on the slot and the stock.

#include <gtest/gtest.h>

#include <string>

#include "engine/Animation/Animator.h"
#include "game/Characters/VillageLifeTestScene.h"
#include "game/FinalBattle/TempleGate.h"
#include "game/Services/GameCenter.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/World/GameAreas.h"

namespace game {
namespace {

using TitanActionsTest = villagetest::VillageLifeTest;

constexpr float kGateX = 6.0f;
constexpr float kTempleX = 8.0f;

struct GateObjects {
    TempleGate* gate;
    engine::GameObject* door;
    engine::GameObject* vines;
};

GateObjects MakeGate(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("TempleGate");
    object.transform().localPosition = {kGateX, 0.0f, 0.0f};
    engine::GameObject& door = scene.CreateObject("Door", &object);
    engine::GameObject& vines = scene.CreateObject("Vines", &object);
    auto& gate = object.AddComponent<TempleGate>();
    gate.gateTransform = &door;
    gate.hideIfUnlocked = &vines;
    gate.upY = 0.0f;
    gate.downY = -3.5f;
    return {&gate, &door, &vines};
}

int Posted(const GameCenter& games, const std::string& id) {
    int n = 0;
    for (const GameCenter::Achievement& posted : games.achievements) n += posted.id == id ? 1 : 0;
    return n;
}

// The door starts down the moment the player arrives, and its two seconds
// end with the task's: the temple is won, told and kept in the slot.
TEST_F(TitanActionsTest, TheGateSinksFromTheArrivalForTheTwoSecondsOfTheTask) {
    auto& areas = Add<GameAreas>("Areas");
    const GateObjects gate = MakeGate(scene());
    Frames(1);
    EXPECT_TRUE(gate.vines->activeSelf());
    controller->RecieveCommand(CharacterState::OpenTempleGate);
    ASSERT_GE(RunUntil([&] { return gate.gate->isOpening(); }, 10.0), 0.0);
    EXPECT_NEAR(player->transform().position().x, kGateX, 0.1f);
    EXPECT_EQ(Posted(*games, "openTempleGate"), 1);
    EXPECT_FALSE(areas.GetIsUnlocked(GameArea::Temple));
    const double opened = RunUntil([&] { return gate.gate->isOpen(); }, 3.0);
    EXPECT_NEAR(opened, 2.0, 2.5 * enginetest::kFrame);
    EXPECT_FLOAT_EQ(gate.door->transform().localPosition.y, -3.5f);
    EXPECT_FALSE(gate.vines->activeSelf());
    EXPECT_TRUE(At(slot->capturedAreas, GameArea::Temple));
    EXPECT_EQ(messages->shownMessages.back(), MessageNames::TempleAreaUnlocked);
    ASSERT_GE(RunUntil([&] { return player->GetCurrentState() == CharacterState::Idle; }, 2.0 * enginetest::kFrame), 0.0);
    EXPECT_EQ(Posted(*games, "openTempleGate"), 1);
}

// A village entered with the temple won shows the gate down, silently.
TEST_F(TitanActionsTest, ACapturedTempleShowsTheGateOpenWithoutAnimationOrAchievement) {
    At(slot->capturedAreas, GameArea::Temple) = true;
    const GateObjects gate = MakeGate(scene());
    Frames(1);
    EXPECT_TRUE(gate.gate->isOpen());
    EXPECT_FLOAT_EQ(gate.door->transform().localPosition.y, -3.5f);
    EXPECT_FALSE(gate.vines->activeSelf());
    EXPECT_EQ(Posted(*games, "openTempleGate"), 0);
}

// A full upgrade at the temple costs exactly ten sun stones and raises one
// level; one stopped before its end costs nothing and raises nothing.
TEST_F(TitanActionsTest, AnUpgradeChargesOnlyWhenItEnds) {
    Building(game::Building::RestoreTemple, kTempleX);
    for (const CharacterState upgrade : {CharacterState::ImproveTitanSword, CharacterState::ImproveTitanArmor}) {
        for (const bool interrupted : {false, true}) {
            SCOPED_TRACE(std::string(EnumName(upgrade)) + (interrupted ? " interrupted" : " in full"));
            slot->titanSwordUpgradeLevel = slot->titanArmorUpgradeLevel = 0;
            SetStock(Resource::SunStone, 13);
            controller->RecieveCommand(upgrade);
            const engine::Animator& animator = *player->playerCharacter->mAnimator;
            ASSERT_GE(RunUntil([&] { return animator.lastTrigger() == "Build"; }, 10.0), 0.0);
            EXPECT_NEAR(player->transform().position().x, kTempleX, 0.1f);
            RunFor(1.0);
            if (interrupted) player->ChangeState(CharacterState::Idle, nullptr);
            RunFor(1.5);
            EXPECT_EQ(player->GetCurrentState(), CharacterState::Idle);
            const int raised = interrupted ? 0 : 1;
            EXPECT_EQ(Stock(Resource::SunStone), 13 - 10 * raised);
            EXPECT_EQ(upgrade == CharacterState::ImproveTitanSword ? slot->titanSwordUpgradeLevel
                                                                   : slot->titanArmorUpgradeLevel,
                      raised);
            EXPECT_EQ(slot->titanSwordUpgradeLevel + slot->titanArmorUpgradeLevel, raised);
        }
    }
}

// Raising the titan takes the player character into the temple for a
// second; stopped there, it comes out again and the village stays.
TEST_F(TitanActionsTest, AnInterruptedRaisingShowsThePlayerAgainAndStaysInTheVillage) {
    Building(game::Building::RestoreTemple, kTempleX);
    controller->RecieveCommand(CharacterState::RaiseTitan);
    engine::GameObject* figure = player->playerCharacter->mRoot;
    ASSERT_NE(figure, nullptr);
    ASSERT_GE(RunUntil([&] { return !figure->activeSelf(); }, 10.0), 0.0);
    EXPECT_NEAR(player->transform().position().x, kTempleX, 0.1f);
    RunFor(0.5);
    player->ChangeState(CharacterState::Idle, nullptr);
    EXPECT_TRUE(figure->activeSelf());
    RunFor(1.0);
    EXPECT_EQ(scene().name(), "Test");
    EXPECT_EQ(player->GetCurrentState(), CharacterState::Idle);
}

}  // namespace
}  // namespace game
