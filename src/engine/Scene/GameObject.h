#pragma once
// A scene object: a name, a tag, an active flag, a place in the hierarchy, a
// transform and its components. Objects are made by their Scene and destroyed
// with Destroy(), which takes effect at the end of the frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }

    GameObject* parent() const { return mParent; }
    const std::vector<GameObject*>& children() const { return mChildren; }
    // Re-parents the object; with keepWorldPosition its world position stays.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    // A direct child by name, or a path of names joined by "/".
    GameObject* Find(std::string_view path) const;

    Scene& scene() const { return *mScene; }

    // Marks this object and its children for destruction at the end of the frame.
    void Destroy();
    bool pendingDestroy() const { return mPendingDestroy; }
    std::weak_ptr<void> LifetimeToken() const { return mAlive; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : mComponents) {
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : mComponents) {
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
        return found;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (GameObject* child : mChildren) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    // Grows whenever any object's place in the tree, active flag, components
    // or life changes, so that answers derived from the tree (an element's
    // canvas, a canvas's layout groups) can be kept until it moves.
    static std::uint64_t hierarchyGeneration() { return sHierarchyGeneration; }
    // The same, for this object's own tree only (the objects under its root):
    // a change elsewhere in the scene, a villager made or destroyed, leaves
    // it as it is. Values are never reused, so a cache kept for one tree
    // never matches another's.
    std::uint64_t treeGeneration() const;

private:
    friend class Scene;
    friend class SceneManager;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !mActiveInHierarchy) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (GameObject* child : mChildren) child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void RefreshHierarchyActive();
    void MoveToScene(Scene& scene);
    static void NoteHierarchyChange() { ++sHierarchyGeneration; }
    // A change at this object: the scene's count and its tree's.
    void NoteTreeChange();

    static inline std::uint64_t sHierarchyGeneration = 0;

    Scene* mScene;
    std::uint64_t mTreeGeneration = ++sHierarchyGeneration;  // read on roots
    std::string mName;
    std::string mTag = "Untagged";
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mPendingDestroy = false;
    GameObject* mParent = nullptr;
    std::vector<GameObject*> mChildren;
    Transform mTransform{*this};
    std::vector<std::unique_ptr<Component>> mComponents;
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

}  // namespace engine
