#include "engine/Physics/TriggerSystem.h"

#include <algorithm>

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
    for (PairKey key : mOverlaps) {
        const auto a = static_cast<std::uint32_t>(key >> 32);
        const auto b = static_cast<std::uint32_t>(key & 0xffffffffu);
        if (a == id) partners.push_back(b);
        if (b == id) partners.push_back(a);
    }
    std::sort(partners.begin(), partners.end());
    for (std::uint32_t partner : partners) mOverlaps.erase(Key(id, partner));
    // Forget the box before notifying, so callbacks see it gone.
    mIds.erase(found);
    for (std::uint32_t partner : partners) {
        auto other = mBoxes.find(partner);
        if (other == mBoxes.end()) continue;
        TriggerBox2D* otherBox = other->second;
        for (const auto& component : box.gameObject().components()) component->OnTriggerExit2D(*otherBox);
        for (const auto& component : otherBox->gameObject().components()) component->OnTriggerExit2D(box);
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
    // Sweep along x: sort the boxes by their left edge and test each against
    // the following ones until their left edge passes its right edge.
    struct Entry {
        Rect bounds;
        std::uint32_t id;
        GameObject* object;
    };
    std::vector<Entry> entries;
    entries.reserve(mBoxes.size());
    for (const auto& [id, box] : mBoxes) entries.push_back({box->WorldBounds(), id, &box->gameObject()});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.bounds.minX != b.bounds.minX ? a.bounds.minX < b.bounds.minX : a.id < b.id;
    });
    std::unordered_set<PairKey> current;
    current.reserve(mOverlaps.size() + 16);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size() && entries[j].bounds.minX <= entries[i].bounds.maxX; ++j) {
            if (entries[i].object == entries[j].object) continue;
            if (entries[i].bounds.Overlaps(entries[j].bounds)) current.insert(Key(entries[i].id, entries[j].id));
        }
    }
    // Notifications go out in a fixed order (by pair key) so replays match.
    std::vector<PairKey> exits;
    std::vector<PairKey> enters;
    for (PairKey key : mOverlaps) {
        if (!current.contains(key)) exits.push_back(key);
    }
    for (PairKey key : current) {
        if (!mOverlaps.contains(key)) enters.push_back(key);
    }
    std::sort(exits.begin(), exits.end());
    std::sort(enters.begin(), enters.end());
    mOverlaps = std::move(current);
    for (PairKey key : exits) Notify(static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key), false);
    for (PairKey key : enters) {
        // A callback may have removed one of the boxes (and its overlaps) meanwhile.
        if (!mOverlaps.contains(key)) continue;
        Notify(static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key), true);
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
