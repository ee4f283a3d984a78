#pragma once
// Reads the fields of one JSON object into a record, checking every value
// where it enters the game. Two sets of rules:
//
//   Save documents: enumerations are their stored integers; a value of the
//   wrong type, length or range leaves the field at the new-record value.
//   Authored content: enumerations are member names; an array of the wrong
//   length is put back to the member count with the warning "Don't resize the
//   array size!", keeping the entries that are there.
//
// A missing key leaves the field as it is, without a diagnostic (older files
// lack newer keys); unknown keys are ignored. Every fault is one diagnostic
// line naming the place ("SaveSlot2.isBuilt: ...") and is counted.

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Core/EnumNames.h"

namespace game {

class JsonReader {
public:
    enum class Rules { Save, Content };

    JsonReader(const nlohmann::json& object, std::string place, Rules rules);

    const std::string& place() const { return mPlace; }
    Rules rules() const { return mRules; }
    int faults() const { return mFaults; }
    // The keys of this object (not of nested ones) that were refused.
    std::size_t faultedKeys() const { return mFaultedKeys.size(); }

    void Int(const char* key, int& target, int minimum = INT_MIN);
    // A whole number within [minimum, maximum]; outside, the field keeps its value.
    void Int(const char* key, int& target, int minimum, int maximum);
    void Float(const char* key, float& target);
    void Bool(const char* key, bool& target);
    void String(const char* key, std::string& target);
    // A string of at most maximumBytes; a longer one is refused whole.
    void String(const char* key, std::string& target, std::size_t maximumBytes);

    template <typename E>
    void Enum(const char* key, E& target) {
        if (const nlohmann::json* value = Find(key)) Assign(key, *value, target, "a member of its enumeration");
    }

    // A per-member array (bool, int or enumeration elements).
    template <typename T, std::size_t N>
    void Array(const char* key, std::array<T, N>& target, int minimum = INT_MIN) {
        const nlohmann::json* value = Find(key);
        if (value == nullptr) return;
        if (!value->is_array()) return Fault(key, "is not an array");
        if (value->size() != N && mRules == Rules::Save) {
            return Fault(key, "has " + std::to_string(value->size()) + " entries instead of " + std::to_string(N));
        }
        if (value->size() != N) WarnResized(key, value->size(), N);
        std::array<T, N> read = target;
        bool complete = true;
        for (std::size_t i = 0; i < N && i < value->size(); ++i) {
            std::optional<T> element = Convert<T>((*value)[i], minimum);
            if (element) {
                read[i] = *element;
            } else {
                complete = false;
            }
        }
        if (!complete) Fault(key, "holds an entry of the wrong type or range");
        // Saves take a key whole or not at all; content keeps the good entries.
        if (complete || mRules == Rules::Content) target = read;
    }

    void IntList(const char* key, std::vector<int>& target, int minimum = INT_MIN);
    // The same, with every entry at most maximum and at most maximumCount entries.
    void IntList(const char* key, std::vector<int>& target, int minimum, int maximum, std::size_t maximumCount);

    // A list of nested records, each read by readRecord with its own reader.
    // Entries that are not objects are dropped with a diagnostic.
    // At most maximumCount entries are read; the rest are left out, reported.
    template <typename R>
    void RecordList(const char* key, std::vector<R>& target, const std::function<R(JsonReader&)>& readRecord,
                    std::size_t maximumCount = SIZE_MAX) {
        const nlohmann::json* value = Find(key);
        if (value == nullptr) return;
        if (value->is_null()) return target.clear();  // an absent list
        if (!value->is_array()) return Fault(key, "is not an array");
        if (value->size() > maximumCount) {
            Fault(key, "has " + std::to_string(value->size()) + " entries; only the first " +
                           std::to_string(maximumCount) + " are read", /*wholeKey=*/false);
        }
        const std::size_t count = std::min(value->size(), maximumCount);
        std::vector<R> read;
        read.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const nlohmann::json& entry = (*value)[i];
            if (!entry.is_object()) {
                Fault(key, "entry " + std::to_string(i) + " is not an object; it is left out", /*wholeKey=*/false);
                continue;
            }
            JsonReader nested(entry, mPlace + "." + key + "[" + std::to_string(i) + "]", mRules);
            read.push_back(readRecord(nested));
            mFaults += nested.faults();
        }
        target = std::move(read);
    }

