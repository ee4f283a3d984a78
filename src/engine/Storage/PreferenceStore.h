#pragma once
// The key-value preference store: int and string values by key, kept as one
// JSON file in the data directory. Changes stay in memory until Save(), which
// writes the whole file atomically (a temporary file is written and flushed to
// disk, then renamed over the old one), so a crash or power cut leaves either
// the old or the new file, never a torn one. A file that cannot be read as a
// store is reported, set aside under a new name (never deleted), and the game
// starts with an empty store.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    using Value = std::variant<int, std::string>;

    // A store without a file (tests, tools): Save() keeps values in memory only.
    PreferenceStore() = default;
    // Opens (or prepares to create) the store file at path.
    explicit PreferenceStore(std::filesystem::path path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The store of the running game; an in-memory store when none was opened.
    static PreferenceStore& Get();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the store to its file; false (with a diagnostic) when that failed.
    bool Save();

    const std::map<std::string, Value>& values() const { return mValues; }
    const std::filesystem::path& path() const { return mPath; }
    // Where a damaged file was moved at open, if it was.
    const std::optional<std::filesystem::path>& setAsidePath() const { return mSetAside; }

    // Test seam: when set, Save() stops after the temporary file is written,
    // as if the process died before the rename.
    void SimulateCrashBeforeRename(bool crash) { mCrashBeforeRename = crash; }

private:
    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path mPath;
    std::map<std::string, Value> mValues;
    std::optional<std::filesystem::path> mSetAside;
    bool mCrashBeforeRename = false;
    bool mRegistered = false;
};

}  // namespace engine
