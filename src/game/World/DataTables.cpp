/*
 * Turns the JSON tables of buildings, items and jobs into arrays with one record per enum member.
 * A Load function parses its file in LoadTable, which passes the document to ReadTable; the public
 * Read functions enter at ReadTable with a document that is already parsed. ReadTable gives the
 * JsonReader a function for the record type, and that function copies the fields of one record.
 * Failures are not returned: the caller gets a full table either way.
 */
#include "game/World/DataTables.h"

#include <array>
#include <optional>
#include <string>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

// The cost of a record: how many pairs decide affordability, then the three
// pairs "<resourceKey>1" with "quantity1" to "<resourceKey>3" with "quantity3".
template <typename Record>
void ReadCost(JsonReader& reader, Record& record, const std::string& resourceKey,
              const std::array<Resource Record::*, 3>& resources) {
    // Both record types name their quantity fields alike, so these pointers can be set here. The
    // resource fields differ in name, which is why the caller passes them in.
    const std::array<int Record::*, 3> quantities{&Record::quantity1, &Record::quantity2, &Record::quantity3};
    reader.Int("numberOfResourcesRequired", record.numberOfResourcesRequired);
    for (std::size_t i = 0; i < resources.size(); ++i) {
        // Indexes start at 0 and the keys at 1: for a building, i = 0 reads "buildingResource1"
        // and "quantity1". All three pairs are read, whatever numberOfResourcesRequired says.
        const std::string number = std::to_string(i + 1);
        reader.Enum((resourceKey + number).c_str(), record.*resources[i]);
        reader.Int(("quantity" + number).c_str(), record.*quantities[i], 0);
    }
}

// The keys must match the field names in the data file exactly; a new field needs a line here
// before its value reaches the game.
Buildings ReadBuilding(JsonReader& reader) {
    Buildings record;
    ReadCost(reader, record, "buildingResource",
             {&Buildings::buildingResource1, &Buildings::buildingResource2, &Buildings::buildingResource3});
    reader.Bool("isAnotherBuildingARequirement", record.isAnotherBuildingARequirement);
    reader.Enum("requiredBuilding", record.requiredBuilding);
    reader.Enum("buildingArea", record.buildingArea);
    reader.Int("numberOfCurrentWorkers", record.numberOfCurrentWorkers, 0);
    return record;
}

Items ReadItem(JsonReader& reader) {
    Items record;
    ReadCost(reader, record, "craftingResource",
             {&Items::craftingResource1, &Items::craftingResource2, &Items::craftingResource3});
    reader.Enum("requiredBuilding", record.requiredBuilding);
    reader.Float("craftBaseDuration", record.craftBaseDuration);
    reader.Enum("myType", record.myType);
    reader.Bool("hasSecondaryType", record.hasSecondaryType);
    reader.Enum("mySecondaryType", record.mySecondaryType);
    reader.Int("effectiveness", record.effectiveness, 0);
    reader.Enum("slotTaken", record.slotTaken);
    reader.String("iconSprite", record.iconSprite);
    return record;
}

// Each hand, carry and armor item is read even when its flag is false, so code that uses a record
// must test the flag before the item. requiresItem is different from those flags: it is read as an
// enum member, not as a boolean.
JobData ReadJob(JsonReader& reader) {
    JobData record;
    reader.Enum("upgradeFrom", record.upgradeFrom);
    reader.Enum("requiredBuilding", record.requiredBuilding);
    reader.Enum("defaultAction", record.defaultAction);
    reader.Enum("requiresItem", record.requiresItem);
    reader.Enum("requiredItem", record.requiredItem);
    reader.Enum("requiredResource", record.requiredResource);
    reader.Bool("hasRightHandItem", record.hasRightHandItem);
    reader.Enum("rightHandItem", record.rightHandItem);
    reader.Bool("hasLeftHandItem", record.hasLeftHandItem);
    reader.Enum("leftHandItem", record.leftHandItem);
    reader.Bool("hasCarryItem", record.hasCarryItem);
    reader.Enum("carryItem", record.carryItem);
    reader.Bool("hasArmorItem", record.hasArmorItem);
    reader.Enum("armorItem", record.armorItem);
    reader.Array("canWork", record.canWork);
    return record;
}

template <typename E, typename R>
PerMember<E, R> ReadTable(const nlohmann::json& document, const char* key, const std::string& place,
                          R (*readRecord)(JsonReader&)) {
    // The braces value-initialise every record, so the early return below hands back defined
    // values.
    PerMember<E, R> table{};
    // A document whose root is an array ends here too, just like one that lacks the key.
    if (!document.is_object() || !document.contains(key)) {
        engine::Log::Error(place, " has no table \"", key, "\"; every record keeps its default");
        return table;
    }
    JsonReader reader(document, place, JsonReader::Rules::Content);
    reader.PerMemberRecords<E, R>(key, table, readRecord);
    return table;
}

template <typename E, typename R>
PerMember<E, R> LoadTable(const char* path, const char* key, R (*readRecord)(JsonReader&)) {
    std::optional<nlohmann::json> document = engine::Assets::LoadJson(path);
    // A file that cannot be loaded gives the same default table as a missing key, so the result
    // alone does not show which of them happened.
    if (!document) return PerMember<E, R>{};
    return ReadTable<E, R>(*document, key, path, readRecord);
}

}  // namespace

// The place is only a label for messages; nothing is opened under that name.
PerMember<Building, Buildings> DataTables::ReadBuildings(const nlohmann::json& document, const std::string& place) {
    return ReadTable<Building, Buildings>(document, "buildings", place, ReadBuilding);
}

PerMember<Item, Items> DataTables::ReadItems(const nlohmann::json& document, const std::string& place) {
    return ReadTable<Item, Items>(document, "items", place, ReadItem);
}

PerMember<Job, JobData> DataTables::ReadJobs(const nlohmann::json& document, const std::string& place) {
    return ReadTable<Job, JobData>(document, "jobs", place, ReadJob);
}

PerMember<Building, Buildings> DataTables::LoadBuildings() {
    // The path is also used as the place, so messages about a record name the file it came from.
    return LoadTable<Building, Buildings>("data/buildings.json", "buildings", ReadBuilding);
}

PerMember<Item, Items> DataTables::LoadItems() { return LoadTable<Item, Items>("data/items.json", "items", ReadItem); }

PerMember<Job, JobData> DataTables::LoadJobs() { return LoadTable<Job, JobData>("data/jobs.json", "jobs", ReadJob); }

}  // namespace game
