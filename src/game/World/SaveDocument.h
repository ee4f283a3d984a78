#pragma once
// The stored form of a save slot: one JSON object whose keys are the fields of
// SaveData in their order, enumerations as their integer values, per-member
// arrays with exactly the member count, lists as arrays, nested records as
// objects with their own field names in order. Floats are written with as many
// digits as it takes to read back the very same value.
//
// Reading checks every value where it enters (see JsonReader): a missing key
// or a value of the wrong type, length or range leaves the new-slot value and
// is reported, naming the slot. Text that is not a JSON object is not a
// document at all: Parse answers nothing and the caller marks the slot damaged.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/World/SaveData.h"

namespace game {

class SaveDocument {
public:
    static nlohmann::ordered_json ToJson(const SaveData& slot);
    static std::string Serialize(const SaveData& slot);

    // A document read into a new-slot record; place names the slot in diagnostics.
    static SaveData FromJson(const nlohmann::json& document, const std::string& place);
    // Nothing when text is not a JSON object.
    static std::optional<SaveData> Parse(std::string_view text, const std::string& place);

    static nlohmann::ordered_json WorkerToJson(const WorkerData& worker);
    static nlohmann::ordered_json CityToJson(const CityData& city);
};

}  // namespace game
