#pragma once
// The key-value preference store: int and string values by key, kept as one
// JSON file in the data directory. Changes stay in memory until Save(), which
// writes the whole file atomically (a temporary file is written and flushed to
// disk, then renamed over the old one), so a crash or power cut leaves either
// the old or the new file, never a torn one; the file replaced is kept as the
// last good copy ("preferences.json.last").
//
// A file that cannot be read as a store (damaged, unreadable, not a plain
// file) is reported and set aside under a new name, never written over nor
// deleted, and the store starts from the last good copy (or empty when there
// is none). When the file can neither be read nor moved aside, saving is
// refused for the whole run.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/Core/Event.h"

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
    // Writes the store to its file; false (with a diagnostic, and
    // OnSaveFailed raised) when that failed. The next Save tries again.
    bool Save();
    // Every failed save, with the reason: the game tells the player.
    static inline Event<const std::string&> OnSaveFailed;
    // Refuses every save of this run, for the reason given (another copy of
    // the game holds the data folder).
    void RefuseSaving(std::string reason) { mWritable = std::move(reason); }

    const std::map<std::string, Value>& values() const { return mValues; }
    const std::filesystem::path& path() const { return mPath; }
    // Where a damaged file was moved at open, if it was.
    const std::optional<std::filesystem::path>& setAsidePath() const { return mSetAside; }
    // The last good copy the values came from, when the file itself was damaged.
    const std::optional<std::filesystem::path>& recoveredFrom() const { return mRecoveredFrom; }
    // A string of the last good copy (read from disk now), for a value of
    // the store that turned out damaged; nothing when there is none.
    std::optional<std::string> LastGoodString(const std::string& key) const;
    static std::filesystem::path LastGoodPath(const std::filesystem::path& path);

    // Test seam: when set, Save() stops after the temporary file is written,
    // as if the process died before the rename.
    void SimulateCrashBeforeRename(bool crash) { mCrashBeforeRename = crash; }

private:
    void Load();
    bool SetAside(const std::string& reason);
    bool Failed(const std::string& reason);
    static std::optional<std::map<std::string, Value>> ReadStore(const std::filesystem::path& path, std::string& fault);
    static std::string Serialize(const std::map<std::string, Value>& values);

    std::filesystem::path mPath;
    std::map<std::string, Value> mValues;
    std::optional<std::filesystem::path> mSetAside;
    std::optional<std::filesystem::path> mRecoveredFrom;
    std::string mWritable;  // empty, or why this run must not save
    bool mCrashBeforeRename = false;
    bool mRegistered = false;
};

}  // namespace engine
