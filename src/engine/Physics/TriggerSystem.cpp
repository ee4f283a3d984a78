#include "engine/Physics/TriggerSystem.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace engine {

TriggerSystem::TriggerSystem() { sCurrent = this; }

TriggerSystem::~TriggerSystem() {
    if (sCurrent == this) sCurrent = nullptr;
}

TriggerSystem::PairKey TriggerSystem::Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<PairKey>(a) << 32) | b;
}

void TriggerSystem::Add(TriggerBox2D& box) {
    if (mIds.contains(&box)) return;
    const std::uint32_t id = mNextId++;
    mIds[&box] = id;
    mBoxes[id] = &box;
    mSweepStale = true;
}

void TriggerSystem::Remove(TriggerBox2D& box) {
    auto found = mIds.find(&box);
    if (found == mIds.end()) return;
    const std::uint32_t id = found->second;
    std::vector<std::uint32_t> partners;
    std::erase_if(mOverlaps, [&](PairKey key) {
        const auto a = static_cast<std::uint32_t>(key >> 32);
        const auto b = static_cast<std::uint32_t>(key & 0xffffffffu);
        if (a == id) partners.push_back(b);
        if (b == id) partners.push_back(a);
        return a == id || b == id;
    });
    std::sort(partners.begin(), partners.end());
    // Forget the box before notifying, so callbacks see it gone.
    mIds.erase(found);
    mSweepStale = true;
    for (std::uint32_t partner : partners) {
        auto other = mBoxes.find(partner);
        if (other == mBoxes.end()) continue;
        TriggerBox2D* otherBox = other->second;
        // Index loops: a callback may add components. A scene being torn
        // down hears no exits: its objects are all going, and a rule reacting
        // to one would reach others already destroyed.
        GameObject& object = box.gameObject();
        if (!object.scene().tearingDown()) {
            for (std::size_t i = 0; i < object.components().size(); ++i) object.components()[i]->OnTriggerExit2D(*otherBox);
        }
        GameObject& otherObject = otherBox->gameObject();
        if (!otherObject.scene().tearingDown()) {
            for (std::size_t i = 0; i < otherObject.components().size(); ++i) otherObject.components()[i]->OnTriggerExit2D(box);
        }
    }
    mBoxes.erase(id);
}

void TriggerSystem::Notify(std::uint32_t a, std::uint32_t b, bool enter) {
    auto first = mBoxes.find(a);
    auto second = mBoxes.find(b);
    if (first == mBoxes.end() || second == mBoxes.end()) return;
    TriggerBox2D& boxA = *first->second;
    TriggerBox2D& boxB = *second->second;
    GameObject& objectA = boxA.gameObject();
    GameObject& objectB = boxB.gameObject();
    // Index loops: a callback may add components.
    for (std::size_t i = 0; i < objectA.components().size(); ++i) {
        Component& component = *objectA.components()[i];
        enter ? component.OnTriggerEnter2D(boxB) : component.OnTriggerExit2D(boxB);
    }
    if (!mBoxes.contains(a) || !mBoxes.contains(b)) return;
    for (std::size_t i = 0; i < objectB.components().size(); ++i) {
        Component& component = *objectB.components()[i];
        enter ? component.OnTriggerEnter2D(boxA) : component.OnTriggerExit2D(boxA);
    }
}

void TriggerSystem::RefreshSweep() {
    if (mSweepStale) {
        mSweep.clear();
        mIdOrder.clear();
        for (const auto& [id, box] : mBoxes) {
            mSweep.push_back({0.0f, 0.0f, 0.0f, 0.0f, id, 0, nullptr, box, 0, 0});
            mIdOrder.push_back(id);
        }
        std::sort(mIdOrder.begin(), mIdOrder.end());
        for (SweepEntry& entry : mSweep) {
            entry.rank = static_cast<std::uint32_t>(std::lower_bound(mIdOrder.begin(), mIdOrder.end(), entry.id) -
                                                    mIdOrder.begin());
        }
        mSweepStale = false;
    }
    for (SweepEntry& entry : mSweep) {
        const Rect bounds = entry.box->WorldBounds();
        entry.minX = bounds.minX;
        entry.minY = bounds.minY;
        entry.maxX = bounds.maxX;
        entry.maxY = bounds.maxY;
        entry.object = &entry.box->gameObject();
        entry.layer = entry.box->layer;
        entry.meets = entry.box->meets;
    }
    // Insertion sort while the order is nearly right; a frame that shuffled
    // many boxes (a rebuild, a crowd teleported) is finished by std::sort.
    // Ties go by id, so either way the order is the one and only sorted one.
    const std::size_t shiftBudget = 4 * mSweep.size() + 16;
    std::size_t shifts = 0;
    for (std::size_t i = 1; i < mSweep.size() && shifts <= shiftBudget; ++i) {
        const SweepEntry entry = mSweep[i];
        std::size_t j = i;
        for (; j > 0 && SweepsBefore(entry, mSweep[j - 1]); --j) mSweep[j] = mSweep[j - 1];
        mSweep[j] = entry;
        shifts += i - j;
    }
    if (shifts > shiftBudget) std::sort(mSweep.begin(), mSweep.end(), SweepsBefore);
}

