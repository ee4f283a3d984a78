// Fuzzes the cloud saves' file reader: any bytes as games-cloud.json load or
// are set aside, never a crash; a save found in conflict is settled, and what
// is committed then reads back the same from the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "game/Services/LocalCloudSaves.h"

namespace {

using game::LocalCloudSaves;

std::optional<LocalCloudSaves::SavedGame> Open(LocalCloudSaves& cloud) {
    std::optional<LocalCloudSaves::SavedGame> opened;
    cloud.OpenWithManualConflictResolution(
        "NumberOfDays",
        [](LocalCloudSaves::ConflictResolver& resolver, const LocalCloudSaves::SavedGame& original,
           const LocalCloudSaves::Bytes&, const LocalCloudSaves::SavedGame&, const LocalCloudSaves::Bytes&) {
            resolver.ChooseMetadata(original);
        },
        [&opened](bool success, const LocalCloudSaves::SavedGame& game) {
            if (success) opened = game;
        });
    return opened;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        fs::path made = fs::temp_directory_path() / ("hearthglow-fuzz-cloud-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    const fs::path path = folder / "games-cloud.json";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    LocalCloudSaves cloud(path);
    const std::optional<LocalCloudSaves::SavedGame> game = Open(cloud);
    if (!game) {
        engine::Log::Drain();
        return 0;  // too many saves in the file to make a new one: refused, not a fault
    }
    cloud.ReadBinaryData(*game, {});
    const LocalCloudSaves::Bytes record = {'4', '2'};
    bool committed = false;
    cloud.CommitUpdate(*game, record, [&committed](bool success, const LocalCloudSaves::SavedGame&) { committed = success; });
    LocalCloudSaves again(path);
    const std::optional<LocalCloudSaves::SavedGame> reopened = Open(again);
    LocalCloudSaves::Bytes read;
    if (reopened) again.ReadBinaryData(*reopened, [&read](bool, const LocalCloudSaves::Bytes& bytes) { read = bytes; });
    if (committed && read != record) std::abort();  // a commit that is not what the file gives back
    engine::Log::Drain();
    return 0;
}
