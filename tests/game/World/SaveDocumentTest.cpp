/*
 * Pins down the JSON text of a save slot: which keys SaveDocument writes and in what order, what
 * Parse reads back, which faults it repairs and which texts it refuses. SaveData::NewSlot is the
 * yardstick, because a missing or wrong value takes the new slot's value for its key. Diagnostics
 * empties the log as it reads it, so a test can count the lines each step caused. The last test
 * leaves SaveDocument aside and drives JsonReader directly, under its save rules and its content
 * rules.
 */
#include "game/World/SaveDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Core/GameArea.h"
#include "game/Core/JsonReader.h"
#include "game/Core/SpatialIndices.h"

namespace game {
namespace {

class SaveDocumentTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, while the log is shared by the whole
    // process. Lines left by an earlier test must be drained here or they would spoil the counts
    // below; the destructor puts the level at Info for the tests that follow.
    SaveDocumentTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        engine::Log::Drain();
    }
    ~SaveDocumentTest() override { engine::Log::SetStderrLevel(engine::LogLevel::Info); }

    static std::vector<std::string> Diagnostics() { return engine::Log::Drain(); }
};

// The ordered JSON type keeps keys as they were inserted. The plain nlohmann::json would sort
// them, and a check of the written order would mean nothing.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

WorkerData SampleWorker(std::string name, float x) {
    WorkerData worker;
    worker.mName = std::move(name);
    worker.mJob = Job::Alchemist;
    worker.mHunger = Hunger::Starving;
    worker.mEnergy = Energy::Tired;
    worker.mTrait = Traits::Wise;
    worker.xPos = x;
    worker.yPos = -0.3f;
    At(worker.hasSlotItems, ItemSlot::CarryItem) = true;
    At(worker.slotItems, ItemSlot::CarryItem) = Item::LeatherBag;
    worker.mHatIndex = 2;
    worker.mBodyIndex = 1;
    worker.mShoulderIndex = 3;
    return worker;
}

TEST_F(SaveDocumentTest, ANewSlotIsWrittenWithEveryKeyInOrderAndTheNewSlotValues) {
    const nlohmann::ordered_json document = SaveDocument::ToJson(SaveData::NewSlot(false, "2024/01/02 03:04:05"));
    const std::vector<std::string> expected = {
        "gameDays", "isHardCore", "lastPlayed", "isBuilt", "resourceQuantity", "hasResourceBeenDiscovered",
        "itemQuantity", "hasItemBeenDiscovered", "taskButtonAvailable", "isUIOptionUnlocked",
        "dayExplorerReturnsList", "workerSaveData", "dungeonWarriorData", "dungeonAlchemistData", "capturedAreas",
        "discoveredCities", "titanSwordUpgradeLevel", "titanArmorUpgradeLevel", "workersDied", "numberOfTheives",
        "strangersHelped", "numberOfInsaneWorkers", "wolvesKilled", "chupacabraKilled", "tribalsKilled",
        "spidersKilled", "dungonesCleared"};
    // Comparing whole lists catches a missing, an added and a moved key alike. The spellings
    // belong to the stored form: once a key is renamed, text saved under the old one is passed
    // over as unknown.
    EXPECT_EQ(Keys(document), expected);

    // Compares JSON values, so a 1 in place of true fails as well; the length is tested first so
    // that the loop stays inside the array.
    auto onlyTrueAt = [](const nlohmann::ordered_json& flags, std::size_t length, std::size_t index) {
        if (!flags.is_array() || flags.size() != length) return false;
        for (std::size_t i = 0; i < length; ++i) {
            if (flags[i] != (i == index)) return false;
        }
        return true;
    };
    EXPECT_TRUE(onlyTrueAt(document["isBuilt"], 18, 16));
    EXPECT_TRUE(onlyTrueAt(document["taskButtonAvailable"], 13, 0));
    EXPECT_TRUE(onlyTrueAt(document["isUIOptionUnlocked"], 5, 0));
    EXPECT_TRUE(onlyTrueAt(document["capturedAreas"], 4, 0));
    EXPECT_EQ(document["resourceQuantity"], nlohmann::ordered_json(std::vector<int>(12, 0)));
    EXPECT_EQ(document["hasItemBeenDiscovered"], nlohmann::ordered_json(std::vector<bool>(14, false)));
    for (const char* list : {"dayExplorerReturnsList", "workerSaveData", "dungeonWarriorData",
                             "dungeonAlchemistData", "discoveredCities"}) {
        EXPECT_EQ(document[list], nlohmann::ordered_json::array()) << list;
    }
    EXPECT_EQ(document["gameDays"], 0);
    EXPECT_EQ(document["isHardCore"], false);
    EXPECT_EQ(document["lastPlayed"], "2024/01/02 03:04:05");
}

