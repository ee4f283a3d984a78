#include "engine/Storage/PreferenceStore.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Storage/SafeFile.h"

namespace engine {
namespace {

// Not an owner: it points at the store opened last from a path, and that store's destructor clears
// it.
PreferenceStore* sCurrent = nullptr;

// Far beyond any real store (three slots of a few kilobytes each): a larger
// file is not read whole into memory.
constexpr std::size_t kMaximumStoreBytes = 64u * 1024u * 1024u;

// An integer within int's range. Unsigned values are checked as unsigned:
// read as long long, 18446744073709551615 would pass as -1.
bool FitsInInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    // The parser stores non-negative integers as unsigned, so from a file only negative ones get
    // past this line. Fractions such as 1.5 stop here.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path path) : mPath(std::move(path)) {
    Load();
    sCurrent = this;
    mRegistered = true;
}

PreferenceStore::~PreferenceStore() {
    // If another store has been opened since, it stays current. A store without a file never
    // registered and leaves the pointer alone.
    if (mRegistered && sCurrent == this) sCurrent = nullptr;
}

PreferenceStore& PreferenceStore::Get() {
    if (sCurrent != nullptr) return *sCurrent;
    // Lives until the program ends. Values set in it are not carried over to a store opened later.
    static PreferenceStore inMemory;
    return inMemory;
}

std::filesystem::path PreferenceStore::LastGoodPath(const std::filesystem::path& path) {
    std::filesystem::path copy = path;
    copy += ".last";
    return copy;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = mValues.find(key);
    if (found == mValues.end()) return defaultValue;
    // A value of the other type counts as missing here and gives the default, although HasKey
    // still answers true.
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = mValues.find(key);
    if (found == mValues.end()) return defaultValue;
    if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
    return defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const { return mValues.contains(key); }

void PreferenceStore::SetInt(const std::string& key, int value) { mValues[key] = value; }

void PreferenceStore::SetString(const std::string& key, const std::string& value) { mValues[key] = value; }

void PreferenceStore::DeleteKey(const std::string& key) { mValues.erase(key); }

void PreferenceStore::DeleteAll() { mValues.clear(); }

std::string PreferenceStore::Serialize(const std::map<std::string, Value>& values) {
    // A sorted map in, a sorted object out: built in one pass, not by a
    // search per key (a store of 100,000 keys once took 24 s to save).
    nlohmann::json document = nlohmann::json::object();
    auto& object = document.get_ref<nlohmann::json::object_t&>();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            object.emplace_hint(object.end(), key, *number);
        } else {
            object.emplace_hint(object.end(), key, std::get<std::string>(value));
        }
    }
    // Text that is not valid UTF-8 (a hostile key read from a file) is
    // written replaced, never refused: the store must always be savable.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::Failed(const std::string& reason) {
    Log::Error("the preferences were not saved: ", reason);
    OnSaveFailed.Raise(reason);
    return false;
}

bool PreferenceStore::Save() {
    if (mPath.empty()) return true;
    if (!mWritable.empty()) return Failed(mWritable);
    std::string error;
    if (!CreatePrivateDirectories(mPath.parent_path(), error)) return Failed(error);
    // The file about to be replaced was read or written whole by this
    // store: it becomes the last good copy, the fallback for a damaged file.
    KeepCopy(mPath, LastGoodPath(mPath));
    if (mCrashBeforeRename) {
        std::string ignored;
        std::filesystem::path temporary = mPath;
        temporary += ".tmp";
        (void)WriteAtomically(temporary, Serialize(mValues), ignored);  // a torn save: the new text never arrives
        return false;
    }
    if (!WriteAtomically(mPath, Serialize(mValues), error)) return Failed(error);
    return true;
}

std::optional<std::map<std::string, PreferenceStore::Value>> PreferenceStore::ReadStore(
    const std::filesystem::path& path, std::string& fault) {
    const FileRead read = ReadRegularFile(path, kMaximumStoreBytes);
    if (read.status == FileRead::Status::Missing) {
        fault.clear();
        return std::nullopt;
    }
    if (!read.ok()) {
        fault = read.error;
        return std::nullopt;
    }
    nlohmann::json document = nlohmann::json::parse(read.text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        fault = "it is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, Value> values;
    for (const auto& [key, value] : document.items()) {
        if (FitsInInt(value)) {
            values.emplace_hint(values.end(), key, value.get<int>());
        } else if (value.is_string()) {
            values.emplace_hint(values.end(), key, value.get<std::string>());
        } else {
            Log::Warning("preference '", key, "' is neither an int nor a string; ignored");
        }
    }
    return values;
}

void PreferenceStore::Load() {
    mValues.clear();
    std::string fault;
    if (std::optional<std::map<std::string, Value>> values = ReadStore(mPath, fault)) {
        mValues = std::move(*values);
        return;
    }
    if (fault.empty()) return;  // no store yet: a first start
    // What could not be read is moved aside, never written over; when even
    // that fails this run saves nothing.
    if (!SetAside(fault)) mWritable = "'" + mPath.string() + "' could not be read nor moved aside (" + fault + ")";
    std::string lastFault;
    const std::filesystem::path lastGood = LastGoodPath(mPath);
    if (std::optional<std::map<std::string, Value>> values = ReadStore(lastGood, lastFault)) {
        mValues = std::move(*values);
        mRecoveredFrom = lastGood;
        Log::Warning("the preferences were recovered from the last good copy '", lastGood.string(), "'");
    } else {
        Log::Error("no good copy of the preferences either", lastFault.empty() ? "" : " (" + lastFault + ")",
                   "; the game starts with an empty store");
    }
}

bool PreferenceStore::SetAside(const std::string& reason) {
    std::filesystem::path target;
    for (int n = 1;; ++n) {
        target = mPath;
        target += ".damaged-" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(target, error))) break;
    }
    std::error_code error;
    std::filesystem::rename(mPath, target, error);
    if (error) {
        Log::Error("the preference store '", mPath.string(), "' is damaged (", reason,
                   ") and could not be set aside: ", error.message());
        return false;
    }
    mSetAside = target;
    Log::Error("the preference store '", mPath.string(), "' is damaged (", reason, "); it was moved to '",
               target.string(), "'");
    return true;
}

std::optional<std::string> PreferenceStore::LastGoodString(const std::string& key) const {
    if (mPath.empty()) return std::nullopt;
    std::string fault;
    std::optional<std::map<std::string, Value>> values = ReadStore(LastGoodPath(mPath), fault);
    if (!values) return std::nullopt;
    auto found = values->find(key);
    if (found == values->end()) return std::nullopt;
    if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
    return std::nullopt;
}

}  // namespace engine
