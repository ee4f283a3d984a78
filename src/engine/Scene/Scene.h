#pragma once
// A scene: the objects of one level ("MainMenu", "world"...) and their
// components in creation order. The engine drives its frame phases; the
// SceneManager creates and replaces scenes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/GameObject.h"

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
        for (Component* component : mComponents) {
            if (component == nullptr || component->mDestroyed) continue;
            if (!includeInactive && !component->gameObject().activeInHierarchy()) continue;
            if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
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

private:
    friend class GameObject;
    friend class SceneManager;

    void Register(Component& component) { mComponents.push_back(&component); }
    void NotePendingDestroy() { mHasPendingDestroy = true; }
    // Moves a root object and its subtree into another scene.
    void TransferRoot(GameObject& root, Scene& target);

    std::string mName;
    std::int64_t mLoadedOnFrame = 0;
    std::vector<std::unique_ptr<GameObject>> mObjects;
    // Creation order. A component moved to another scene leaves a null
    // behind, so that a phase loop running over this list at that moment
    // neither skips nor repeats anyone; FlushDestroyed compacts.
    std::vector<Component*> mComponents;
    bool mHasPendingDestroy = false;
    bool mHasVacancies = false;
};

}  // namespace engine
