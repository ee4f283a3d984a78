/*
 * Checks how save slots move between memory and the preference store. The current slot is changed
 * in memory, SaveCurrentSlot writes it out as text, and LoadAllSlots and Reload bring it back from
 * that text; the tests for loading put text into the store themselves, good or damaged, to see
 * which state a slot ends up in. The later tests cover what the manager does to the current slot's
 * worker lists, which need a game to be started first, and the scores that SaveData works out from
 * its own counters.
 */
#include "game/World/SaveLoadUtility.h"

#include "game/Actions/ActionFactory.h"
#include "game/Characters/AI.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterOutfits.h"
#include "game/World/JobManager.h"
#include "game/World/SaveDocument.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

using worldtest::kFixedTime;

class SaveLoadUtilityTest : public worldtest::WorldTest {
protected:
    // Stores a slot's text as the game would find it in the store.
    void StoreText(SaveSlots slot, const std::string& text) {
        store().SetString(SaveLoadUtility::StoreKey(slot), text);
        store().Save();
    }
    std::string StoredText(SaveSlots slot) { return store().GetString(SaveLoadUtility::StoreKey(slot)); }

    static std::string Document(int gameDays) {
        SaveData slot = SaveData::NewSlot(false, kFixedTime);
        slot.gameDays = gameDays;
        return SaveDocument::Serialize(slot);
    }
};

TEST_F(SaveLoadUtilityTest, ANewGameIsStoredOnlyWhenSavedAndReadsBackEqual) {
    // NewGame returns a reference to the manager's own current slot, so the 9 Wood written through
    // it below is what SaveCurrentSlot stores.
    SaveData& slot = NewGame();
    EXPECT_FALSE(store().HasKey("SaveSlot1"));
    EXPECT_EQ(slot.lastPlayed, kFixedTime);
    At(slot.resourceQuantity, Resource::Wood) = 9;
    saves().SaveCurrentSlot();

    ASSERT_TRUE(store().HasKey("SaveSlot1"));
    const std::optional<SaveData> stored = SaveDocument::Parse(StoredText(SaveSlots::SaveSlot1), "SaveSlot1");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, slot);
    // The store was flushed: a store opened afresh on the same file has it.
    engine::PreferenceStore reopened(store().path());
    EXPECT_EQ(reopened.GetString("SaveSlot1"), StoredText(SaveSlots::SaveSlot1));
}

TEST_F(SaveLoadUtilityTest, LoadAllSlotsReadsStoredSlotsAndLeavesMissingOnesEmpty) {
    StoreText(SaveSlots::SaveSlot1, Document(4));
    StoreText(SaveSlots::SaveSlot3, Document(9));
    saves().LoadAllSlots();
    ASSERT_NE(saves().GetSaveSlot(SaveSlots::SaveSlot1), nullptr);
    EXPECT_EQ(saves().GetSaveSlot(SaveSlots::SaveSlot1)->gameDays, 4);
    EXPECT_EQ(saves().GetSaveSlot(SaveSlots::SaveSlot2), nullptr);
    EXPECT_EQ(saves().GetSaveSlot(SaveSlots::SaveSlot3)->gameDays, 9);

    saves().DeleteSave(SaveSlots::SaveSlot3);
    EXPECT_FALSE(store().HasKey("SaveSlot3"));
    saves().LoadAllSlots();
    EXPECT_EQ(saves().GetSaveSlot(SaveSlots::SaveSlot3), nullptr);
}

