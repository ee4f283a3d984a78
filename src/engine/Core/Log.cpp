/*
 * Sends a line to stderr, a size-limited file and a buffer in memory, with one mutex guarding the
 * state behind them. Write() builds the line before it takes the lock, then serves the outputs in
 * turn, rotating the file first when the line would not fit. The file helpers do not lock, so
 * their callers must already hold the mutex. DrainHeld() empties the buffer, and Drain() keeps
 * only its text.
 */
#include "engine/Core/Log.h"

#include <deque>
#include <mutex>
#include <system_error>

#include "engine/Storage/SafeFile.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;  // lines may come from the drawing and loading threads
    LogLevel stderrLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    std::uintmax_t fileBytes = 0;
    std::uintmax_t fileLimit = Log::kDefaultFileLimit;
    std::deque<std::pair<LogLevel, std::string>> held;
    std::size_t dropped = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

void OpenFile(LogState& state) {
    // Never through a planted link, and readable by this user only.
    state.file = OpenForAppend(state.path);
    std::error_code error;
    // Appending keeps what an earlier run wrote, so the count starts from the size on disk.
    const std::uintmax_t size = std::filesystem::file_size(state.path, error);
    state.fileBytes = error ? 0 : size;
}

void CloseFile(LogState& state) {
    if (state.file != nullptr) std::fclose(state.file);
    state.file = nullptr;
}

// The full file becomes "<name>.1", replacing the older one; a new file starts.
void Rotate(LogState& state) {
    CloseFile(state);
    std::filesystem::path older = state.path;
    older += ".1";
    std::error_code error;
    std::filesystem::rename(state.path, older, error);
    OpenFile(state);
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Silent: break;
    }
    return "silent";
}

bool Log::LevelFromName(std::string_view name, LogLevel& out) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (name == LevelName(level)) {
            out = level;
            return true;
        }
    }
    // No match leaves `out` untouched; "silent" is not accepted either.
    return false;
}

void Log::SetStderrLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrLevel = level;
}

void Log::SetFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseFile(state);
    state.path = path;
    state.fileLimit = maxBytes;
    if (path.empty()) return;
    OpenFile(state);
    // A file left over the limit by an older run is set aside at once.
    if (state.file != nullptr && state.fileBytes > state.fileLimit) Rotate(state);
}

void Log::Write(LogLevel level, std::string_view message) {
    // Silent is the highest value and would pass Enabled(), so it is turned away by name.
    if (!Enabled(level) || level == LogLevel::Silent) return;
    std::string line;
    line.reserve(message.size() + 12);
    line.append("[").append(LevelName(level)).append("] ").append(message);
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level >= state.stderrLevel) std::fprintf(stderr, "%s\n", line.c_str());
    if (state.file != nullptr) {
        const std::uintmax_t bytes = line.size() + 1;
        // With a limit of 100 and 95 bytes written, a 10-character line needs 11 with its newline,
        // and 106 rotates the file. An empty file is not rotated, so a line longer than the whole
        // limit is still written.
        if (state.fileBytes > 0 && state.fileBytes + bytes > state.fileLimit) Rotate(state);
        // Tested again because Rotate() may have failed to reopen the file.
        if (state.file != nullptr) {
            std::fprintf(state.file, "%s\n", line.c_str());
            std::fflush(state.file);
            state.fileBytes += bytes;
        }
    }
    // Held whatever the stderr level; the move comes last because both outputs above read `line`.
    state.held.emplace_back(level, std::move(line));
    if (state.held.size() > kHeldLimit) {
        state.held.pop_front();
        ++state.dropped;
    }
}

Log::Held Log::DrainHeld() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    Held result;
    result.lines.assign(std::make_move_iterator(state.held.begin()), std::make_move_iterator(state.held.end()));
    result.dropped = state.dropped;
    state.held.clear();
    state.dropped = 0;
    return result;
}

std::vector<std::string> Log::Drain() {
    Held held = DrainHeld();
    std::vector<std::string> lines;
    lines.reserve(held.lines.size());
    for (auto& entry : held.lines) lines.push_back(std::move(entry.second));
    return lines;
}

}  // namespace engine
