#pragma once
// The game's one logger. Diagnostics are free-form lines for developers: they
// go to stderr and, once a data directory is known, to a log file there. Tests
// keep it quiet by lowering the stderr level; the most recent lines are also
// held in a small in-memory buffer that the automation console's `log`
// command drains.
//
// Lines below the logger's level are never made: Log::Debug("x ", n) with
// debug off costs one comparison, no formatting. Debug is off by default
// (the game turns it on for --verbose or its preference); a long game's
// debug lines would otherwise fill the disk. The file is kept under a size
// limit: when a line would take it past the limit it becomes "<name>.1"
// (replacing the older one) and a new file starts, so at most two files of
// about the limit each are ever on disk.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Silent = 4 };

class Log {
public:
    // Lines below this level are dropped before they are formatted (default Info).
    static void SetLevel(LogLevel level) { sLevel.store(static_cast<int>(level), std::memory_order_relaxed); }
    static LogLevel level() { return static_cast<LogLevel>(sLevel.load(std::memory_order_relaxed)); }
    static bool Enabled(LogLevel level) { return static_cast<int>(level) >= sLevel.load(std::memory_order_relaxed); }

    // Lines at or above this level reach stderr (default Info).
    static void SetStderrLevel(LogLevel level);
    // Appends every line to this file from now on, rotating it past maxBytes;
    // an empty path closes it.
    static void SetFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kDefaultFileLimit);
    static void Write(LogLevel level, std::string_view message);

    // The lines held since the last drain, oldest first, with the count of
    // lines that were pushed out of the buffer (it holds kHeldLimit) unread.
    struct Held {
        std::vector<std::pair<LogLevel, std::string>> lines;
        std::size_t dropped = 0;
    };
    static Held DrainHeld();
    // Just the lines of DrainHeld().
    static std::vector<std::string> Drain();

    static const char* LevelName(LogLevel level);
    // The level of a LevelName; false for another word.
    static bool LevelFromName(std::string_view name, LogLevel& out);

    // Each part is streamed in turn: Log::Warning("no building ", name, " in the scene").
    template <typename... Parts>
    static void Debug(const Parts&... parts) {
        if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, Concat(parts...));
    }
    template <typename... Parts>
    static void Info(const Parts&... parts) {
        if (Enabled(LogLevel::Info)) Write(LogLevel::Info, Concat(parts...));
    }
    template <typename... Parts>
    static void Warning(const Parts&... parts) {
        if (Enabled(LogLevel::Warning)) Write(LogLevel::Warning, Concat(parts...));
    }
    template <typename... Parts>
    static void Error(const Parts&... parts) {
        if (Enabled(LogLevel::Error)) Write(LogLevel::Error, Concat(parts...));
    }

    template <typename... Parts>
    static std::string Concat(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }

    static constexpr std::uintmax_t kDefaultFileLimit = 4u * 1024u * 1024u;
    static constexpr std::size_t kHeldLimit = 2000;

private:
    static inline std::atomic<int> sLevel{static_cast<int>(LogLevel::Info)};
};

}  // namespace engine
