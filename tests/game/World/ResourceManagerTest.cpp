/*
 * Checks the village's stock of resources, the choice of the nearest shelter and the choice of a
 * random tree. Quantities live in the save slot; each add or remove changes them, may show a
 * floating text and raises the update event, and the fixture records both effects. The trees have
 * to be planted before the ResourceManager is added, because it gathers its forest on creation.
 */
#include "game/World/ResourceManager.h"

#include <set>

#include "game/World/BuildingClick.h"
#include "game/UI/Village/FloatingTextManager.h"
#include "game/World/BuildingsManager.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

class ResourceManagerTest : public worldtest::WorldTest {
protected:
    ResourceManagerTest() {
        AddReceivers();
        mSlot = &NewGame();
        for (float x : {-3.0f, 4.0f}) Tree(x);
        Add<BuildingsManager>("Buildings");
        mFloating = &Add<FloatingTextManager>("FloatingTexts");
        mResources = &Add<ResourceManager>("Resources");
        mResources->floatingText = mFloating;
        mUpdates = ResourceManager::OnUpdateResource.Subscribe([this] { ++mRaised; });
    }

    // The tag is set at once, so that a manager created afterwards can find the tree by it.
    engine::GameObject& Tree(float x) {
        engine::GameObject& tree = scene().CreateObject("Tree");
        tree.SetTag("Tree");
        tree.transform().localPosition = {x, 0.0f, 0.0f};
        return tree;
    }
    // Inside the fixture and its tests, a plain Building names this helper, so the parameter's
    // type has to be written game::Building. Building::Shelter still means the enum, because a
    // name before :: is never looked up as a function.
    BuildingClick& Building(game::Building type, float x) {
        engine::GameObject& object = scene().CreateObject(std::string(EnumName(type)));
        object.transform().localPosition = {x, 0.0f, 0.0f};
        auto& click = object.AddComponent<BuildingClick>();
        click.assignedBuilding = type;
        return click;
    }
    // Hands over the texts and empties the list, so each call reports what was shown since the
    // previous one.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& shown : mFloating->shown) texts.push_back(shown.text);
        mFloating->shown.clear();
        return texts;
    }

    SaveData* mSlot = nullptr;
    FloatingTextManager* mFloating = nullptr;
    ResourceManager* mResources = nullptr;
    // Held by the fixture so that counting goes on for the whole test.
    engine::Subscription mUpdates;
    int mRaised = 0;
};

// The amount removed is the smaller of stock and request: 10 asked of 7 takes 7 and shows -7 Wood.
// When nothing is taken, no text appears.
TEST_F(ResourceManagerTest, RemovalTakesAtMostTheStockAndReportsWhatItTook) {
    struct Case {
        int stock;
        int asked;
        int removed;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {7, 10, 7, {"-7 Wood"}},
        {7, 3, 3, {"-3 Wood"}},
        {7, 0, 0, {}},
        {0, 5, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked) + " of " + std::to_string(c.stock));
        At(mSlot->resourceQuantity, Resource::Wood) = c.stock;
        mRaised = 0;
        EXPECT_EQ(mResources->RemoveResource(Resource::Wood, c.asked, {1.0f, 2.0f, 0.0f}), c.removed);
        EXPECT_EQ(mResources->GetResourceQuantity(Resource::Wood), c.stock - c.removed);
        EXPECT_EQ(Texts(), c.shown);
        EXPECT_EQ(mRaised, 1);  // raised even when nothing changed
    }
}

// Discovery follows from the call, not from the amount: adding 0 grants access but shows no text.
TEST_F(ResourceManagerTest, AddingMarksTheResourceDiscoveredEvenForZero) {
    EXPECT_FALSE(mResources->GetResourceAccess(Resource::AncientText));
    mResources->AddResource(Resource::AncientText, 0, {});
    EXPECT_TRUE(mResources->GetResourceAccess(Resource::AncientText));
    EXPECT_EQ(mResources->GetResourceQuantity(Resource::AncientText), 0);
    EXPECT_TRUE(Texts().empty());
    mResources->AddResource(Resource::Gems, 5, {2.0f, 0.0f, 0.0f});
    EXPECT_EQ(mResources->GetResourceQuantity(Resource::Gems), 5);
    EXPECT_EQ(Texts(), std::vector<std::string>{"+5 Gems"});
    // One update for each AddResource call, including the one that added nothing.
    EXPECT_EQ(mRaised, 2);
}

// A hut counts once the slot says it is built; its object in the scene is not enough. From 18 the
// temple hut at 20 is nearest, yet the shelter 18 units away is chosen while no hut is built.
TEST_F(ResourceManagerTest, TheNearestStandingShelterWinsAndTiesGoToTheEarlierOne) {
    mResources->shelterPos = &Building(Building::Shelter, 0.0f);
    BuildingClick& woods = Building(Building::HutByTheWoods, -10.0f);
    BuildingClick& river = Building(Building::HutByTheRiver, 10.0f);
    BuildingClick& temple = Building(Building::HutByTheTemple, 20.0f);
    // With no hut built, everybody goes to the first shelter.
    EXPECT_EQ(mResources->GetShelter({18.0f, 0.0f, 0.0f}), mResources->shelterPos);

    At(mSlot->isBuilt, Building::HutByTheWoods) = true;
    At(mSlot->isBuilt, Building::HutByTheRiver) = true;
    At(mSlot->isBuilt, Building::HutByTheTemple) = true;
    struct Case {
        float x;
        BuildingClick* expected;
    };
    // Ties follow the order shelter, woods, river, temple. At 15 the river and temple huts are
    // both 5 away and the river wins; at 16 it is 6 against 4, so the temple does.
    const Case cases[] = {
        {-4.0f, mResources->shelterPos},
        {-5.0f, mResources->shelterPos},  // tie between the shelter and the woods hut
        {-6.0f, &woods},
        {5.0f, mResources->shelterPos},   // tie between the shelter and the river hut
        {15.0f, &river},                  // tie between the river and temple huts
        {16.0f, &temple},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mResources->GetShelter({c.x, 0.0f, 0.0f}), c.expected) << c.x;
    }
}

TEST_F(ResourceManagerTest, TheForestIsTheTreesThatStoodWhenTheManagerWasCreated) {
    Tree(100.0f);  // planted later: not in the forest
    // The forest is static, so a size of 2 also shows that trees from earlier tests in the same
    // run do not pile up.
    ASSERT_EQ(ResourceManager::forest.size(), 2u);
    std::set<float> chosen;
    // Fifty draws, so that both trees turn up: if each is equally likely, the chance of missing
    // one is 2 in 2 to the power of 50.
    for (int i = 0; i < 50; ++i) chosen.insert(mResources->GetRandomTree()->transform().position().x);
    EXPECT_EQ(chosen, (std::set<float>{-3.0f, 4.0f}));
}

}  // namespace
}  // namespace game
