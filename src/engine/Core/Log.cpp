#include "engine/Core/Log.h"

#include "engine/Storage/SafeFile.h"

namespace engine {
namespace {

struct LogState {
    LogLevel stderrLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    std::deque<std::string> recent;
};

LogState& State() {
    static LogState state;
    return state;
}

constexpr std::size_t kRecentLimit = 2000;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Silent: break;
    }
    return "";
}

}  // namespace

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

void Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    if (!path.empty()) {
        // Never through a planted link, and readable by this user only.
        state.file = OpenForAppend(path);
    }
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::string line = std::string("[") + LevelName(level) + "] " + std::string(message);
    if (level >= state.stderrLevel) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (state.file != nullptr) {
        std::fprintf(state.file, "%s\n", line.c_str());
        std::fflush(state.file);
    }
    state.recent.push_back(std::move(line));
    if (state.recent.size() > kRecentLimit) state.recent.pop_front();
}

std::vector<std::string> Log::Drain() {
    LogState& state = State();
    std::vector<std::string> lines(state.recent.begin(), state.recent.end());
    state.recent.clear();
    return lines;
}

}  // namespace engine
