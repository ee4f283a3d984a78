// The actions the player character runs (building, crafting, clearing the
// path, skinning) and two short villager ones (talking, celebrating), each
// driven on its own against a caller that records the reports.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Animation/Animator.h"
#include "game/Actions/ActionFactory.h"
#include "game/Actions/ActionCelebrate.h"
#include "game/Actions/ActionClearPath.h"
#include "game/Actions/ActionConstructBuilding.h"
#include "game/Actions/ActionCraftObject.h"
#include "game/Actions/ActionSkinBeast.h"
#include "game/Actions/ActionTalk.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Actions/RecordingCaller.h"
#include "game/Characters/ActorTestScene.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/EnemyManager.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/World/GameAreas.h"
#include "game/World/GameController.h"

namespace game {
namespace {

using actortest::ActorTest;
using actortest::RecordingCaller;

// Fixture whose villager lends its body to one action at a time. The action reports to the caller
// and not to the villager's own brain, so a test reads starts, ends and exits from the caller.
// These pile up for the whole test unless it resets them.
class PlayerActionsTest : public ActorTest {
protected:
    PlayerActionsTest() : actor(CreateVillager(scene(), {0.0f, 0.0f, 0.0f})) {}

    // Only begins the action. What holds straight after this call happened inside OnStart, and
    // anything later needs frames, which RunUntil runs. Actions that find their own place take no
    // target.
    void Run(IAction& action, engine::GameObject* target = nullptr) {
        action.OnStart(target, *actor.mCharacter, *actor.mCharacterItems, *actor.mCharacterResources,
                       *actor.mAudio, caller);
    }
    void Place(float x) { actor.transform().localPosition = {x, 0.0f, 0.0f}; }
    std::string LastTrigger() { return actor.gameObject().GetComponent<engine::Animator>()->lastTrigger(); }

