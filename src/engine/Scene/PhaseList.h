#pragma once
// The components that one frame phase (Start, Update or LateUpdate) must
// visit, in creation order. A scene keeps one list per phase and holds in it
// only the components with work in that phase right now: live ones that have
// not started, live started ones with an Update (LateUpdate) of their own.
// So a frame's cost follows the components at work, not the hundreds that sit
// on hidden panels or were never switched on.
//
// Entries are ordered by the component's serial (its place in the scene's
// creation order). A pass keeps the rule of a loop over the whole creation
// list: a component that joins during the pass is visited in it when it
// comes after the one being visited and already existed when the pass began;
// one that leaves is not visited once gone. Leaving only blanks the entry;
// the blanks go when a pass ends.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class PhaseList {
public:
    // Puts the component in its place by serial; nothing when it is there.
    void Insert(std::uint64_t serial, Component* component) {
        auto place = LowerBound(serial);
        if (place != mEntries.end() && place->serial == serial) {
            place->component = component;
            return;
        }
        const auto index = static_cast<std::size_t>(place - mEntries.begin());
        mEntries.insert(place, Entry{serial, component});
        if (!mRunning) return;
        if (index <= mCursor) {
            ++mCursor;  // before the one being visited: its turn has passed
            ++mEnd;
        } else if (serial < mSerialLimit) {
            ++mEnd;  // still to come in this pass
        }
    }

    void Remove(std::uint64_t serial) {
        auto place = LowerBound(serial);
        if (place == mEntries.end() || place->serial != serial || place->component == nullptr) return;
        place->component = nullptr;
        mHasBlanks = true;
    }

    // Visits, in order, the members whose serial is below serialLimit (those
    // made before the pass). Not reentrant; visit may insert and remove.
    template <typename Visit>
    void Run(std::uint64_t serialLimit, Visit&& visit) {
        mRunning = true;
        mSerialLimit = serialLimit;
        mEnd = static_cast<std::size_t>(LowerBound(serialLimit) - mEntries.begin());
        for (mCursor = 0; mCursor < mEnd; ++mCursor) {
            if (Component* component = mEntries[mCursor].component) visit(*component);
        }
        mRunning = false;
        if (mHasBlanks) {
            std::erase_if(mEntries, [](const Entry& entry) { return entry.component == nullptr; });
            mHasBlanks = false;
        }
    }

    std::size_t size() const { return mEntries.size(); }

private:
    struct Entry {
        std::uint64_t serial;
        Component* component;  // null: left, waiting to be erased
    };

    std::vector<Entry>::iterator LowerBound(std::uint64_t serial) {
        return std::lower_bound(mEntries.begin(), mEntries.end(), serial,
                                [](const Entry& entry, std::uint64_t value) { return entry.serial < value; });
    }

    std::vector<Entry> mEntries;
    bool mRunning = false;
    bool mHasBlanks = false;
    std::size_t mCursor = 0;
    std::size_t mEnd = 0;
    std::uint64_t mSerialLimit = 0;
};

}  // namespace engine
