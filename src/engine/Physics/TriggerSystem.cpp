#include "engine/Physics/TriggerSystem.h"

#include <algorithm>
#include <iterator>

#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"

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
    for (std::uint32_t partner : partners) {
        auto other = mBoxes.find(partner);
        if (other == mBoxes.end()) continue;
        TriggerBox2D* otherBox = other->second;
        // Index loops: a callback may add components.
        GameObject& object = box.gameObject();
        for (std::size_t i = 0; i < object.components().size(); ++i) object.components()[i]->OnTriggerExit2D(*otherBox);
        GameObject& otherObject = otherBox->gameObject();
        for (std::size_t i = 0; i < otherObject.components().size(); ++i) otherObject.components()[i]->OnTriggerExit2D(box);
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

void TriggerSystem::Step() {
    if (mBoxes.empty() && mOverlaps.empty()) return;
    // Sweep along x: sort the boxes by their left edge and test each against
    // the following ones until their left edge passes its right edge.
    mSweep.clear();
    for (const auto& [id, box] : mBoxes) {
        const Rect bounds = box->WorldBounds();
        mSweep.push_back({bounds.minX, bounds.minY, bounds.maxX, bounds.maxY, id, &box->gameObject()});
    }
    std::sort(mSweep.begin(), mSweep.end(), [](const SweepEntry& a, const SweepEntry& b) {
        return a.minX != b.minX ? a.minX < b.minX : a.id < b.id;
    });
    mCurrent.clear();
    for (std::size_t i = 0; i < mSweep.size(); ++i) {
        const SweepEntry& first = mSweep[i];
        for (std::size_t j = i + 1; j < mSweep.size() && mSweep[j].minX <= first.maxX; ++j) {
            const SweepEntry& second = mSweep[j];
            if (first.object == second.object) continue;
            if (first.minY <= second.maxY && second.minY <= first.maxY) mCurrent.push_back(Key(first.id, second.id));
        }
    }
    std::sort(mCurrent.begin(), mCurrent.end());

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
