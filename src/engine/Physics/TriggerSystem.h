#pragma once
// Finds overlapping trigger boxes once per frame (after Update) and sends
// enter and exit notifications to the components of both objects. Also
// answers the point query "which triggers contain this point".

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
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
    using PairKey = std::uint64_t;
    static PairKey Key(std::uint32_t a, std::uint32_t b);
    void Notify(std::uint32_t a, std::uint32_t b, bool enter);

    static inline TriggerSystem* sCurrent = nullptr;
    std::uint32_t mNextId = 1;
    std::unordered_map<TriggerBox2D*, std::uint32_t> mIds;
    std::unordered_map<std::uint32_t, TriggerBox2D*> mBoxes;
    std::unordered_set<PairKey> mOverlaps;
};

}  // namespace engine