// A slot whose stored text is not a save document is damaged: it is not
// loaded, it is reported by name, nothing but the player's delete changes its
// stored text, and the other slots load as usual.
TEST_F(SaveLoadUtilityTest, ADamagedSlotIsReportedKeptAsItIsAndDoesNotStopTheOthers) {
    for (const char* damaged : {"{not json", "", "[1,2]", "42", R"({"gameDays":)"}) {
        SCOPED_TRACE(damaged);
        StoreText(SaveSlots::SaveSlot1, Document(2));
        StoreText(SaveSlots::SaveSlot2, damaged);
        StoreText(SaveSlots::SaveSlot3, Document(5));
        saves().LoadAllSlots();

        EXPECT_TRUE(saves().IsSlotDamaged(SaveSlots::SaveSlot2));
        EXPECT_EQ(saves().GetSaveSlot(SaveSlots::SaveSlot2), nullptr);
        EXPECT_TRUE(Logged("SaveSlot2 is damaged"));
        EXPECT_FALSE(saves().IsSlotDamaged(SaveSlots::SaveSlot1));
        ASSERT_NE(saves().GetSaveSlot(SaveSlots::SaveSlot3), nullptr);
        EXPECT_EQ(saves().GetSaveSlot(SaveSlots::SaveSlot3)->gameDays, 5);

        // The calls from here to the comparison must leave slot 2 alone. CreateNewSave refuses it
        // and keeps currentSlot on slot 1; had it switched, SaveCurrentSlot would act on the
        // damaged slot. Slot 1 is not hardcore, so ResetSaveIfHardcore deletes nothing.
        saves().currentSlot = SaveSlots::SaveSlot1;
        EXPECT_FALSE(saves().CreateNewSave(false, SaveSlots::SaveSlot2));
        EXPECT_EQ(saves().currentSlot, SaveSlots::SaveSlot1);
        saves().SaveCurrentSlot();
        saves().Reload();
        saves().ResetSaveIfHardcore();
        EXPECT_EQ(StoredText(SaveSlots::SaveSlot2), damaged);

        saves().DeleteSave(SaveSlots::SaveSlot2);
        EXPECT_FALSE(saves().IsSlotDamaged(SaveSlots::SaveSlot2));
        EXPECT_FALSE(store().HasKey("SaveSlot2"));
        // The new slot is not saved, so on the next pass slot 2 again has no earlier good text;
        // with one it would count as recovered instead of damaged.
        EXPECT_TRUE(saves().CreateNewSave(false, SaveSlots::SaveSlot2));
    }
}

// A slot damaged since its last good save is offered as that save, and says
// so; its damaged text is kept under its own key, so the next dawn writes
// over nothing.
TEST_F(SaveLoadUtilityTest, ADamagedSlotWithAnEarlierGoodSaveOffersThatSave) {
    // Two saves in a row are needed: the first leaves a good text of day 3, the second a text of
    // day 4 that breaks off inside isBuilt. The slot must then come back with day 3.
    StoreText(SaveSlots::SaveSlot2, Document(3));
    StoreText(SaveSlots::SaveSlot2, "{\"gameDays\": 4, \"isBuilt\": [tr");
    saves().LoadAllSlots();
    EXPECT_FALSE(saves().IsSlotDamaged(SaveSlots::SaveSlot2));
    EXPECT_TRUE(saves().IsSlotRecovered(SaveSlots::SaveSlot2));
    ASSERT_NE(saves().GetSaveSlot(SaveSlots::SaveSlot2), nullptr);
    EXPECT_EQ(saves().GetSaveSlot(SaveSlots::SaveSlot2)->gameDays, 3);
    EXPECT_EQ(store().GetString("SaveSlot2.damaged"), "{\"gameDays\": 4, \"isBuilt\": [tr");
    EXPECT_FALSE(saves().IsSlotRecovered(SaveSlots::SaveSlot1));
}

TEST_F(SaveLoadUtilityTest, ReloadGoesBackToTheStoredTextExceptInHardcore) {
    for (const bool hardcore : {false, true}) {
        SCOPED_TRACE(hardcore);
        saves().CreateNewSave(hardcore, SaveSlots::SaveSlot1);
        saves().SaveCurrentSlot();
        // This change lives in memory alone. A normal slot gets the stored 0 back on Reload, while
        // a hardcore slot keeps its 7.
        saves().GetCurrentSaveSlot()->wolvesKilled = 7;
        saves().Reload();
        EXPECT_EQ(saves().GetCurrentSaveSlot()->wolvesKilled, hardcore ? 7 : 0);
    }
}

