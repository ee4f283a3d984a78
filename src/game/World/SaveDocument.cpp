#include "game/World/SaveDocument.h"

#include <functional>

#include "engine/Core/Log.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Stores a member by its number, not its name: Traits::Brave is written as 2. Renaming a member
// therefore leaves old saves readable, while renumbering one changes their meaning.
template <typename E>
Json Value(E member) {
    return static_cast<std::int32_t>(member);
}

// Elements are written in index order without their member names, so the position in the JSON
// array is what ties a value to its member. The branch is chosen at compile time: enumeration
// elements go through Value(), while flags and numbers are pushed as they are.
template <typename T, std::size_t N>
Json ArrayJson(const std::array<T, N>& values) {
    Json array = Json::array();
    for (const T& value : values) {
        if constexpr (std::is_enum_v<T>) {
            array.push_back(Value(value));
        } else {
            array.push_back(value);
        }
    }
    return array;
}

// Takes a plain function pointer, so one loop serves workers and cities alike.
template <typename R>
Json ListJson(const std::vector<R>& records, Json (*toJson)(const R&)) {
    // Starting from an explicit array makes an empty list come out as []. A default-made Json
    // would stay null when the loop adds nothing.
    Json array = Json::array();
    for (const R& record : records) array.push_back(toJson(record));
    return array;
}

using L = SaveLimits;

WorkerData ReadWorker(JsonReader& reader) {
    WorkerData worker;
    reader.String("mName", worker.mName, L::kText);
    reader.Enum("mJob", worker.mJob);
    reader.Enum("mHunger", worker.mHunger);
    reader.Enum("mEnergy", worker.mEnergy);
    reader.Enum("mTrait", worker.mTrait);
    reader.Float("xPos", worker.xPos);
    reader.Float("yPos", worker.yPos);
    reader.Array("hasSlotItems", worker.hasSlotItems);
    reader.Array("slotItems", worker.slotItems);
    reader.Int("mHatIndex", worker.mHatIndex, 0);
    reader.Int("mBodyIndex", worker.mBodyIndex, 0);
    reader.Int("mShoulderIndex", worker.mShoulderIndex, 0);
    return worker;
}

CityData ReadCity(JsonReader& reader) {
    CityData city;
    reader.String("cityName", city.cityName, L::kText);
    reader.Enum("buy", city.buy);
    reader.Int("buyQuantity", city.buyQuantity, 0, L::kAmount);
    reader.Enum("sell", city.sell);
    reader.Int("sellQuantity", city.sellQuantity, 0, L::kAmount);
    return city;
}

// Stocks past any reachable amount are cut to it, reported.
template <std::size_t N>
void CapAmounts(JsonReader& reader, const char* key, std::array<int, N>& amounts) {
    for (int& amount : amounts) {
        if (amount > L::kAmount) {
            engine::Log::Warning(reader.place(), ".", key, " holds ", amount, "; cut to ", L::kAmount);
            amount = L::kAmount;
        }
    }
}

}  // namespace

// Used for the village list and for both dungeon lists, so the three share one record format. Both
// slot arrays are written in full, even for empty slots, because hasSlotItems alone tells which
// entries of slotItems count.
Json SaveDocument::WorkerToJson(const WorkerData& worker) {
    Json object = Json::object();
    object["mName"] = worker.mName;
    object["mJob"] = Value(worker.mJob);
    object["mHunger"] = Value(worker.mHunger);
    object["mEnergy"] = Value(worker.mEnergy);
    object["mTrait"] = Value(worker.mTrait);
    // Widened to double, a float prints as the shortest text that reads back to it.
    object["xPos"] = static_cast<double>(worker.xPos);
    object["yPos"] = static_cast<double>(worker.yPos);
    object["hasSlotItems"] = ArrayJson(worker.hasSlotItems);
    object["slotItems"] = ArrayJson(worker.slotItems);
    object["mHatIndex"] = worker.mHatIndex;
    object["mBodyIndex"] = worker.mBodyIndex;
    object["mShoulderIndex"] = worker.mShoulderIndex;
    return object;
}

Json SaveDocument::CityToJson(const CityData& city) {
    Json object = Json::object();
    object["cityName"] = city.cityName;
    object["buy"] = Value(city.buy);
    object["buyQuantity"] = city.buyQuantity;
    object["sell"] = Value(city.sell);
    object["sellQuantity"] = city.sellQuantity;
    return object;
}

