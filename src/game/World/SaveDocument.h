#pragma once
// The stored form of a save slot: one JSON object whose keys are the fields of
// SaveData in their order, enumerations as their integer values, per-member
// arrays with exactly the member count, lists as arrays, nested records as
// objects with their own field names in order. Floats are written with as many
// digits as it takes to read back the very same value.
//
// Reading checks every value where it enters (see JsonReader): a missing key
// or a value of the wrong type, length or range leaves the new-slot value and
// is reported, naming the slot. Text that is not a JSON object, or an object
// of which not a single key could be read (`{}`, every value null), is not a
// document at all: Parse answers nothing and the caller marks the slot damaged,
// so that the next autosave cannot write a new game over what was there.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/World/SaveData.h"

namespace game {

class JsonReader;

// The largest values a real game can reach, with room to spare. A saved
// value beyond them was not written by the game (a hand edit, a damaged
// file): it is refused and the field keeps its new-slot value, so that no sum
// or count in the game can overflow and no list can freeze the village.
struct SaveLimits {
    static constexpr int kDays = 100000;               // about 140 years of play, a day every two minutes
    static constexpr int kCount = 10000000;             // counters: monsters slain, villagers lost ...
    static constexpr int kAmount = 1000000000;          // a resource or item in stock
    static constexpr std::size_t kWorkers = 40;         // the most the huts can house (10 + 10 a hut)
    static constexpr std::size_t kCities = 64;
    static constexpr std::size_t kExplorerReturns = 40;  // one day per explorer at sea
    static constexpr std::size_t kText = 64;            // a name or the last-played stamp, in bytes
};

class SaveDocument {
public:
    static nlohmann::ordered_json ToJson(const SaveData& slot);
    static std::string Serialize(const SaveData& slot);

    // A document read into a new-slot record; place names the slot in diagnostics.
    static SaveData FromJson(const nlohmann::json& document, const std::string& place);
    // Nothing when text is not a JSON object.
    static std::optional<SaveData> Parse(std::string_view text, const std::string& place);

    static nlohmann::ordered_json WorkerToJson(const WorkerData& worker);
    // Reads every key of the document the reader stands on.
    static SaveData Read(JsonReader& reader);
    static nlohmann::ordered_json CityToJson(const CityData& city);
};

}  // namespace game
