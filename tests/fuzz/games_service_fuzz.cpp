// Fuzzes the local games service's file reader: any bytes as its file load
// or are set aside, never a crash, a hang or an overflow later on.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Core/Log.h"
#include "game/Services/LocalGamesService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        fs::path made = fs::temp_directory_path() / ("hearthglow-fuzz-service-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    const fs::path path = folder / "games-service.json";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    game::LocalGamesService service(path);
    // What a game does with the records it finds: a day's increment and a score.
    service.IncrementAchievement("reachSecondDay", INT_MAX, {});
    service.ReportScore(LONG_MAX, "scoreLeaderboard", {});
    (void)service.LoadAchievements();
    (void)service.Scores("scoreLeaderboard");
    engine::Log::Drain();
    return 0;
}