TEST_F(SaveDocumentTest, AFullSlotReadsBackEqualWithEnumsAsIntegersAndExactFloats) {
    SaveData slot = SaveData::NewSlot(true, "2030/12/31 23:59:59");
    slot.gameDays = 41;
    At(slot.resourceQuantity, Resource::SunStone) = 17;
    At(slot.hasItemBeenDiscovered, Item::FlamingSword) = true;
    slot.dayExplorerReturnsList = {7, 9};
    // Floats whose shortest decimal text is long: they must come back bit for bit.
    const float awkward[] = {0.1f, -33.3333f, 1.0e-7f, 16777217.0f, std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::denorm_min()};
    for (std::size_t i = 0; i < std::size(awkward); ++i) {
        slot.workerSaveData.push_back(SampleWorker("Zili" + std::to_string(i), awkward[i]));
    }
    slot.dungeonAlchemistData.push_back(slot.workerSaveData.front());
    slot.discoveredCities.push_back({"Azopore", Resource::AncientText, 1, Resource::Gems, 12});
    slot.spidersKilled = 3;
    slot.dungonesCleared = 2;

    const nlohmann::ordered_json document = SaveDocument::ToJson(slot);
    // Plain numbers stand here instead of casts from the enums, so reordering an enum fails the
    // test rather than giving stored saves another meaning: Alchemist is 14, LeatherBag is 2 in
    // the third slot, Gems is 6.
    EXPECT_EQ(document["workerSaveData"][0]["mJob"], 14);
    EXPECT_EQ(document["workerSaveData"][0]["slotItems"], nlohmann::ordered_json({0, 0, 2, 0}));
    EXPECT_EQ(document["discoveredCities"][0]["sell"], 6);

    const std::optional<SaveData> back = SaveDocument::Parse(SaveDocument::Serialize(slot), "SaveSlot1");
    ASSERT_TRUE(back.has_value());
    // A field that still has its new-slot value would compare equal even if it were not written,
    // because a missing key falls back silently. A field added to SaveData needs a different value
    // above to be tested.
    EXPECT_EQ(*back, slot);
    EXPECT_TRUE(Diagnostics().empty());
}

TEST_F(SaveDocumentTest, MissingKeysAndAbsentListsKeepTheNewSlotValuesSilently) {
    const std::optional<SaveData> read =
        SaveDocument::Parse(R"({"gameDays":5,"dungeonWarriorData":null,"futureKey":[1,2,3]})", "SaveSlot2");
    ASSERT_TRUE(read.has_value());
    SaveData expected = SaveData::NewSlot(false, "");
    expected.gameDays = 5;
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(SaveDocument::ToJson(*read)["dungeonWarriorData"], nlohmann::ordered_json::array());
    EXPECT_TRUE(Diagnostics().empty());
}

// A value of the wrong type, length or range falls back to the new-slot value
// of its key, is reported naming the slot and the key, and spoils nothing else.
TEST_F(SaveDocumentTest, AWrongValueFallsBackToTheNewSlotValueOfItsKeyWithADiagnostic) {
    struct Case {
        const char* key;
        const char* badValue;
    };
    // Some values fail for one reason alone. 4294967296 is 2 to the power 32 and would shrink to 0
    // in a 32-bit integer; the isBuilt row of 1s and 0s holds numbers where booleans belong; the
    // itemQuantity row holds valid zeros, but too many. dayExplorerReturnsList falls back as a
    // whole: [3,"x"] loses its good 3 too, and a list that is too long becomes empty instead of
    // being cut.
    const Case cases[] = {
        {"gameDays", R"("3")"},
        {"gameDays", "-1"},
        {"gameDays", "2.5"},
        {"gameDays", "4294967296"},
        {"isHardCore", R"("yes")"},
        {"lastPlayed", "5"},
        {"isBuilt", "[true,false]"},
        {"isBuilt", "[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0]"},
        {"resourceQuantity", "[-1,0,0,0,0,0,0,0,0,0,0,0]"},
        {"itemQuantity", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
        {"capturedAreas", R"({"Shelter":true})"},
        {"dayExplorerReturnsList", R"([3,"x"])"},
        {"workerSaveData", R"("nobody")"},
        {"discoveredCities", "7"},
        {"titanArmorUpgradeLevel", "true"},
        // Beyond what a game can reach: refused before any sum can overflow.
        {"gameDays", "2147483647"},
        {"dungonesCleared", "2147483647"},
        {"lastPlayed", "\"2024/01/02 03:04:05 and then a very long tail that no clock ever wrote\""},
        {"dayExplorerReturnsList", "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.badValue);
        // wolvesKilled gives each case one good value, without which Parse would refuse the text.
        // When the bad key is gameDays, the object holds that key twice and the parser keeps the
        // last one, so the 3 is replaced by the bad value and the expected result is 0.
        const std::string text =
            std::string(R"({"gameDays":3,"wolvesKilled":4,")") + c.key + "\":" + c.badValue + "}";
        const std::optional<SaveData> read = SaveDocument::Parse(text, "SaveSlot3");
        ASSERT_TRUE(read.has_value());
        SaveData expected = SaveData::NewSlot(false, "");
        expected.gameDays = std::string(c.key) == "gameDays" ? 0 : 3;
        expected.wolvesKilled = 4;
        EXPECT_EQ(*read, expected);
        const std::vector<std::string> lines = Diagnostics();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string("SaveSlot3.") + c.key), std::string::npos) << lines[0];
    }
}

