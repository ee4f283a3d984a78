#pragma once
// A scene: the objects of one level ("MainMenu", "world"...) and their
// components in creation order. The engine drives its frame phases; the
// SceneManager creates and replaces scenes.
//
// Each phase runs over its own list (PhaseList), a subsequence of the
// creation order that holds only the components with work in that phase:
// a component joins and leaves the lists as it becomes live or not (OnEnable,
// OnDisable), starts, or turns out to have only the empty default Update or
// LateUpdate. So a frame's cost follows the components at work.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/ComponentsByType.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/PhaseList.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return mName; }
    // The frame at whose end the scene was built; its components start on the next.
    std::int64_t loadedOnFrame() const { return mLoadedOnFrame; }

    // A child is made in its parent's scene: under an object kept across
    // loads it lands in the persistent scene with its parent.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> roots() const;
    // The first root object with that name, or a path "Root/Child/...".
    GameObject* Find(std::string_view path) const;
    std::size_t objectCount() const { return mObjects.size(); }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const ComponentsByType::Match& match : mByType.Of<T>(mComponents)) {
            if (match.component->mDestroyed) continue;
            if (!includeInactive && !match.component->gameObject().activeInHierarchy()) continue;
            found.push_back(static_cast<T*>(match.typed));
        }
        return found;
    }

    // Frame phases, called by the engine.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // Destroys the objects marked during the frame.
    void FlushDestroyed();
    // Destroys every object (the scene is being replaced).
    void DestroyAll();
    // True while DestroyAll runs: the scene's rules must not react to the
    // departures of objects that are all going.
    bool tearingDown() const { return mTearingDown; }

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    void Register(Component& component);
    // Brings the component's membership of the phase lists in line with its
    // flags (live, started, own Update and LateUpdate).
    void SyncPhases(Component& component);
    static void Place(PhaseList& list, Component& component, bool member);
    void LeavePhases(const Component& component);
    void NotePendingDestroy() { mHasPendingDestroy = true; }
    // Moves a root object and its subtree into another scene.
    void TransferRoot(GameObject& root, Scene& target);

    std::string mName;
    std::int64_t mLoadedOnFrame = 0;
    std::vector<std::unique_ptr<GameObject>> mObjects;
    // Every component, in creation order. A component moved to another
    // scene leaves a null behind, so that a loop running over this list at
    // that moment (FlushDestroyed's) neither skips nor repeats anyone;
    // FlushDestroyed compacts.
    std::vector<Component*> mComponents;
    std::uint64_t mNextSerial = 1;  // a component's place in the creation order
    PhaseList mUnstarted;           // live, not started
    PhaseList mUpdaters;            // live, started, with an Update of its own
    PhaseList mLateUpdaters;        // live, started, with a LateUpdate of its own
    mutable ComponentsByType mByType;
    bool mHasPendingDestroy = false;
    bool mHasVacancies = false;
    bool mTearingDown = false;
};

}  // namespace engine
