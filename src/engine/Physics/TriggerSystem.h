#pragma once
// Finds overlapping trigger boxes once per frame (after Update) and sends
// enter and exit notifications to the components of both objects. Also
// answers the point query "which triggers contain this point".

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Core/Math.h"

namespace engine {

class TriggerBox2D;

class TriggerSystem {
public:
    TriggerSystem();
    ~TriggerSystem();
    TriggerSystem(const TriggerSystem&) = delete;
    TriggerSystem& operator=(const TriggerSystem&) = delete;

    static TriggerSystem* Current() { return sCurrent; }

    void Add(TriggerBox2D& box);
    // Sends exits for the box's current overlaps, then forgets it.
    void Remove(TriggerBox2D& box);

    // Engine side: compares this frame's overlaps with the last frame's.
    void Step();

    std::vector<TriggerBox2D*> OverlapPoint(Vector2 point) const;
    std::size_t OverlapCount() const { return mOverlaps.size(); }
    std::size_t BoxCount() const { return mBoxes.size(); }

private:
    using PairKey = std::uint64_t;  // the two box ids, lower one in the high half
    static PairKey Key(std::uint32_t a, std::uint32_t b);
    void Notify(std::uint32_t a, std::uint32_t b, bool enter);

    struct SweepEntry {
        float minX, minY, maxX, maxY;  // world bounds
        std::uint32_t id;
        std::uint32_t rank;  // of its id among the ids of all boxes
        const void* object;  // boxes on one object never trigger each other
        const TriggerBox2D* box;
        std::uint32_t layer;
        std::uint32_t meets;
    };
    struct FoundPair {
        std::uint32_t lowerRank;
        PairKey key;
    };
    static bool SweepsBefore(const SweepEntry& a, const SweepEntry& b) {
        return a.minX != b.minX ? a.minX < b.minX : a.id < b.id;
    }
    // Brings mSweep to this frame's bounds, sorted by left edge.
    void RefreshSweep();
    void FindOverlaps();

    static inline TriggerSystem* sCurrent = nullptr;
    std::uint32_t mNextId = 1;
    std::unordered_map<TriggerBox2D*, std::uint32_t> mIds;
    std::unordered_map<std::uint32_t, TriggerBox2D*> mBoxes;
    // Pairs whose enter has gone out and whose exit has not, sorted. Sorted
    // vectors rather than hash sets: a frame diffs them in one pass and
    // allocates nothing.
    std::vector<PairKey> mOverlaps;
    // The boxes sorted by left edge, kept from frame to frame: boxes move a
    // little per frame, so last frame's order is nearly this frame's and an
    // insertion sort restores it in about one pass. Rebuilt when boxes come
    // or go.
    std::vector<SweepEntry> mSweep;
    bool mSweepStale = true;
    std::vector<std::uint32_t> mIdOrder;  // the boxes' ids, sorted: ranks
    // Step's working lists, kept between frames for their capacity.
    std::vector<FoundPair> mFound;
    std::vector<std::size_t> mBucketEnds;
    std::vector<std::size_t> mNextMeeting;  // from each sweep index, the next box that meets something
    std::vector<PairKey> mCurrent;
    std::vector<PairKey> mExits;
    std::vector<PairKey> mEnters;
};

}  // namespace engine
