/*
 * Derives a bus's parent from the path text alone, without checking that either bus exists.
 */
#include "engine/Audio/AudioBus.h"

namespace engine {

std::string AudioBus::ParentPath(const std::string& path) {
    constexpr const char* kMaster = "bus:/";
    if (path == kMaster || path.size() <= 5) return {};
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash < 4) return {};
    // Index 4 is the slash of "bus:/" itself, which must be kept for the master.
    return slash == 4 ? std::string(kMaster) : path.substr(0, slash);
}

}  // namespace engine
