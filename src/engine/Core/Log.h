#pragma once
// The game's one logger. Diagnostics are free-form lines for developers: they
// go to stderr and, once a data directory is known, to a log file there. Tests
// keep it quiet by lowering the stderr level; every line is also kept in a
// small in-memory buffer that the automation console's `log` command drains.

#include <cstdio>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Silent = 4 };

class Log {
public:
    // Lines at or above this level reach stderr (default Info).
    static void SetStderrLevel(LogLevel level);
    // Appends every line to this file from now on; an empty path closes it.
    static void SetFile(const std::filesystem::path& path);
    static void Write(LogLevel level, std::string_view message);

    // Lines written since the last call, oldest first.
    static std::vector<std::string> Drain();

    // Each part is streamed in turn: Log::Warning("no building ", name, " in the scene").
    template <typename... Parts>
    static void Debug(const Parts&... parts) { Write(LogLevel::Debug, Concat(parts...)); }
    template <typename... Parts>
    static void Info(const Parts&... parts) { Write(LogLevel::Info, Concat(parts...)); }
    template <typename... Parts>
    static void Warning(const Parts&... parts) { Write(LogLevel::Warning, Concat(parts...)); }
    template <typename... Parts>
    static void Error(const Parts&... parts) { Write(LogLevel::Error, Concat(parts...)); }

    template <typename... Parts>
    static std::string Concat(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

}  // namespace engine