TEST_F(SaveLoadUtilityTest, OnlyAHardcoreSlotIsDeletedOnDeath) {
    for (const bool hardcore : {false, true}) {
        SCOPED_TRACE(hardcore);
        saves().CreateNewSave(hardcore, SaveSlots::SaveSlot2);
        saves().SaveCurrentSlot();
        saves().ResetSaveIfHardcore();
        // A hardcore slot must vanish from the store and from memory both; if it stayed in memory,
        // a later SaveCurrentSlot could store it again.
        EXPECT_EQ(store().HasKey("SaveSlot2"), !hardcore);
        EXPECT_EQ(saves().GetCurrentSaveSlot() == nullptr, hardcore);
    }
}

TEST_F(SaveLoadUtilityTest, TheManagerLivesAcrossSceneLoadsAndALaterCopyGoes) {
    // This scene brings a second SaveLoadUtility of its own, which has to yield to the one already
    // there.
    mEngine.scenes().Register("Other", [](engine::Scene& scene) {
        scene.CreateObject("Copy").AddComponent<SaveLoadUtility>();
    });
    // Day 3 marks the slot, so the check after the scene change shows that the data survived and
    // not just the object.
    NewGame().gameDays = 3;
    SaveLoadUtility* first = SaveLoadUtility::GetInstance();
    mEngine.scenes().LoadScene("Other");
    Frames(2);
    EXPECT_EQ(SaveLoadUtility::GetInstance(), first);
    EXPECT_EQ(mEngine.scenes().FindObjectsOfType<SaveLoadUtility>().size(), 1u);
    EXPECT_EQ(SaveLoadUtility::CurrentSaveSlot()->gameDays, 3);
    EXPECT_EQ(&SaveLoadUtility::Spawn(scene()), first);
}