Json SaveDocument::ToJson(const SaveData& slot) {
    // An ordered_json object keeps its keys in the order they are first assigned, so the order of
    // the statements below is the order in the stored text. Plain nlohmann::json would sort them
    // by name.
    Json document = Json::object();
    document["gameDays"] = slot.gameDays;
    document["isHardCore"] = slot.isHardCore;
    document["lastPlayed"] = slot.lastPlayed;
    document["isBuilt"] = ArrayJson(slot.isBuilt);
    document["resourceQuantity"] = ArrayJson(slot.resourceQuantity);
    document["hasResourceBeenDiscovered"] = ArrayJson(slot.hasResourceBeenDiscovered);
    document["itemQuantity"] = ArrayJson(slot.itemQuantity);
    document["hasItemBeenDiscovered"] = ArrayJson(slot.hasItemBeenDiscovered);
    document["taskButtonAvailable"] = ArrayJson(slot.taskButtonAvailable);
    document["isUIOptionUnlocked"] = ArrayJson(slot.isUIOptionUnlocked);
    // These are plain integers, so the library converts the whole vector at once and no function
    // per element is needed. An empty list becomes [].
    document["dayExplorerReturnsList"] = Json(slot.dayExplorerReturnsList);
    document["workerSaveData"] = ListJson(slot.workerSaveData, &WorkerToJson);
    document["dungeonWarriorData"] = ListJson(slot.dungeonWarriorData, &WorkerToJson);
    document["dungeonAlchemistData"] = ListJson(slot.dungeonAlchemistData, &WorkerToJson);
    document["capturedAreas"] = ArrayJson(slot.capturedAreas);
    document["discoveredCities"] = ListJson(slot.discoveredCities, &CityToJson);
    document["titanSwordUpgradeLevel"] = slot.titanSwordUpgradeLevel;
    document["titanArmorUpgradeLevel"] = slot.titanArmorUpgradeLevel;
    document["workersDied"] = slot.workersDied;
    document["numberOfTheives"] = slot.numberOfTheives;
    document["strangersHelped"] = slot.strangersHelped;
    document["numberOfInsaneWorkers"] = slot.numberOfInsaneWorkers;
    document["wolvesKilled"] = slot.wolvesKilled;
    document["chupacabraKilled"] = slot.chupacabraKilled;
    document["tribalsKilled"] = slot.tribalsKilled;
    document["spidersKilled"] = slot.spidersKilled;
    document["dungonesCleared"] = slot.dungonesCleared;
    return document;
}

// Without an indent argument dump() writes everything on one line. It throws when a string is not
// valid UTF-8, so worker and city names must be UTF-8 by the time they get here. A float that is
// not finite is written as null.
std::string SaveDocument::Serialize(const SaveData& slot) { return ToJson(slot).dump(); }

SaveData SaveDocument::FromJson(const nlohmann::json& document, const std::string& place) {
    JsonReader reader(document, place, JsonReader::Rules::Save);
    return Read(reader);
}

SaveData SaveDocument::Read(JsonReader& reader) {
    // Missing keys and rejected values keep what a new slot holds.
    SaveData slot = SaveData::NewSlot(false, "");
    reader.Int("gameDays", slot.gameDays, 0, L::kDays);
    reader.Bool("isHardCore", slot.isHardCore);
    reader.String("lastPlayed", slot.lastPlayed, L::kText);
    reader.Array("isBuilt", slot.isBuilt);
    reader.Array("resourceQuantity", slot.resourceQuantity, 0);
    CapAmounts(reader, "resourceQuantity", slot.resourceQuantity);
    reader.Array("hasResourceBeenDiscovered", slot.hasResourceBeenDiscovered);
    reader.Array("itemQuantity", slot.itemQuantity, 0);
    CapAmounts(reader, "itemQuantity", slot.itemQuantity);
    reader.Array("hasItemBeenDiscovered", slot.hasItemBeenDiscovered);
    reader.Array("taskButtonAvailable", slot.taskButtonAvailable);
    reader.Array("isUIOptionUnlocked", slot.isUIOptionUnlocked);
    reader.IntList("dayExplorerReturnsList", slot.dayExplorerReturnsList, 0, L::kDays, L::kExplorerReturns);
    const std::function<WorkerData(JsonReader&)> worker = ReadWorker;
    reader.RecordList("workerSaveData", slot.workerSaveData, worker, L::kWorkers);
    reader.RecordList("dungeonWarriorData", slot.dungeonWarriorData, worker, L::kWorkers);
    reader.RecordList("dungeonAlchemistData", slot.dungeonAlchemistData, worker, L::kWorkers);
    reader.Array("capturedAreas", slot.capturedAreas);
    reader.RecordList("discoveredCities", slot.discoveredCities, std::function<CityData(JsonReader&)>(ReadCity), L::kCities);
    reader.Int("titanSwordUpgradeLevel", slot.titanSwordUpgradeLevel, 0);
    reader.Int("titanArmorUpgradeLevel", slot.titanArmorUpgradeLevel, 0);
    reader.Int("workersDied", slot.workersDied, 0, L::kCount);
    reader.Int("numberOfTheives", slot.numberOfTheives, 0, L::kCount);
    reader.Int("strangersHelped", slot.strangersHelped, 0, L::kCount);
    reader.Int("numberOfInsaneWorkers", slot.numberOfInsaneWorkers, 0, L::kCount);
    reader.Int("wolvesKilled", slot.wolvesKilled, 0, L::kCount);
    reader.Int("chupacabraKilled", slot.chupacabraKilled, 0, L::kCount);
    reader.Int("tribalsKilled", slot.tribalsKilled, 0, L::kCount);
    reader.Int("spidersKilled", slot.spidersKilled, 0, L::kCount);
    reader.Int("dungonesCleared", slot.dungonesCleared, 0, L::kCount);
    return slot;
}

std::optional<SaveData> SaveDocument::Parse(std::string_view text, const std::string& place) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    static const Json kEveryKey = ToJson(SaveData::NewSlot(false, ""));
    std::size_t present = 0;
    for (const auto& [key, value] : kEveryKey.items()) {
        if (document.contains(key) && !document[key].is_null()) ++present;
    }
    JsonReader reader(document, place, JsonReader::Rules::Save);
    SaveData slot = Read(reader);
    if (present == 0 || reader.faultedKeys() >= present) {
        engine::Log::Error(place, " holds no value of a save document that could be read");
        return std::nullopt;
    }
    return slot;
}

}  // namespace game
