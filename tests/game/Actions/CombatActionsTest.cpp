// The fighting and survival actions, each driven on its own: a villager's
// body runs them against a caller that records the reports and a dummy that
// records what is done to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Physics/TriggerBox2D.h"
#include "game/Actions/ActionAreaAttack.h"
#include "game/Actions/ActionAttack.h"
#include "game/Actions/ActionDeath.h"
#include "game/Actions/ActionHeal.h"
#include "game/Actions/ActionRaid.h"
#include "game/Actions/ActionSteal.h"
#include "game/Actions/ActionTakeHit.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Actions/RecordingCaller.h"
#include "game/Characters/ActorTestScene.h"

namespace game {
namespace {

using actortest::ActorTest;
using actortest::RecordingCaller;

// A body that is hit, healed and ordered about, and remembers it.
class Dummy : public engine::Component, public AIInterface {
public:
    void OnSpawn(ICharacterManager*, Hunger, bool, float, float) override {}
    // The blow is noted but health is left alone, so one dummy can take 150 blows.
    void TakeDamage(int damage) override { hits.push_back(damage); }
    void OnStateExit() override {}
    bool IsAlive() const override { return true; }
    void ProcessStarted(CharacterState, float) override {}
    void ProcessEnded(CharacterState) override {}
    std::vector<engine::GameObject*> GetAllTargets() override { return {}; }
    // Keeps the state and drops the object that came with it.
    void RecieveCommand(CharacterState state, engine::GameObject*) override { commands.push_back(state); }
    int GetHealth() const override { return health; }
    int GetMaxHealth() const override { return 100; }
    // Healing stops at 100, the same value that GetMaxHealth gives.
    void AddHealth(int i) override { health = std::min(100, health + i); }
    void ResetHealth() override {
        health = 100;
        ++resets;
    }
    void OnIdle() override { ++idles; }

    std::vector<int> hits;
    std::vector<CharacterState> commands;
    int health = 100;
    int resets = 0;
    int idles = 0;
};

class CombatActionsTest : public ActorTest {
protected:
    CombatActionsTest() : actor(CreateVillager(scene(), {0.0f, 0.0f, 0.0f})) {
        Character& body = *actor.mCharacter;
        // With 6 left out of the range, the base damage is 4 or 5.
        body.minBaseDamage = 4;
        body.maxBaseDamage = 6;
        // Short times keep the many repeated blows quick; together they make the 0.2 that a blow
        // reports as its duration.
        body.attackDuration = 0.1f;
        body.attackRecovery = 0.1f;
    }

    // The box gives the target a width, which counts towards the attacker's reach. The dummy
    // belongs to its object, so the reference ends when the object is destroyed.
    Dummy& Target(float x, float width = 1.0f) {
        engine::GameObject& object = scene().CreateObject("Target");
        object.transform().localPosition = {x, 0.0f, 0.0f};
        object.AddComponent<engine::TriggerBox2D>(engine::Vector2{width, 1.0f}, engine::Vector2{});
        return object.AddComponent<Dummy>();
    }
    void Run(IAction& action, engine::GameObject* target) {
        action.OnStart(target, *actor.mCharacter, *actor.mCharacterItems, *actor.mCharacterResources, *actor.mAudio,
                       caller);
    }
    // Runs the action to its end; false when it did not end in time.
    bool RunToEnd(IAction& action, engine::GameObject* target, double seconds = 10.0) {
        // Comparing with the count from before lets the same caller be used for many runs in a
        // row.
        const int before = caller.exits;
        Run(action, target);
        // A negative result from RunUntil means that time ran out.
        return RunUntil([&] { return caller.exits > before; }, seconds) >= 0.0;
    }
    void Hold(Item weapon, int damage) {
        // The item table is changed before the item is taken. The right hand is set for whatever
        // is passed in, even a shield, and the damage is the value the test wants.
        At(items->ItemsData, weapon).slotTaken = ItemSlot::RightHand;
        At(items->ItemsData, weapon).effectiveness = damage;
        actor.TakeItem(weapon);
    }
    // Names pile up until ClearFiredTriggers is called, so tests search the list instead of
    // reading its last entry.
    const std::vector<std::string>& Fired() {
        return actor.gameObject().GetComponent<engine::Animator>()->firedTriggers();
    }
    float X() const { return actor.transform().position().x; }

