#pragma once
// A scene's components sorted by the types that FindObjectsOfType is asked
// for. Answering "every Canvas" or "every BuildingClick" used to mean a
// dynamic_cast on each component of the scene, every time, and some of those
// questions are asked every frame. Here the first question about a type
// scans the scene once; later ones read the list. The lists follow the scene:
// a new component is tested against each type asked for so far and appended
// (it is the newest, so creation order holds), destroyed ones are dropped,
// and a move between scenes (rare) marks every list stale. Whether a
// component is active is not part of the list: the caller filters on it,
// since it changes freely.

#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"

namespace engine {

class ComponentsByType {
public:
    // A component of the type, with the pointer already cast to it.
    struct Match {
        Component* component;
        void* typed;
    };

    // The scene's components that are a T, in the order of `all`.
    template <typename T>
    const std::vector<Match>& Of(const std::vector<Component*>& all) {
        Entry& entry = mEntries[std::type_index(typeid(T))];
        if (entry.cast == nullptr) entry.cast = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
        if (entry.generation != mGeneration) {
            entry.matches.clear();
            for (Component* component : all) {
                if (component == nullptr) continue;
                if (T* typed = dynamic_cast<T*>(component)) entry.matches.push_back({component, typed});
            }
            entry.generation = mGeneration;
        }
        return entry.matches;
    }

    // A component newer than all others joined the scene.
    void Add(Component* component) {
        for (auto& [type, entry] : mEntries) {
            if (entry.generation != mGeneration) continue;  // rebuilt when asked for
            if (void* typed = entry.cast(component)) entry.matches.push_back({component, typed});
        }
    }

    // Drops the components for which gone() is true.
    template <typename Gone>
    void Remove(Gone&& gone) {
        for (auto& [type, entry] : mEntries) {
            std::erase_if(entry.matches, [&](const Match& match) { return gone(*match.component); });
        }
    }

    // Every list is rebuilt when next asked for.
    void Invalidate() { ++mGeneration; }

private:
    struct Entry {
        std::uint64_t generation = 0;  // stale while it differs from mGeneration
        void* (*cast)(Component*) = nullptr;
        std::vector<Match> matches;
    };
    std::uint64_t mGeneration = 1;
    std::unordered_map<std::type_index, Entry> mEntries;
};

}  // namespace engine