TEST_F(SaveDocumentTest, AWrongFieldOfASavedWorkerFallsBackAloneAndOtherEntriesAreKept) {
    const std::string text = R"({"workerSaveData":[
        {"mName":"Faon","mJob":99,"mHunger":1,"xPos":2.5,"slotItems":[0,1,2,14]},
        "not a worker",
        {"mName":"Suli","mJob":2}]})";
    const std::optional<SaveData> read = SaveDocument::Parse(text, "SaveSlot1");
    ASSERT_TRUE(read.has_value());
    // The string entry is dropped, not replaced by a default worker, so Suli moves from position 2
    // to 1.
    ASSERT_EQ(read->workerSaveData.size(), 2u);
    const WorkerData& first = read->workerSaveData[0];
    EXPECT_EQ(first.mName, "Faon");
    EXPECT_EQ(first.mJob, Job::Wanderer);  // 99 is no job
    EXPECT_EQ(first.mHunger, Hunger::LittleHungry);
    EXPECT_EQ(first.xPos, 2.5f);
    EXPECT_EQ(first.slotItems, WorkerData{}.slotItems);  // 14 is no item
    EXPECT_EQ(read->workerSaveData[1].mJob, Job::Farmer);
    // One line each for job 99, for item 14 and for the entry that is a string; fields left out of
    // the two workers are not reported.
    EXPECT_EQ(Diagnostics().size(), 3u);
}

TEST_F(SaveDocumentTest, TextThatIsNotADocumentIsNoSlotAtAll) {
    // Well-formed JSON is refused too unless it is an object. The empty result lets a caller tell
    // damage from a new slot.
    for (const char* text : {"{not json", "", "[1,2]", "42", R"("text")", R"({"gameDays":)", "null"}) {
        EXPECT_FALSE(SaveDocument::Parse(text, "SaveSlot1").has_value()) << text;
    }
}

// More saved villagers than every hut together could house were not saved by
// the game: the first ones are read, the rest left out, said once.
TEST_F(SaveDocumentTest, AListLongerThanTheGameCanMakeIsCutToItsLimit) {
    nlohmann::json workers = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) workers.push_back({{"mName", "W" + std::to_string(i)}});
    const std::optional<SaveData> read =
        SaveDocument::Parse(nlohmann::json{{"gameDays", 2}, {"workerSaveData", workers}}.dump(), "SaveSlot1");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->workerSaveData.size(), SaveLimits::kWorkers);
    // The names carry their positions: W39 as the last one shows that the first 40 were kept and
    // that the limit is 40. The other 960 share one diagnostic.
    EXPECT_EQ(read->workerSaveData.back().mName, "W39");
    EXPECT_EQ(read->gameDays, 2);
    EXPECT_EQ(Diagnostics().size(), 1u);
}

// An object of which nothing could be read is no game: loaded as a new day 1
// it would be written over the stored text at the first dawn.
TEST_F(SaveDocumentTest, AnObjectWithoutOneReadableValueIsNoSlot) {
    // Four ways to hold nothing: no keys, nulls alone, wrong values alone, unknown keys alone. A
    // null does not count as a value read, just like a missing key.
    for (const char* text : {"{}", R"({"gameDays":null,"workerSaveData":null})", R"({"gameDays":"x","isHardCore":7})",
                             R"({"someOtherGame":{"level":3}})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SaveDocument::Parse(text, "SaveSlot2").has_value());
    }
    EXPECT_TRUE(SaveDocument::Parse(R"({"gameDays":"x","isHardCore":true})", "SaveSlot2").has_value())
        << "one good value makes it a game with faults";
}

TEST_F(SaveDocumentTest, SpatialIndexMinusOneSurvivesWritingAndReading) {
    // An area table holding Left keeps -1 through the text form, in both the
    // stored (integer) and the authored (name) forms.
    const nlohmann::json stored = nlohmann::json::parse(nlohmann::json(static_cast<int>(SpatialIndices::Left)).dump());
    EXPECT_EQ(stored.dump(), "-1");
    JsonReader save(nlohmann::json::object(), "areas", JsonReader::Rules::Save);
    EXPECT_EQ(save.Convert<SpatialIndices>(stored), SpatialIndices::Left);
    EXPECT_FALSE(save.Convert<SpatialIndices>(nlohmann::json(-2)).has_value());

    const nlohmann::json authored = nlohmann::json::parse(R"({"sides":["Center","Right","Left","FarRight"]})");
    // The names fill the table in GameArea order, so Left in third place lands on River.
    PerMember<GameArea, SpatialIndices> sides{};
    JsonReader content(authored, "world", JsonReader::Rules::Content);
    content.Array("sides", sides);
    EXPECT_EQ(static_cast<int>(At(sides, GameArea::River)), -1);
    EXPECT_EQ(content.faults(), 0);
}

}  // namespace
}  // namespace game
