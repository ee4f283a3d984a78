// The body components of an actor, on a villager built by the real
// template: health and its bar, facing, the snow slow-down, the numbers the
// items give, the outfit, names, and a building's user count.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/UI/Slider.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/ActorTestScene.h"
#include "game/Characters/CharacterOutfits.h"
#include "game/Characters/NameGenerator.h"
#include "game/Effects/RainFX.h"

namespace game {
namespace {

using actortest::ActorTest;

// Works on a villager fresh from the template, without InitFromLoadedData, so it has no job, saved
// items or manager behind it. Each test calls the body components directly and reads the result at
// once, with a frame only where one is needed.
class BodyTest : public ActorTest {
protected:
    BodyTest() : villager(CreateVillager(scene(), {0.0f, 0.0f, 0.0f})), body(*villager.mCharacter) {}

    bool BarShown() const { return body.healthBar->gameObject().activeSelf(); }
    bool DeadBool() const { return villager.gameObject().GetComponent<engine::Animator>()->GetBool("Dead"); }

    // Keep villager declared before body: members are initialised in this order, and body is bound
    // through villager.
    AI& villager;
    Character& body;
};

// A shower for the tests, raised at once without the weather's cycle.
struct TestShower : RainFX {
    // The flag is set before the event is raised, so a listener that reads it sees the new
    // weather. The flag is static and outlives the test, so a test that starts a shower must also
    // end it.
    static void Set(bool raining) {
        isRaining = raining;
        (raining ? OnRainStart : OnRainStop).Raise();
    }
};

TEST_F(BodyTest, TemplateBuildsTheVillagerFromItsData) {
    EXPECT_NE(villager.mCharacterResources, nullptr);
    EXPECT_NE(villager.mCharacterItems, nullptr);
    EXPECT_NE(villager.mAudio, nullptr);
    EXPECT_EQ(villager.mAudio->attractAttention, "event:/Human/Hello");
    ASSERT_NE(villager.mOutfits, nullptr);
    EXPECT_EQ(villager.mOutfits->hats.size(), 4u);
    EXPECT_EQ(villager.mOutfits->bodies.size(), 4u);
    EXPECT_EQ(villager.mOutfits->shoulders.size(), 4u);
    EXPECT_EQ(villager.mOutfits->hats[0]->name(), "Villager_hat_1");
    EXPECT_EQ(body.GetMaxHealth(), 100);
    EXPECT_TRUE(villager.CanBeKnockedBack);
    ASSERT_NE(villager.selectionIndicator, nullptr);
    EXPECT_FALSE(villager.selectionIndicator->activeSelf());
    EXPECT_FALSE(BarShown());
    // Walks the whole Item enum, so an item added later without an object in the template is
    // caught here too.
    for (Item item : AllMembers<Item>()) EXPECT_FALSE(At(villager.mCharacterItems->itemObjects, item)->activeSelf());
}

// Health reaching exactly 0 is not yet death here (the brain decides);
// below 0 the bar goes and "Dead" is set. Healing never passes the maximum.
TEST_F(BodyTest, HealthAndItsBar) {
    struct Step {
        const char* what;
        int reduce;  // a hit of this much, or a heal when negative
        int health;
        bool barShown;
        bool dead;
    };
    // The steps share one body, so their order matters: 100 - 40 = 60, 60 + 70 stops at 100, 100 -
    // 100 = 0 with the bar still up, and 0 - 1 = -1 hides it and sets "Dead".
    for (const Step& step : {Step{"hit", 40, 60, true, false}, Step{"heal past the maximum", -70, 100, true, false},
                             Step{"to exactly zero", 100, 0, true, false}, Step{"below zero", 1, -1, false, true}}) {
        SCOPED_TRACE(step.what);
        if (step.reduce >= 0) {
            body.ReduceHealth(step.reduce);
        } else {
            body.AddHealth(-step.reduce);
        }
        EXPECT_EQ(body.GetHealth(), step.health);
        EXPECT_EQ(BarShown(), step.barShown);
        EXPECT_EQ(DeadBool(), step.dead);
    }
    // Starts from -1 with "Dead" set, so this also shows that a reset brings a dead body back.
    body.ResetHealth();
    EXPECT_EQ(body.GetHealth(), 100);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(DeadBool());
    body.SetHalfHealth();
    EXPECT_EQ(body.GetHealth(), 50);
    // The bar holds a share of the maximum, not points: 50 of 100 is 0.5.
    EXPECT_FLOAT_EQ(body.healthBar->value(), 0.5f);
}

TEST_F(BodyTest, HiddenBodyLosesItsAreaAndShowsTheBarOnlyWhenHurt) {
    body.Hide();
    EXPECT_FALSE(body.mRoot->activeSelf());
    EXPECT_FALSE(body.mCollider->enabled());
    body.Show();
    EXPECT_TRUE(body.mRoot->activeSelf());
    EXPECT_TRUE(body.mCollider->enabled());
    EXPECT_FALSE(BarShown());
    // The wound comes before hiding, so the second Show has to bring the bar back from the health
    // alone; the first Show, at full health, left it off.
    body.ReduceHealth(10);
    body.Hide();
    body.Show();
    EXPECT_TRUE(BarShown());
}

TEST_F(BodyTest, FacingMirrorsTheRootUnlessFlippingIsOff) {
    const engine::Vector2 original = body.mRoot->transform().localScale;
    // The villager stands at x = 0, so 5 lies to its right and -5 to its left. The unmirrored root
    // looks left, and looking right makes the x scale negative.
    body.FlipToLookAtPoint(5.0f);
    EXPECT_FLOAT_EQ(body.mRoot->transform().localScale.x, -original.x);
    body.FlipToLookAtPoint(-5.0f);
    EXPECT_FLOAT_EQ(body.mRoot->transform().localScale.x, original.x);
    body.canFlip = false;
    // The root is unmirrored here, so without the canFlip check this call would turn it.
    body.FlipToLookAtPoint(5.0f);
    EXPECT_FLOAT_EQ(body.mRoot->transform().localScale.x, original.x);
    // ForceFlip turns the body even though canFlip is still off.
    body.ForceFlip(true);
    EXPECT_FLOAT_EQ(body.mRoot->transform().localScale.x, -original.x);
}

TEST_F(BodyTest, WalkingStepsAlongXOnlyAndNeverOvershoots) {
    body.walkSpeed = 60.0f;  // a unit per frame
    // Gives the clock a frame's length for the walk to step by. No frame runs between the calls
    // below, so each call is one step of one unit.
    mEngine.Frame(enginetest::kFrame);
    body.WalkTowards({2.5f, 7.0f, 3.0f});
    EXPECT_FLOAT_EQ(X(villager), 1.0f);
    EXPECT_FLOAT_EQ(villager.transform().position().y, 0.0f);
    // From 1 the two calls go to 2 and then to 2.5, where a full step would have reached 3.
    body.WalkTowards({2.5f, 0.0f, 0.0f});
    body.WalkTowards({2.5f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(X(villager), 2.5f);
}

// Stats are rolled per trait; a shower halves both speeds while it lasts,
// and an actor made during a shower starts slow.
TEST_F(BodyTest, TraitsSetSpeedAndArmourAndSnowSlowsDown) {
    // Speeds are random, so one draw proves little; fifty draws test the bounds of both ranges.
    for (int draw = 0; draw < 50; ++draw) {
        body.SetStats(Traits::QuickFooted);
        EXPECT_GE(body.walkSpeed, 1.0f);
        EXPECT_LE(body.walkSpeed, 1.25f);
        body.SetStats(Traits::Honest);
        EXPECT_GE(body.walkSpeed, 0.75f);
        EXPECT_LE(body.walkSpeed, 1.0f);
        EXPECT_FLOAT_EQ(body.runSpeed, 2.0f * body.walkSpeed);
    }
    // The loop's last roll was Honest, whose armour is the ordinary 2.
    EXPECT_EQ(body.GetBaseArmor(), 2);
    body.SetStats(Traits::Strong);
    EXPECT_EQ(body.GetBaseArmor(), 4);

    // Taken after the Strong roll, because every SetStats rolls a new speed and an older value
    // would not compare.
    const float walk = body.walkSpeed;
    TestShower::Set(true);
    EXPECT_TRUE(body.GetWalkSlow());
    EXPECT_FLOAT_EQ(body.walkSpeed, walk / 2.0f);
    mEngine.Frame(enginetest::kFrame);
    EXPECT_TRUE(villager.gameObject().GetComponent<engine::Animator>()->GetBool("Snow"));
    // Stands for an actor made during the shower: the new roll must come out already halved, so at
    // most 0.5 where a dry one reaches 1.
    body.SetStats(Traits::Strong);
    EXPECT_TRUE(body.GetWalkSlow());
    const float slowWalk = body.walkSpeed;
    EXPECT_LE(slowWalk, 0.5f);
    TestShower::Set(false);
    EXPECT_FALSE(body.GetWalkSlow());
    // Doubling back exactly shows that the roll in the shower was halved once, not twice.
    EXPECT_FLOAT_EQ(body.walkSpeed, 2.0f * slowWalk);
    EXPECT_FLOAT_EQ(body.runSpeed, 2.0f * body.walkSpeed);
}

TEST_F(BodyTest, WeaponReachAndDamageComeFromTheRightHand) {
    struct Case {
        Item held;
        float reach;
    };
    CharacterItems& hands = *villager.mCharacterItems;
    EXPECT_FLOAT_EQ(hands.GetWeaponRange(), 0.0f);
    EXPECT_EQ(hands.GetWeaponDamage(), 0);
    for (const Case& c : {Case{Item::HuntingBow, 5.0f}, Case{Item::FlamingSword, 0.5f}, Case{Item::WoodenSpear, 0.5f},
                          Case{Item::SteelSword, 0.4f}, Case{Item::Sickle, 0.4f}, Case{Item::IronAxe, 0.4f},
                          Case{Item::Pickaxe, 0.4f}, Case{Item::Shield, 0.0f}, Case{Item::Torch, 0.0f}}) {
        SCOPED_TRACE(EnumName(c.held));
        // The slot is written directly, not through AddItem, so items without a slot in the tests'
        // data, such as the bow, can be held, and the Shield can sit in the right hand.
        At(hands.hasSlotItems, ItemSlot::RightHand) = true;
        At(hands.slotItems, ItemSlot::RightHand) = c.held;
        EXPECT_FLOAT_EQ(hands.GetWeaponRange(), c.reach);
    }
    // The slot is still marked as filled from the loop. The damage is the axe's effectiveness in
    // kTestItems, 5.
    At(hands.slotItems, ItemSlot::RightHand) = Item::IronAxe;
    EXPECT_EQ(hands.GetWeaponDamage(), 5);
}

// Taking away a cart leaves a load of one; the cart shows on the body, and
// armour shows the armour look.
TEST_F(BodyTest, CarryItemsSetCapacityAndTheirLooks) {
    CharacterItems& hands = *villager.mCharacterItems;
    EXPECT_EQ(hands.GetCarryCapacity(), 1);
    hands.AddItem(Item::Cart);
    // A cart's effectiveness in kTestItems is its capacity, 3; with nothing in the carry slot it
    // is 1.
    EXPECT_EQ(hands.GetCarryCapacity(), 3);
    EXPECT_TRUE(body.GetHasCart());
    EXPECT_TRUE(At(hands.itemObjects, Item::Cart)->activeSelf());
    villager.mCharacterResources->AddResouceToInventory(Resource::Wood, 3);
    hands.RemoveItem(Item::Cart, ItemSlot::CarryItem);
    EXPECT_EQ(villager.mCharacterResources->GetResourceQuantity(), 1);
    EXPECT_FALSE(body.GetHasCart());
    EXPECT_FALSE(At(hands.itemObjects, Item::Cart)->activeSelf());

    CharacterOutfits& outfit = *villager.mOutfits;
    // The last two numbers choose the body and shoulder variants checked below, bodies[1] and
    // shoulders[2].
    outfit.SetOutfits(0, 1, 2);
    hands.AddItem(Item::IronArmor);
    hands.ClearAll();
    EXPECT_FALSE(outfit.bodies[1]->activeSelf());
    EXPECT_FALSE(outfit.shoulders[2]->activeSelf());
    EXPECT_TRUE(hands.isSlotEmpty(ItemSlot::Armor));
}

TEST_F(BodyTest, RandomOutfitShowsExactlyOneVariantOfEachGroup) {
    CharacterOutfits& outfit = *villager.mOutfits;
    std::set<int> hatsSeen;
    for (int draw = 0; draw < 60; ++draw) {
        outfit.Randomize();
        hatsSeen.insert(outfit.mHatIndex);
        for (const auto* group : {&outfit.hats, &outfit.bodies, &outfit.shoulders}) {
            int shown = 0;
            for (const engine::GameObject* variant : *group) shown += variant->activeSelf() ? 1 : 0;
            EXPECT_EQ(shown, 1);
        }
    }
    // With four hats, sixty even draws miss a given one about 3 times in 100 million, and the
    // fixture's fixed seed repeats the same draws in every run.
    EXPECT_EQ(hatsSeen.size(), outfit.hats.size());
}

TEST_F(BodyTest, CarriedLoadChangesKindAndShowsOnlyItsOwnLoad) {
    CharacterResources& back = *villager.mCharacterResources;
    back.AddResouceToInventory(Resource::Skin, 2);
    back.AddResouceToInventory(Resource::Skin, 1);
    EXPECT_EQ(back.GetResourceQuantity(), 3);
    // Another kind replaces the load instead of joining it: 1 Leather, not 3 + 1.
    back.AddResouceToInventory(Resource::Leather, 1);
    EXPECT_EQ(back.GetResourceType(), Resource::Leather);
    EXPECT_EQ(back.GetResourceQuantity(), 1);
    EXPECT_FALSE(At(back.resourceObjects, Resource::Skin)->activeSelf());
    EXPECT_TRUE(At(back.resourceObjects, Resource::Leather)->activeSelf());
    back.RemoveResouces();
    EXPECT_EQ(back.GetResourceQuantity(), 0);
    EXPECT_FALSE(At(back.resourceObjects, Resource::Leather)->activeSelf());
}

TEST(NameGeneratorTest, NamesAreTwoSyllablesTheFirstCapitalised) {
    // The spaces keep the searches honest: two letters can only match a whole syllable, never the
    // end of one and the start of the next.
    const std::string first = "zi fa su se za ze ra as mu di yu xi vi mi";
    const std::string second = "in li on ak ta ek ok ru mi ho ya an du pu gu";
    std::set<std::string> names;
    engine::Random::Seed(3);
    for (int draw = 0; draw < 300; ++draw) {
        const std::string name = NameGenerator::CreateNewName();
        // Must stop the test on failure, since the lines below index the name and cut it at 2.
        ASSERT_EQ(name.size(), 4u) << name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        const std::string head{static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))), name[1]};
        EXPECT_NE(first.find(head), std::string::npos) << name;
        EXPECT_NE(second.find(name.substr(2)), std::string::npos) << name;
        names.insert(name);
    }
    // 300 even draws from 210 names give about 160 different ones, so 100 leaves a wide margin.
    EXPECT_GT(names.size(), 100u);  // 14 x 15 = 210 possible
}

TEST_F(BodyTest, BuildingShowsItIsInUseUntilItsLastUserLeaves) {
    auto& smoke = shelter->gameObject().AddComponent<engine::ParticleSystem>();
    // Keeps the smoke from starting by itself, so that only the building's users can set it
    // playing.
    smoke.playOnStart = false;
    shelter->indicator = &smoke;
    shelter->StartUsingBuilding();
    shelter->StartUsingBuilding();
    EXPECT_TRUE(smoke.isPlaying());
    shelter->StopUsingBuilding();
    EXPECT_TRUE(smoke.isPlaying());
    shelter->StopUsingBuilding();
    EXPECT_FALSE(smoke.isPlaying());
    // The count has gone 1, 2, 1, 0 and must stay at 0; at -1 the next user would only bring it
    // back to 0.
    shelter->StopUsingBuilding();  // a stray leave
    EXPECT_EQ(shelter->GetNumberOfWorkersUsingThisBuilding(), 0);
    shelter->StartUsingBuilding();
    shelter->StopUsingBuilding();
    EXPECT_FALSE(smoke.isPlaying());
}

}  // namespace
}  // namespace game
