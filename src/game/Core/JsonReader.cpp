/*
 * Moves values from one parsed JSON object into the caller's variables. The scalar and list
 * readers look their key up with Find, return at once if it is absent, and write the target only
 * after the value has passed its checks, so a refused value never leaves a half-written field.
 * Refused keys go through Fault, which counts and logs them; a nested object gets its own reader,
 * whose count is added to its parent's.
 */
#include "game/Core/JsonReader.h"

#include <utility>

#include "engine/Core/Log.h"

namespace game {
namespace {

const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

}  // namespace

// Keeps a reference, not a copy, so the JSON passed in must outlive the reader. Anything but an
// object is replaced by the shared empty one, which makes every later lookup miss quietly after
// this single fault.
JsonReader::JsonReader(const nlohmann::json& object, std::string place, Rules rules)
    : mObject(object.is_object() ? object : EmptyObject()), mPlace(std::move(place)), mRules(rules) {
    if (!object.is_object()) {
        ++mFaults;
        engine::Log::Warning(mPlace, " is not a JSON object; every value keeps its default");
    }
}

// A key holding null is still found, so null is a fault for scalars and objects, while IntList
// takes it as an empty list.
const nlohmann::json* JsonReader::Find(const char* key) const {
    auto found = mObject.find(key);
    return found == mObject.end() ? nullptr : &*found;
}

void JsonReader::Fault(const char* key, const std::string& what, bool wholeKey) {
    ++mFaults;
    // A key refused twice is listed once, though mFaults rises both times.
    if (wholeKey && std::find(mFaultedKeys.begin(), mFaultedKeys.end(), key) == mFaultedKeys.end()) mFaultedKeys.emplace_back(key);
    const char* fallback = mRules == Rules::Save ? "the new-slot value is kept" : "the default is kept";
    engine::Log::Warning(mPlace, ".", key, " ", what, "; ", fallback);
}

// Only logs: a resize raises neither mFaults nor the refused keys.
void JsonReader::WarnResized(const char* key, std::size_t had, std::size_t count) const {
    engine::Log::Warning("Don't resize the array size! ", mPlace, ".", key, " has ", had, " entries for ", count,
                         " members; it was put back to ", count);
}

void JsonReader::Int(const char* key, int& target, int minimum) {
    const char* expected = minimum == 0 ? "a whole number of at least 0" : "a whole number";
    if (const nlohmann::json* value = Find(key)) Assign(key, *value, target, expected, minimum);
}

void JsonReader::Int(const char* key, int& target, int minimum, int maximum) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    std::optional<int> read = Convert<int>(*value, minimum);
    // Convert has already applied the minimum, so only the upper bound is left: with 0 to 10, -1
    // gives no value and 11 fails here.
    if (!read || *read > maximum) {
        return Fault(key, "is not a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum));
    }
    target = *read;
}

void JsonReader::String(const char* key, std::string& target, std::size_t maximumBytes) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    // The limit counts bytes, so one accented letter in UTF-8 uses two. A value that is not a
    // string falls through to Assign, which reports it.
    if (value->is_string() && value->get_ref<const std::string&>().size() > maximumBytes) {
        return Fault(key, "is longer than " + std::to_string(maximumBytes) + " bytes");
    }
    Assign(key, *value, target, "a string");
}

void JsonReader::Float(const char* key, float& target) {
    if (const nlohmann::json* value = Find(key)) Assign(key, *value, target, "a finite number");
}

void JsonReader::Bool(const char* key, bool& target) {
    if (const nlohmann::json* value = Find(key)) Assign(key, *value, target, "true or false");
}

void JsonReader::String(const char* key, std::string& target) {
    if (const nlohmann::json* value = Find(key)) Assign(key, *value, target, "a string");
}

void JsonReader::Object(const char* key, const std::function<void(JsonReader&)>& readObject) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_object()) return Fault(key, "is not an object");
    JsonReader nested(*value, mPlace + "." + key, mRules);
    readObject(nested);
    mFaults += nested.faults();
}

void JsonReader::IntList(const char* key, std::vector<int>& target, int minimum) {
    IntList(key, target, minimum, INT_MAX, SIZE_MAX);
}

void JsonReader::IntList(const char* key, std::vector<int>& target, int minimum, int maximum, std::size_t maximumCount) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    if (value->is_null()) return target.clear();  // an absent list
    if (!value->is_array()) return Fault(key, "is not an array");
    if (value->size() > maximumCount) return Fault(key, "has more than " + std::to_string(maximumCount) + " entries");
    // Collected aside so that one bad entry refuses the whole list under both rule sets, unlike
    // Array, which keeps good entries in content.
    std::vector<int> read;
    read.reserve(value->size());
    for (const nlohmann::json& entry : *value) {
        std::optional<int> number = Convert<int>(entry, minimum);
        if (!number || *number > maximum) return Fault(key, "holds an entry that is not a whole number in range");
        read.push_back(*number);
    }
    target = std::move(read);
}

}  // namespace game
