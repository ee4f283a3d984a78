#pragma once
// Appends to a record that tests read (every build timer asked for, every
// achievement posted) without letting it grow for as long as the game runs:
// past 256 entries the oldest 128 go, as the animator keeps its fired
// triggers. Tests look at the last few entries; a long session keeps a few
// kilobytes at most.

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

inline constexpr std::size_t kRecentRecordLimit = 256;

template <typename T, typename Value>
void AppendRecent(std::vector<T>& record, Value&& value) {
    record.push_back(std::forward<Value>(value));
    if (record.size() > kRecentRecordLimit) {
        record.erase(record.begin(), record.begin() + kRecentRecordLimit / 2);
    }
}

}  // namespace game
