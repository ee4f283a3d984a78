/*
 * Checks which jobs a worker may take and which items a job accepts. The fixture opens four jobs
 * in the manager's own table and marks buildings as built in the save slot; the tests then alter
 * the slot, the stock or a job's entry and ask again. No frame is run between a change and the
 * question, so the answers have to be worked out from the current state at each call.
 */
#include "game/World/JobManager.h"

#include "game/World/ItemsManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

class JobManagerTest : public worldtest::WorldTest {
protected:
    JobManagerTest() {
        mSlot = &NewGame();
        mResources = &Add<ResourceManager>("Resources");
        mItems = &Add<ItemsManager>("Items");
        mJobs = &Add<JobManager>("Jobs");
        Open(Job::Farmer, Job::Wanderer, Building::Farm);
        Open(Job::Guard, Job::Wanderer, Building::Hearthglow);
        Open(Job::Warrior, Job::Guard, Building::Forge);
        // Shelter is missing from the flags set below because a new slot starts with it built.
        Open(Job::StudyingTexts, Job::Wanderer, Building::Shelter);
        Job(Job::StudyingTexts).requiresItem = JobRequirement::Resource;
        Job(Job::StudyingTexts).requiredResource = Resource::AncientText;
        At(mSlot->isBuilt, Building::Hearthglow) = true;
        At(mSlot->isBuilt, Building::Farm) = true;
        At(mSlot->isBuilt, Building::Forge) = true;
    }

    // Returns a reference into the manager's table, so a write through it takes effect at once.
    // The method hides the enum of the same name inside this class, which is why parameter types
    // are written game::Job; before "::" the plain name still finds the enum.
    JobData& Job(game::Job job) { return At(mJobs->mJobData, job); }
    void Open(game::Job job, game::Job upgradeFrom, Building building) {
        Job(job).upgradeFrom = upgradeFrom;
        Job(job).requiredBuilding = building;
    }

    SaveData* mSlot = nullptr;
    ResourceManager* mResources = nullptr;
    ItemsManager* mItems = nullptr;
    JobManager* mJobs = nullptr;
};

TEST_F(JobManagerTest, WhoMayTakeAJob) {
    struct Case {
        game::Job current;
        game::Job next;
        bool allowed;
    };
    // An upgradeFrom of Wanderer bars nobody, so a Guard may become a Farmer. Warrior has
    // upgradeFrom Guard and refuses both the Wanderer and the Farmer.
    const Case cases[] = {
        {Job::Wanderer, Job::Farmer, true},
        {Job::Guard, Job::Farmer, true},       // open to every job
        {Job::Farmer, Job::Farmer, false},     // the job it holds
        {Job::Guard, Job::Warrior, true},      // the upgrade path
        {Job::Wanderer, Job::Warrior, false},  // only guards move up
        {Job::Farmer, Job::Warrior, false},
        {Job::Farmer, Job::Wanderer, false},   // nobody is made a wanderer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mJobs->CanAssignJob(c.current, c.next), c.allowed) << EnumName(c.current) << " to " << EnumName(c.next);
    }
    // The same pair passed in the first case above, so the refusal comes from the building flag
    // alone.
    At(mSlot->isBuilt, Building::Farm) = false;
    EXPECT_FALSE(mJobs->CanAssignJob(Job::Wanderer, Job::Farmer));
}

TEST_F(JobManagerTest, AJobNeedingAResourceOpensOnceItWasEverFoundButNeedsStockToAssign) {
    EXPECT_FALSE(mJobs->CanAssignJob(Job::Wanderer, Job::StudyingTexts));
    mResources->AddResource(Resource::AncientText, 1, {});
    EXPECT_TRUE(mJobs->CanAssignJob(Job::Wanderer, Job::StudyingTexts));
    EXPECT_TRUE(mJobs->HasItemToAssignJob(Job::StudyingTexts));
    // The stock is back to zero but the resource stays discovered, so from here the two questions
    // get different answers.
    mResources->RemoveResource(Resource::AncientText, 1, {});
    EXPECT_TRUE(mJobs->CanAssignJob(Job::Wanderer, Job::StudyingTexts));
    EXPECT_FALSE(mJobs->HasItemToAssignJob(Job::StudyingTexts));

    // From here Guard needs an item instead of nothing, and the stock of spears starts at zero.
    Job(Job::Guard).requiresItem = JobRequirement::Item;
    Job(Job::Guard).requiredItem = Item::WoodenSpear;
    EXPECT_FALSE(mJobs->HasItemToAssignJob(Job::Guard));
    mItems->AddItem(Item::WoodenSpear, 1);
    EXPECT_TRUE(mJobs->HasItemToAssignJob(Job::Guard));
    EXPECT_TRUE(mJobs->HasItemToAssignJob(Job::Farmer));  // needs nothing
}

TEST_F(JobManagerTest, AnItemFitsOnlyASlotTheJobUsesAndOfItsKind) {
    JobData& farmer = Job(Job::Farmer);
    // Both fields count: the flag says that the job uses the slot, the type says what may go into
    // it.
    farmer.hasRightHandItem = true;
    farmer.rightHandItem = ItemType::Farming;
    At(mItems->ItemsData, Item::Sickle).myType = ItemType::Farming;
    At(mItems->ItemsData, Item::Pickaxe).myType = ItemType::Mining;
    EXPECT_TRUE(mJobs->CanAcceptItem(Job::Farmer, Item::Sickle, ItemSlot::RightHand));
    EXPECT_FALSE(mJobs->CanAcceptItem(Job::Farmer, Item::Pickaxe, ItemSlot::RightHand));
    // The Sickle is of the right kind, so these refusals come from the slots' flags, which were
    // not set.
    for (ItemSlot unused : {ItemSlot::LeftHand, ItemSlot::CarryItem, ItemSlot::Armor}) {
        EXPECT_FALSE(mJobs->CanAcceptItem(Job::Farmer, Item::Sickle, unused)) << EnumName(unused);
    }
    EXPECT_EQ(mJobs->GetSlotItemType(Job::Farmer, ItemSlot::RightHand), ItemType::Farming);
}

}  // namespace
}  // namespace game