    AI& actor;  // only its body is used; the caller stands in for its brain
    RecordingCaller caller;
};

TEST_F(PlayerActionsTest, ConstructionPaysAtOnceBuildsForTwoSecondsAndCompletes) {
    auto& controller = Add<GameController>("GameController");
    controller.mCurrentBuilding = Building::Farm;
    Buildings& cost = At(buildings->BuildingsData, Building::Farm);
    cost.numberOfResourcesRequired = 1;
    // With one resource required, only this first quantity counts: 6 wood in store less 4 leaves
    // 2.
    cost.quantity1 = 4;  // wood
    SetStock(Resource::Wood, 6);
    // Starts away from the farm so that paying and arriving are separate moments.
    Place(-2.0f);
    ActionConstructBuilding build;
    Run(build);
    // No frame has run yet, so the wood must be gone before the walk begins.
    EXPECT_EQ(Stock(Resource::Wood), 2);
    ASSERT_GE(RunUntil([&] { return !caller.started.empty(); }, 10.0), 0.0);
    EXPECT_EQ(caller.started[0], (RecordingCaller::Start{CharacterState::ConstructBuilding, 2.0f}));
    // Comparing the whole list also proves that the farm was given its timer just once.
    EXPECT_EQ(farm->buildTimers, std::vector<float>{2.0f});
    EXPECT_FALSE(At(slot->isBuilt, Building::Farm));
    // Timed from the frame in which the start was seen, so the walk is not counted. RunUntil gives
    // a negative number when time runs out, which would fail the check below as well.
    const double built = RunUntil([&] { return caller.exits == 1; }, 3.0);
    EXPECT_NEAR(built, 2.0, 2.5 * enginetest::kFrame);
    EXPECT_TRUE(At(slot->isBuilt, Building::Farm));
    EXPECT_EQ(caller.ended, std::vector<CharacterState>{CharacterState::ConstructBuilding});
}

// Already at the workshop, the crafting panel opens before the call returns;
// from afar it opens on arrival. No reports either way.
TEST_F(PlayerActionsTest, CraftingOpensThePanelAtTheBuilding) {
    auto& controller = Add<GameController>("GameController");
    auto& hud = Add<HudUI>("Hud");
    controller.mCurrentBuilding = Building::Farm;
    // The building stands near x = 3: 3.5 is half a unit away and already in reach, while -4 is 7
    // units away and needs a walk.
    for (const float start : {3.5f, -4.0f}) {
        SCOPED_TRACE(start);
        hud.statesShown.clear();
        // Exits are counted afresh for each start, but started and ended are left to gather, so
        // the two checks after the loop cover both cases.
        caller.exits = 0;
        Place(start);
        ActionCraftObject craft;
        Run(craft);
        const bool inReach = start == 3.5f;
        // Checked before any frame runs, which tells an exit inside OnStart from one on arrival.
        EXPECT_EQ(caller.exits, inReach ? 1 : 0);
        ASSERT_GE(RunUntil([&] { return caller.exits == 1; }, 15.0), 0.0);
        EXPECT_EQ(hud.statesShown, std::vector<BottomUIState>{BottomUIState::Crafting});
        EXPECT_NEAR(X(actor), 3.0f, 1.0f);
    }
    EXPECT_TRUE(caller.started.empty());
    EXPECT_TRUE(caller.ended.empty());
}

TEST_F(PlayerActionsTest, ClearingThePathOpensTheRiverArea) {
    auto& areas = Add<GameAreas>("Areas");
    Place(1.0f);
    ActionClearPath clear;
    Run(clear);
    ASSERT_GE(RunUntil([&] { return caller.exits == 1; }, 5.0), 0.0);
    EXPECT_EQ(caller.started, (std::vector<RecordingCaller::Start>{{CharacterState::ClearPath, 1.0f}}));
    EXPECT_EQ(caller.ended, std::vector<CharacterState>{CharacterState::ClearPath});
    EXPECT_TRUE(areas.GetIsUnlocked(GameArea::River));
    EXPECT_EQ(messages->shownMessages, std::vector<MessageNames>{MessageNames::RiverAreaUnlocked});
}

// A monster's body yields its own loot; anything else yields a Skin. The
// body is cleared away afterwards.
TEST_F(PlayerActionsTest, SkinningTakesTheBeastsLootAndClearsTheBody) {
    struct Case {
        bool monster;
        Resource loot;
    };
    for (const Case& c : {Case{true, Resource::Leather}, Case{false, Resource::Skin}}) {
        SCOPED_TRACE(c.monster ? "a monster" : "not a monster");
        // Drops the loot of the case before, so the single unit counted below comes from this
        // beast.
        actor.mCharacterResources->RemoveResouces();
        engine::GameObject& beast = scene().CreateObject("Beast");
        beast.transform().localPosition = {2.0f, 0.0f, 0.0f};
        if (c.monster) {
            auto& brain = beast.AddComponent<EnemyAI>(ActionFactory::CreateMonsterActions());
            // Common and rare loot are made the same, so the result does not depend on which one
            // is drawn.
            brain.commonLoot = brain.rareLoot = Resource::Leather;
        }
        // The first case leaves the actor by the body, so it goes back for the second.
        Place(0.0f);
        ActionSkinBeast skin;
        Run(skin, &beast);
        ASSERT_GE(RunUntil([&] { return !beast.activeSelf(); }, 5.0), 0.0);
        // Both bodies end up in the Wolf list, even the one with no EnemyAI; the newest is at the
        // back.
        EXPECT_EQ(enemies->GetRecycled(EnemyType::Wolf).back(), &beast);
        EXPECT_EQ(actor.mCharacterResources->GetResourceType(), c.loot);
        EXPECT_EQ(actor.mCharacterResources->GetResourceQuantity(), 1);
    }
    // Never reset in the loop: one exit for each of the two beasts.
    EXPECT_EQ(caller.exits, 2);
}

TEST_F(PlayerActionsTest, TalkingWalksUpToTheVisitorAndTalksForASecond) {
    engine::GameObject& visitor = scene().CreateObject("Visitor");
    visitor.transform().localPosition = {4.0f, 0.0f, 0.0f};
    ActionTalk talk;
    Run(talk, &visitor);
    ASSERT_GE(RunUntil([&] { return !caller.started.empty(); }, 10.0), 0.0);
    // The visitor is at 4, so the actor stops one unit short of it.
    EXPECT_NEAR(X(actor), 3.0f, 0.05f);
    EXPECT_EQ(caller.started[0], (RecordingCaller::Start{CharacterState::Talking, 1.0f}));
    const double talked = RunUntil([&] { return caller.exits == 1; }, 2.0);
    EXPECT_NEAR(talked, 1.0, 2.5 * enginetest::kFrame);
    EXPECT_EQ(caller.ended, std::vector<CharacterState>{CharacterState::Talking});
}

TEST_F(PlayerActionsTest, CelebrationCheersAndEndsWithinSevenSeconds) {
    ActionCelebrate celebrate;
    Run(celebrate);
    EXPECT_EQ(LastTrigger(), "Idle");
    ASSERT_GE(RunUntil([&] { return LastTrigger() == "Cheer"; }, 2.1), 0.0);
    // Counted from the cheer, not from the start of the action. Running out of time gives a
    // negative total, which fails the lower bound too.
    const double total = RunUntil([&] { return caller.exits == 1; }, 7.1);
    EXPECT_GE(total, 3.0);
    EXPECT_EQ(actor.mAudio->playedEvents[actor.mAudio->cheer], 1);
    EXPECT_TRUE(caller.started.empty());
}

}  // namespace
}  // namespace game
