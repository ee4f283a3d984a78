#include "game/World/DataTables.h"

#include <optional>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

Buildings ReadBuilding(JsonReader& reader) {
    Buildings record;
    reader.Int("numberOfResourcesRequired", record.numberOfResourcesRequired);
    reader.Enum("buildingResource1", record.buildingResource1);
    reader.Int("quantity1", record.quantity1, 0);
    reader.Enum("buildingResource2", record.buildingResource2);
    reader.Int("quantity2", record.quantity2, 0);
    reader.Enum("buildingResource3", record.buildingResource3);
    reader.Int("quantity3", record.quantity3, 0);
    reader.Bool("isAnotherBuildingARequirement", record.isAnotherBuildingARequirement);
    reader.Enum("requiredBuilding", record.requiredBuilding);
    reader.Enum("buildingArea", record.buildingArea);
    reader.Int("numberOfCurrentWorkers", record.numberOfCurrentWorkers, 0);
    return record;
}

Items ReadItem(JsonReader& reader) {
    Items record;
    reader.Int("numberOfResourcesRequired", record.numberOfResourcesRequired);
    reader.Enum("craftingResource1", record.craftingResource1);
    reader.Int("quantity1", record.quantity1, 0);
    reader.Enum("craftingResource2", record.craftingResource2);
    reader.Int("quantity2", record.quantity2, 0);
    reader.Enum("craftingResource3", record.craftingResource3);
    reader.Int("quantity3", record.quantity3, 0);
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
    PerMember<E, R> table{};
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
    if (!document) return PerMember<E, R>{};
    return ReadTable<E, R>(*document, key, path, readRecord);
}

}  // namespace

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
    return LoadTable<Building, Buildings>("data/buildings.json", "buildings", ReadBuilding);
}

PerMember<Item, Items> DataTables::LoadItems() { return LoadTable<Item, Items>("data/items.json", "items", ReadItem); }

PerMember<Job, JobData> DataTables::LoadJobs() { return LoadTable<Job, JobData>("data/jobs.json", "jobs", ReadJob); }

}  // namespace game
