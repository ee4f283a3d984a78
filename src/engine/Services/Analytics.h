#pragma once
// The analytics sink: named custom events with string-keyed parameters,
// appended as JSON lines to a file in the data directory. Without a file
// (tests, tools) events are only kept in memory. Each line carries the frame
// and the game time, never the wall clock, so replays write the same file.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Analytics {
public:
    static void SetFile(const std::filesystem::path& path);
    static void CustomEvent(const std::string& name, const nlohmann::json& parameters = nlohmann::json::object());
    // The events sent since the last call, oldest first, as written.
    static std::vector<nlohmann::json> Drain();
};

}  // namespace engine
