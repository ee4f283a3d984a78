#pragma once
// The games service's cloud saves, kept on this device: named saves of a few
// bytes each, opened, read and committed as an online service's saved games
// are. It lives in games-cloud.json beside the service's own file, written
// atomically after every commit (a temporary file, flushed, renamed over the
// old one), so an interrupted write leaves the previous saves readable. A
// file that is not the cloud's document is set aside under a new name and
// the cloud starts empty. Every operation reads the file afresh, as an
// online cloud is asked afresh: what another copy committed is seen at
// once. Without a path (tools, tests) it keeps everything
// in memory.
//
// Conflicts are real: every save carries a version, and an open hands out
// the version it found. A commit made from an older version than the one
// now kept (another copy of the game, on another device or from the same
// data folder, committed in between) does not overwrite it: the cloud keeps
// both, the committed one as the original and the late one as unmerged, and
// the next open asks its resolver to choose, with both versions' bytes at
// hand. A resolver that chooses neither leaves the conflict for later and
// the open fails.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class LocalCloudSaves {
public:
    using Bytes = std::vector<std::uint8_t>;

    // What an open hands out: which save, at which version.
    struct SavedGame {
        std::string name;
        std::uint64_t version = 0;
        bool operator==(const SavedGame&) const = default;
    };

    // Given to a conflict callback: ChooseMetadata picks the version kept.
    class ConflictResolver {
    public:
        void ChooseMetadata(const SavedGame& chosen) { mChosen = chosen; }
        const std::optional<SavedGame>& chosen() const { return mChosen; }

    private:
        std::optional<SavedGame> mChosen;
    };

    // The two versions of a save in conflict; missing data is an empty array.
    using Conflict = std::function<void(ConflictResolver& resolver, const SavedGame& original, const Bytes& originalData,
                                        const SavedGame& unmerged, const Bytes& unmergedData)>;
    using Opened = std::function<void(bool success, const SavedGame& game)>;
    using Read = std::function<void(bool success, const Bytes& data)>;
    using Written = std::function<void(bool success, const SavedGame& game)>;

    static constexpr std::size_t kMaximumSaveBytes = 64u * 1024u;

    explicit LocalCloudSaves(const std::filesystem::path& path);

    // The cloud of the running game, beside the games service's file (and
    // following the preference store when a test opens another).
    static LocalCloudSaves& Get();
    // Drops the running cloud, so that the next Get reads its file again (tests).
    static void Forget();
    static std::filesystem::path FileBeside(const std::filesystem::path& serviceFile);

    // Opens the named save (a new, empty one when there is none); a save in
    // conflict first goes to onConflict, and opens at the version chosen.
    void OpenWithManualConflictResolution(const std::string& name, const Conflict& onConflict, const Opened& onOpened);
    // The bytes of the save as the open found it; fails when the save has
    // moved on since (another commit) or was never opened.
    void ReadBinaryData(const SavedGame& game, const Read& done);
    // Commits new bytes from an opened save: kept when the save is still at
    // that version, set beside the newer one as unmerged otherwise. Fails,
    // keeping the previous saves, when the file cannot be written.
    void CommitUpdate(const SavedGame& game, const Bytes& data, const Written& done);

    // Whether the named save has two versions waiting for a resolver.
    bool InConflict(const std::string& name) const;

private:
    struct Version {
        std::uint64_t version = 0;
        Bytes data;
    };
    struct Save {
        Version kept;
        std::optional<Version> unmerged;
    };

    void Load();
    bool Write(std::string& error) const;

    std::filesystem::path mPath;
    std::map<std::string, Save> mSaves;
};

}  // namespace game
