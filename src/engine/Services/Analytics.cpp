/*
 * Turns each event into one JSON object, appends it as a line to the file if a path is set, and
 * keeps it in a bounded in-memory queue that Drain empties. Path and queue sit in one process-wide
 * state shared by the static methods.
 */
#include "engine/Services/Analytics.h"

#include <cstdio>
#include <deque>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Storage/SafeFile.h"

namespace engine {
namespace {

struct AnalyticsState {
    std::filesystem::path path;
    std::deque<nlohmann::json> recent;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

constexpr std::size_t kRecentLimit = 1000;

}  // namespace

void Analytics::SetFile(const std::filesystem::path& path) { State().path = path; }

void Analytics::CustomEvent(const std::string& name, const nlohmann::json& parameters) {
    AnalyticsState& state = State();
    // Parameters that are not a JSON object are replaced by an empty one, so a reader finds an
    // object there.
    nlohmann::json line = {{"event", name},
                           {"parameters", parameters.is_object() ? parameters : nlohmann::json::object()},
                           {"frame", Time::frameCount()},
                           {"time", Time::time()}};
    if (!state.path.empty()) {
        if (std::FILE* file = OpenForAppend(state.path)) {
            const std::string text = line.dump() + "\n";
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        } else {
            Log::Warning("could not append to the analytics file '", state.path.string(), "'");
        }
    }
    // Also reached when the append failed, so Drain still returns the event. The 1001st entry
    // pushes out the oldest.
    state.recent.push_back(std::move(line));
    if (state.recent.size() > kRecentLimit) state.recent.pop_front();
}

std::vector<nlohmann::json> Analytics::Drain() {
    AnalyticsState& state = State();
    std::vector<nlohmann::json> events(state.recent.begin(), state.recent.end());
    state.recent.clear();
    return events;
}

}  // namespace engine