    // A per-member table of records (one object per member, in member order),
    // each read by readRecord. A record may name its member ("name"); a
    // misplaced one is reported. A table of the wrong length is a fault in a
    // save and is put back to the member count in content.
    template <typename E, typename R>
    void PerMemberRecords(const char* key, PerMember<E, R>& table, const std::function<R(JsonReader&)>& readRecord) {
        const nlohmann::json* value = Find(key);
        if (value == nullptr) return;
        if (!value->is_array()) return Fault(key, "is not an array");
        if (value->size() != EnumCount<E>) {
            if (mRules == Rules::Save) return Fault(key, "has " + std::to_string(value->size()) + " records");
            WarnResized(key, value->size(), EnumCount<E>);
        }
        for (std::size_t i = 0; i < EnumCount<E> && i < value->size(); ++i) {
            const std::string_view member = EnumTraits<E>::kNames[i];
            const nlohmann::json& record = (*value)[i];
            if (record.is_object() && record.contains("name") && record["name"] != member) {
                ++mFaults;
                engine::Log::Warning(mPlace, ".", key, "[", i, "] is named ", record["name"].dump(),
                                     " but stands for ", member);
            }
            JsonReader nested(record, mPlace + "." + key + "." + std::string(member), mRules);
            table[i] = readRecord(nested);
            mFaults += nested.faults();
        }
    }

    // A nested object, read by readObject with its own reader.
    void Object(const char* key, const std::function<void(JsonReader&)>& readObject);

    // One value by these rules, or nothing when its type or range is wrong.
    template <typename T>
    std::optional<T> Convert(const nlohmann::json& value, int minimum = INT_MIN) const;

private:
    const nlohmann::json* Find(const char* key) const;
    // wholeKey: the key's value was refused, not only some of its entries.
    void Fault(const char* key, const std::string& what, bool wholeKey = true);
    void WarnResized(const char* key, std::size_t had, std::size_t count) const;

    template <typename T>
    void Assign(const char* key, const nlohmann::json& value, T& target, const char* expected, int minimum = INT_MIN) {
        if (std::optional<T> read = Convert<T>(value, minimum)) {
            target = *read;
        } else {
            Fault(key, std::string("is not ") + expected);
        }
    }

    template <typename E>
    std::optional<E> ConvertEnum(const nlohmann::json& value) const;

    const nlohmann::json& mObject;
    std::string mPlace;
    Rules mRules;
    int mFaults = 0;
    std::vector<std::string> mFaultedKeys;
};

namespace detail {

inline std::optional<int> JsonToInt(const nlohmann::json& value, int minimum) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(INT_MAX)) return std::nullopt;
        if (static_cast<long long>(number) < minimum) return std::nullopt;
        return static_cast<int>(number);
    }
    const auto number = value.get<long long>();
    if (number < minimum || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace detail

template <typename T>
std::optional<T> JsonReader::Convert(const nlohmann::json& value, int minimum) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return std::nullopt;
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        return detail::JsonToInt(value, minimum);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!value.is_number()) return std::nullopt;
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > 3.4028234663852886e38) return std::nullopt;
        return static_cast<float>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return std::nullopt;
        return value.get<std::string>();
    } else {
        static_assert(std::is_enum_v<T>, "JsonReader reads bool, int, float, string and enumerations");
        return ConvertEnum<T>(value);
    }
}

template <typename E>
std::optional<E> JsonReader::ConvertEnum(const nlohmann::json& value) const {
    if (mRules == Rules::Content) {
        if (!value.is_string()) return std::nullopt;
        return EnumFromName<E>(value.get<std::string>());
    }
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(INT_MAX)) return std::nullopt;
        return EnumFromValue<E>(static_cast<long long>(number));
    }
    return EnumFromValue<E>(value.get<long long>());
}

}  // namespace game