// Sweep along x: each box is tested against the following ones until their
// left edge passes its right edge. A crowd has thousands of pairs, so rather
// than sorting them all, they are bucketed by the rank of their lower id
// (a counting sort) and only each bucket, a box's few partners, is sorted.
void TriggerSystem::FindOverlaps() {
    mFound.clear();
    // A box that meets nothing can only be met: from it the sweep steps
    // straight from one box that meets something to the next, so a crowd
    // of such boxes is never walked box by box.
    const std::size_t count = mSweep.size();
    mNextMeeting.resize(count + 1);
    mNextMeeting[count] = count;
    for (std::size_t k = count; k-- > 0;) mNextMeeting[k] = mSweep[k].meets != 0 ? k : mNextMeeting[k + 1];
    auto test = [this](const SweepEntry& first, const SweepEntry& second) {
        if (first.object == second.object) return;
        if ((first.meets & second.layer) == 0 && (second.meets & first.layer) == 0) return;
        if (first.minY <= second.maxY && second.minY <= first.maxY) {
            mFound.push_back({first.id < second.id ? first.rank : second.rank, Key(first.id, second.id)});
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        const SweepEntry& first = mSweep[i];
        if (first.meets != 0) {
            for (std::size_t j = i + 1; j < count && mSweep[j].minX <= first.maxX; ++j) test(first, mSweep[j]);
        } else {
            for (std::size_t j = mNextMeeting[i + 1]; j < count && mSweep[j].minX <= first.maxX;
                 j = mNextMeeting[j + 1]) {
                test(first, mSweep[j]);
            }
        }
    }
    mBucketEnds.assign(mSweep.size() + 1, 0);
    for (const FoundPair& pair : mFound) ++mBucketEnds[pair.lowerRank + 1];
    for (std::size_t rank = 1; rank < mBucketEnds.size(); ++rank) mBucketEnds[rank] += mBucketEnds[rank - 1];
    mCurrent.resize(mFound.size());
    // mBucketEnds[r] walks from the start of bucket r to its end (the start of r + 1).
    for (const FoundPair& pair : mFound) mCurrent[mBucketEnds[pair.lowerRank]++] = pair.key;
    std::size_t begin = 0;
    for (std::size_t rank = 0; rank < mSweep.size(); ++rank) {
        const std::size_t end = mBucketEnds[rank];
        std::sort(mCurrent.begin() + static_cast<std::ptrdiff_t>(begin), mCurrent.begin() + static_cast<std::ptrdiff_t>(end));
        begin = end;
    }
}

void TriggerSystem::Step() {
    if (mBoxes.empty() && mOverlaps.empty()) return;
    RefreshSweep();
    FindOverlaps();

    // Notifications go out in a fixed order (by pair key) so replays match.
    // mOverlaps holds exactly the pairs whose enter has gone out and whose
    // exit has not: a box disabled by a callback (Remove) then sends the exits
    // still owed, and never an exit without its enter. Callbacks may disable
    // boxes but never step, so the two lists stay put while they run.
    mExits.clear();
    mEnters.clear();
    std::set_difference(mOverlaps.begin(), mOverlaps.end(), mCurrent.begin(), mCurrent.end(), std::back_inserter(mExits));
    std::set_difference(mCurrent.begin(), mCurrent.end(), mOverlaps.begin(), mOverlaps.end(), std::back_inserter(mEnters));
    for (PairKey key : mExits) {
        auto owed = std::lower_bound(mOverlaps.begin(), mOverlaps.end(), key);
        if (owed == mOverlaps.end() || *owed != key) continue;  // sent by a Remove meanwhile
        mOverlaps.erase(owed);
        Notify(static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key), false);
    }
    for (PairKey key : mEnters) {
        const auto a = static_cast<std::uint32_t>(key >> 32);
        const auto b = static_cast<std::uint32_t>(key);
        // A callback may have removed one of the boxes meanwhile.
        if (!mBoxes.contains(a) || !mBoxes.contains(b)) continue;
        mOverlaps.insert(std::lower_bound(mOverlaps.begin(), mOverlaps.end(), key), key);
        Notify(a, b, true);
    }
}

std::vector<TriggerBox2D*> TriggerSystem::OverlapPoint(Vector2 point) const {
    std::vector<std::pair<std::uint32_t, TriggerBox2D*>> found;
    for (const auto& [id, box] : mBoxes) {
        if (box->WorldBounds().Contains(point)) found.emplace_back(id, box);
    }
    std::sort(found.begin(), found.end());
    std::vector<TriggerBox2D*> boxes;
    for (const auto& [id, box] : found) boxes.push_back(box);
    return boxes;
}

}  // namespace engine
