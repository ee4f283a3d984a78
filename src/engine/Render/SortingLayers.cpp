/*
 * Keeps one program-wide list of layer names and turns a name into its position by linear search.
 * Set makes sure "Default" is in the list, and the fallback in IndexOf relies on that.
 */
#include "engine/Render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/Core/Log.h"

namespace engine {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Sky", "Background", "Default", "Characters", "Foreground", "Effects"};
    return names;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> namesBackToFront) {
    if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") == namesBackToFront.end()) {
        // Goes furthest back and shifts the rest: {"A", "B"} gives Default 0, A 1, B 2.
        namesBackToFront.insert(namesBackToFront.begin(), "Default");
    }
    Names() = std::move(namesBackToFront);
}

const std::vector<std::string>& SortingLayers::names() { return Names(); }

int SortingLayers::IndexOf(const std::string& name) {
    const auto& names = Names();
    auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    // Remembers names across calls, so a lookup repeated every frame does not flood the log.
    static std::set<std::string> reported;
    if (reported.insert(name).second) Log::Warning("unknown sorting layer '", name, "'; drawn in Default");
    return static_cast<int>(std::find(names.begin(), names.end(), "Default") - names.begin());
}

}  // namespace engine