    AI& actor;  // only its body is used; the caller stands in for its brain
    RecordingCaller caller;
};

// The base damage is drawn from min up to but not including max; a weapon
// adds its effectiveness; the sweep deals half (rounded down).
TEST_F(CombatActionsTest, BlowsDrawTheBaseRangeAddTheWeaponAndSweepsHalveIt) {
    struct Case {
        const char* name;
        bool sweep;
        int weapon;
        std::set<int> damages;
    };
    // Weapon 3 makes 4 or 5 into 7 or 8, and halving gives 3 or 4. Unarmed, both 4 / 2 and 5 / 2
    // give 2, so that set has one value.
    for (const Case& c : {Case{"unarmed blow", false, 0, {4, 5}}, Case{"blow with weapon 3", false, 3, {7, 8}},
                          Case{"sweep with weapon 3", true, 3, {3, 4}}, Case{"unarmed sweep", true, 0, {2}}}) {
        SCOPED_TRACE(c.name);
        // Drops the weapon of the previous case, which would otherwise add to the unarmed sweep.
        actor.mCharacterItems->ClearAll();
        if (c.weapon > 0) Hold(Item::IronAxe, c.weapon);
        Dummy& target = Target(0.3f);
        caller.targets = {&target.gameObject()};
        ActionAttack blow;
        ActionAreaAttack sweep;
        // Damage is random, so the run is repeated until both values should have turned up. If
        // they are equally likely, 40 sweeps miss one with a chance of 2 in 2 to the power 40.
        // Sweeps are repeated less because each lasts 3 seconds of game time.
        for (int i = 0; i < (c.sweep ? 40 : 150); ++i) {
            ASSERT_TRUE(c.sweep ? RunToEnd(sweep, &target.gameObject()) : RunToEnd(blow, &target.gameObject()));
        }
        // The set drops order and repeats: a missing value fails the test, and so does one outside
        // the range.
        EXPECT_EQ(std::set<int>(target.hits.begin(), target.hits.end()), c.damages);
        target.gameObject().Destroy();
    }
}

TEST_F(CombatActionsTest, ABlowClosesInToItsReachAndPlaysTheWeaponsSwing) {
    struct Case {
        std::optional<Item> weapon;
        float range;
        const char* trigger;
    };
    const float halves = actor.mCharacter->GetMyExtantsX() + 0.5f;  // the target is 1 wide
    for (const Case& c : {Case{std::nullopt, 0.0f, "Attack"}, Case{Item::HuntingBow, 5.0f, "RangedAttack"},
                          Case{Item::WoodenSpear, 0.5f, "SpearAttack"}, Case{Item::IronAxe, 0.4f, "SwordAttack"},
                          Case{Item::Shield, 0.0f, "Attack"}}) {
        SCOPED_TRACE(c.trigger + std::string(c.weapon ? " with " + std::string(EnumName(*c.weapon)) : " unarmed"));
        actor.mCharacterItems->ClearAll();
        if (c.weapon) Hold(*c.weapon, 0);
        actor.transform().localPosition = {0.0f, 0.0f, 0.0f};
        Dummy& target = Target(10.0f);
        ActionAttack blow;
        Run(blow, &target.gameObject());
        ASSERT_GE(RunUntil([&] { return !caller.started.empty(); }, 10.0), 0.0);
        const float gap = 10.0f - X();
        EXPECT_LE(gap, c.range + halves + 1e-4f);
        EXPECT_GT(gap, c.range + halves - actor.mCharacter->runSpeed * enginetest::kFrame - 1e-4f);
        ASSERT_GE(RunUntil([&] { return caller.exits > 0; }, 2.0), 0.0);
        EXPECT_NE(std::find(Fired().begin(), Fired().end(), c.trigger), Fired().end());
        EXPECT_EQ(caller.started.back(), (RecordingCaller::Start{CharacterState::Attack, 0.2f}));
        caller = RecordingCaller{};
        target.gameObject().Destroy();
        actor.gameObject().GetComponent<engine::Animator>()->ClearFiredTriggers();
    }
}

// Once the swing has begun the blow lands, however far the target has gone;
// a blow cut short before then deals nothing.
TEST_F(CombatActionsTest, ASwungBlowLandsWhereverTheTargetWentAndACutOneNever) {
    // A longer swing leaves time to move the target, or to cut the blow, before it lands.
    actor.mCharacter->attackDuration = 0.5f;
    Dummy& target = Target(0.5f);
    ActionAttack blow;
    Run(blow, &target.gameObject());
    Frames(3);
    // The target was within reach and the swing has begun; now it stands 30 away, far beyond bare
    // hands.
    target.transform().localPosition = {30.0f, 0.0f, 0.0f};
    ASSERT_GE(RunUntil([&] { return caller.exits == 1; }, 2.0), 0.0);
    EXPECT_EQ(target.hits.size(), 1u);

    Run(blow, &target.gameObject());  // closes in again, far this time
    // The first blow's report is still in the list, so the second swing has begun when there are
    // two.
    ASSERT_GE(RunUntil([&] { return caller.started.size() == 2; }, 20.0), 0.0);
    Frames(10);
    // The cut comes after the swing was reported but before its damage.
    blow.OnExit();
    // Two seconds are longer than the 0.6 a whole blow takes, so damage or an exit still pending
    // would show up here.
    RunFor(2.0);
    EXPECT_EQ(target.hits.size(), 1u);
    // A blow cut from outside does not report an exit of its own; the count is still that of the
    // first blow.
    EXPECT_EQ(caller.exits, 1);
}

TEST_F(CombatActionsTest, ASweepStrikesEveryListedTargetWhereverItStands) {
    Dummy& near = Target(0.5f);
    Dummy& far = Target(-25.0f);
    caller.targets = {&near.gameObject(), &far.gameObject()};
    ActionAreaAttack sweep;
    const double start = engine::Time::time();
    ASSERT_TRUE(RunToEnd(sweep, &near.gameObject()));
    EXPECT_NEAR(caller.exitedAt - start, 3.0, 0.05);
    EXPECT_EQ(caller.started, (std::vector<RecordingCaller::Start>{{CharacterState::AreaAttack, 3.0f}}));
    EXPECT_EQ(near.hits, far.hits);
    EXPECT_EQ(near.hits.size(), 1u);
    EXPECT_NE(std::find(Fired().begin(), Fired().end(), "AreaAttack"), Fired().end());
}

TEST_F(CombatActionsTest, AHitAndAFallLastTheirTimeAndHandBackToTheOwner) {
    // The hit lasts as long as this value says; the fall is expected to take 1 second.
    actor.mCharacter->damangeRecovery = 0.4f;
    struct Case {
        IAction* action;
        const char* trigger;
        double seconds;
    };
    ActionTakeHit hit;
    ActionDeath death;
    for (const Case& c : {Case{&hit, "Hit", 0.4}, Case{&death, "Die", 1.0}}) {
        SCOPED_TRACE(c.trigger);
        const double start = engine::Time::time();
        // Neither action needs a target, so null is passed.
        ASSERT_TRUE(RunToEnd(*c.action, nullptr));
        EXPECT_NEAR(caller.exitedAt - start, c.seconds, 0.02);
        EXPECT_NE(std::find(Fired().begin(), Fired().end(), c.trigger), Fired().end());
    }
    // These two report their end but no start, unlike the attacks.
    EXPECT_TRUE(caller.started.empty());
}

// The patient is held in Revive, healed a point per 0.1 s and released; a
// whole patient is reset and released at once on arrival.
TEST_F(CombatActionsTest, HealingMendsAPointEveryTenthOfASecondThenReleasesThePatient) {
    struct Case {
        int health;
        float reported;
    };
    for (const Case& c : {Case{70, 3.0f}, Case{100, 0.0f}}) {
        SCOPED_TRACE(c.health);
        caller = RecordingCaller{};
        actor.transform().localPosition = {0.0f, 0.0f, 0.0f};
        Dummy& patient = Target(3.0f);
        patient.health = c.health;
        ActionHeal heal;
        Run(heal, &patient.gameObject());
        EXPECT_EQ(patient.commands, std::vector<CharacterState>{CharacterState::Revive});
        ASSERT_GE(RunUntil([&] { return !caller.started.empty(); }, 10.0), 0.0);
        EXPECT_LE(std::abs(3.0f - X()), ActionHeal::kReach + 1e-4f);
        EXPECT_EQ(caller.started[0], (RecordingCaller::Start{CharacterState::Heal, c.reported}));
        const double arrived = engine::Time::time();
        ASSERT_GE(RunUntil([&] { return caller.exits == 1; }, 10.0), 0.0);
        EXPECT_NEAR(caller.exitedAt - arrived, c.reported, 0.05);
        EXPECT_EQ(patient.health, 100);
        EXPECT_EQ(patient.resets, 1);
        EXPECT_EQ(patient.idles, 1);
        patient.gameObject().Destroy();
    }
}

// A thief tries one random kind per frame and leaves with the first that
// yields anything; with nothing in store it keeps trying.
TEST_F(CombatActionsTest, AThiefGrabsRandomKindsUntilTheStoreYieldsSomething) {
    actor.transform().localPosition = {-4.5f, 0.0f, 0.0f};  // at the shelter
    ActionSteal theft;
    Run(theft, nullptr);
    RunFor(1.0);
    // After a second with nothing in store the thief has neither left nor picked anything up.
    EXPECT_EQ(caller.exits, 0);
    EXPECT_EQ(actor.mCharacterResources->GetResourceQuantity(), 0);
    // Stops the first attempt so that the same action can be started again with wood in store.
    theft.OnExit();

    SetStock(Resource::Wood, 10);
    // Wood is the kind that was stocked, so the random tries have up to 5 seconds to come upon it.
    ASSERT_TRUE(RunToEnd(theft, nullptr, 5.0));
    EXPECT_EQ(actor.mCharacterResources->GetResourceType(), Resource::Wood);
    EXPECT_EQ(actor.mCharacterResources->GetResourceQuantity(), 1);  // one unit: no cart or bag
    // The unit carried off is taken out of the store: 10 - 1.
    EXPECT_EQ(Stock(Resource::Wood), 9);
}

TEST_F(CombatActionsTest, TheHuntsCatchFollowsTheRoll) {
    struct Case {
        float roll;
        Resource caught;
    };
    // Both limits belong to the lower band: 50 is still skin and 70 still shards. The half steps
    // show the next catch just past each limit.
    for (const Case& c : {Case{0.0f, Resource::Skin}, Case{50.0f, Resource::Skin}, Case{50.5f, Resource::MeteorShards},
                          Case{70.0f, Resource::MeteorShards}, Case{70.5f, Resource::Gems},
                          Case{100.0f, Resource::Gems}}) {
        EXPECT_EQ(ActionRaid::CatchFor(c.roll), c.caught) << c.roll;
    }
}

// Hunters run to the edge of their range, say so once, and wait there with a
// full load of the catch until their owner calls them back.
TEST_F(CombatActionsTest, HuntersRunToTheEdgeAndWaitWithTheirCatch) {
    actor.mCharacter->SetRightMostXPoint(8.0f);
    ActionRaid raid;
    Run(raid, nullptr);
    ASSERT_GE(RunUntil([&] { return !caller.started.empty(); }, 10.0), 0.0);
    EXPECT_LE(std::abs(8.0f - X()), ActionRaid::kReach);
    EXPECT_EQ(caller.started, (std::vector<RecordingCaller::Start>{{CharacterState::Raid, 1.0f}}));
    EXPECT_EQ(actor.mCharacterResources->GetResourceQuantity(), 1);
    RunFor(5.0);
    EXPECT_EQ(caller.exits, 0);
    EXPECT_EQ(caller.started.size(), 1u);
}

}  // namespace
}  // namespace game
