/*
 * Keeps the object tree consistent while components are attached and objects are switched,
 * re-parented or destroyed. Active state flows from parent to children through
 * RefreshHierarchyActive, which also stops routines on components that go inactive. Destroy only
 * marks a subtree and tells the scene; Attach, SetParent and Find then consult the mark. Changes
 * stamp the tree's root with a fresh generation, which outdates answers cached for it.
 */
#include "engine/Scene/GameObject.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : mScene(&scene), mName(std::move(name)) {}

GameObject::~GameObject() { NoteHierarchyChange(); }

void GameObject::NoteTreeChange() {
    GameObject* root = this;
    while (root->mParent != nullptr) root = root->mParent;
    root->mTreeGeneration = ++sHierarchyGeneration;
}

std::uint64_t GameObject::treeGeneration() const {
    const GameObject* root = this;
    while (root->mParent != nullptr) root = root->mParent;
    return root->mTreeGeneration;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.mGameObject = this;
    mComponents.push_back(std::move(component));
    NoteTreeChange();
    mScene->Register(attached);
    // Added to an object that is being destroyed (from an OnDestroy, say):
    // it goes with the object, so the flush in progress must collect it.
    if (mPendingDestroy) mScene->NotePendingDestroy();
    // Awake needs the owner and scene registration set above, and must precede any OnEnable that
    // RefreshLive raises.
    attached.Awake();
    attached.RefreshLive();
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    NoteTreeChange();
    RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
    // Reads the parent's flag, so parents must update before children. A child with mActiveSelf
    // false stays inactive when its parent turns on, and the descent ends there.
    const bool active = mActiveSelf && (mParent == nullptr || mParent->mActiveInHierarchy);
    if (active == mActiveInHierarchy) return;
    mActiveInHierarchy = active;
    NoteTreeChange();
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component& component = *mComponents[i];
        if (!active) component.StopAllRoutines();
        component.RefreshLive();
    }
    for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->RefreshHierarchyActive();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == mParent) return;
    if (parent != nullptr && parent->mScene != mScene) {
        Log::Error("cannot parent '", mName, "' to '", parent->mName, "' in another scene");
        return;
    }
    // Starts at the new parent itself, so self-parenting is refused too; a cycle would make the
    // walks to the root endless.
    for (GameObject* above = parent; above != nullptr; above = above->mParent) {
        if (above == this) {
            Log::Error("cannot parent '", mName, "' under its own child");
            return;
        }
    }
    const Vector3 world = mTransform.position();
    NoteTreeChange();  // the tree it leaves
    if (mParent != nullptr) std::erase(mParent->mChildren, this);
    mParent = parent;
    if (mParent != nullptr) mParent->mChildren.push_back(this);
    NoteTreeChange();  // the tree it joins
    if (keepWorldPosition) mTransform.SetPosition(world);
    // Destroy marks only the children present when it runs, so one joining a doomed parent later
    // must be marked here.
    if (mParent != nullptr && mParent->mPendingDestroy) Destroy();
    RefreshHierarchyActive();
}

GameObject* GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* child : mChildren) {
        if (child->mName != head || child->mPendingDestroy) continue;
        if (slash == std::string_view::npos) return child;
        // A miss moves on to the next sibling of that name: for "Panel/Title", a first Panel
        // without a Title does not hide a second that has one.
        if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void GameObject::Destroy() {
    if (mPendingDestroy) return;
    mPendingDestroy = true;
    NoteTreeChange();
    mScene->NotePendingDestroy();
    for (GameObject* child : mChildren) child->Destroy();
}

}  // namespace engine