TEST_F(SaveLoadUtilityTest, TheWorkerSnapshotCopiesEveryLivingVillagerInListOrder) {
    AddReceivers();
    SaveData& slot = NewGame();
    // One WorkerData is gathered from four places on the body: the items, the outfit, the AI and
    // the transform. The snapshot takes its villagers from workersList, so each AI is added there
    // by hand, and the order of adding is the order expected in the save.
    for (const char* name : {"Zifa", "Mugu"}) {
        engine::GameObject& body = scene().CreateObject(name);
        auto& items = body.AddComponent<CharacterItems>();
        At(items.hasSlotItems, ItemSlot::RightHand) = true;
        At(items.slotItems, ItemSlot::RightHand) = Item::Pickaxe;
        body.AddComponent<CharacterOutfits>().mBodyIndex = 2;
        auto& ai = body.AddComponent<AI>(ActionFactory::CreateWorkerActions());
        ai.mName = name;
        ai.myType = Job::IronMiner;
        ai.mEnergyLevel = Energy::Tired;
        body.transform().localPosition = {4.25f, 0.5f, 0.0f};
        workers->workersList.push_back(&ai);
    }
    saves().UpdateWorkerData();
    ASSERT_EQ(slot.workerSaveData.size(), 2u);
    EXPECT_EQ(slot.workerSaveData[0].mName, "Zifa");
    EXPECT_EQ(slot.workerSaveData[1].mName, "Mugu");
    const WorkerData& saved = slot.workerSaveData[1];
    EXPECT_EQ(saved.mJob, Job::IronMiner);
    EXPECT_EQ(saved.mEnergy, Energy::Tired);
    EXPECT_EQ(saved.xPos, 4.25f);
    EXPECT_EQ(saved.yPos, 0.5f);
    EXPECT_TRUE(At(saved.hasSlotItems, ItemSlot::RightHand));
    EXPECT_EQ(At(saved.slotItems, ItemSlot::RightHand), Item::Pickaxe);
    EXPECT_EQ(saved.mBodyIndex, 2);

    // The dungeon snapshot lists the warriors and alchemists as well.
    workers->workersList[0]->myType = Job::Warrior;
    bool loaded = false;
    // The callback has to run before the call returns: loaded is read straight after, with no
    // frame in between. Zifa, now a Warrior, goes into the warrior list, and without an Alchemist
    // the other list stays empty.
    saves().UpdateWorkerDataForDungeon([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    ASSERT_EQ(slot.dungeonWarriorData.size(), 1u);
    EXPECT_EQ(slot.dungeonWarriorData[0].mName, "Zifa");
    EXPECT_TRUE(slot.dungeonAlchemistData.empty());
}

TEST_F(SaveLoadUtilityTest, RemovingWorkersByPositionKeepsTheOthersInOrder) {
    SaveData& slot = NewGame();
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        WorkerData worker;
        worker.mName = name;
        slot.workerSaveData.push_back(worker);
    }
    // Positions refer to the list as it was before the call: 3 is D and 0 is A. The 9 lies past
    // the end and is ignored, and the repeated 3 removes nothing more.
    saves().RemoveWorkersWithIndex({3, 0, 9, 3});
    std::vector<std::string> left;
    for (const WorkerData& worker : slot.workerSaveData) left.push_back(worker.mName);
    EXPECT_EQ(left, (std::vector<std::string>{"B", "C", "E"}));
}

TEST_F(SaveLoadUtilityTest, AfterAnExpeditionNightWorkersRestOneLevel) {
    auto& jobs = Add<JobManager>("Jobs");
    // Whether a worker rests depends on the canWork flag of the job for Night. The test sets it
    // for Guard alone, so the Farmer stays Tired.
    At(At(jobs.mJobData, Job::Guard).canWork, DayPhase::Night) = true;
    SaveData& slot = NewGame();
    struct Case {
        Job job;
        Energy before;
        Energy after;
    };
    // A rest moves energy by one step, Tired to LittleTired or Exhausted to VeryTired, and stops
    // at WellRested, the end of the scale.
    const Case cases[] = {
        {Job::Guard, Energy::Tired, Energy::LittleTired},
        {Job::Guard, Energy::Exhausted, Energy::VeryTired},
        {Job::Guard, Energy::WellRested, Energy::WellRested},
        {Job::Farmer, Energy::Tired, Energy::Tired},
    };
    for (const Case& c : cases) {
        WorkerData worker;
        worker.mJob = c.job;
        worker.mEnergy = c.before;
        slot.workerSaveData.push_back(worker);
    }
    saves().UpdateNightEnergy();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(slot.workerSaveData[i].mEnergy, cases[i].after) << i;
    }
}

TEST_F(SaveLoadUtilityTest, ScoresFollowTheirFormulas) {
    SaveData slot = SaveData::NewSlot(false, "");
    EXPECT_EQ(slot.GetDailyScore(), 0);
    EXPECT_EQ(slot.GetFinalScore(), 0);
    slot.gameDays = 3;
    EXPECT_EQ(slot.GetDailyScore(), -3);  // each day without kills costs one point
    slot.wolvesKilled = 7;
    slot.spidersKilled = 2;
    slot.chupacabraKilled = 1;
    slot.tribalsKilled = 3;
    // Comes to 44: the 7 wolves count one point each, and the 3 days are taken off.
    EXPECT_EQ(slot.GetDailyScore(), 7 + 20 + 20 - 3);
    slot.strangersHelped = 4;
    slot.numberOfInsaneWorkers = 1;
    slot.dungonesCleared = 2;
    slot.discoveredCities.resize(3);
    slot.numberOfTheives = 2;
    slot.workersDied = 5;
    // Comes to 50 + 250 + 7 + 20 - 3 - 2 - 100 = 222. Each stranger helped is worth 10, and each
    // of the 5 deaths costs 20.
    EXPECT_EQ(slot.GetFinalScore(), 10 * (2 + 4 - 1) + 50 * (2 + 3) + 7 + 5 * (1 + 3) - 3 - 2 - 20 * 5);
    At(slot.isBuilt, Building::HutByTheRiver) = true;
    At(slot.isBuilt, Building::HutByTheTemple) = true;
    EXPECT_EQ(slot.GetHutsBuilt(), 2);
}

}  // namespace
}  // namespace game
