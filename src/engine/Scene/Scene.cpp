/*
 * Owns the objects of one scene and takes their components through the start, update and
 * late-update phases and through destruction. A component gets a serial when it registers; that
 * serial is its key in the phase lists, and SyncPhases derives list membership from its flags.
 * Destruction has two steps: objects are marked first, then FlushDestroyed notifies their
 * components and frees them. TransferRoot hands a subtree to another scene and renumbers its
 * components there.
 */
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Core/Log.h"

namespace engine {

Scene::Scene(std::string name) : mName(std::move(name)) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent != nullptr && &parent->scene() != this) return parent->scene().CreateObject(std::move(name), parent);
    mObjects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *mObjects.back();
    if (parent != nullptr) object.SetParent(parent);
    return object;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> found;
    for (const auto& object : mObjects) {
        if (object->parent() == nullptr && !object->pendingDestroy()) found.push_back(object.get());
    }
    return found;
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Without a slash, substr(0, npos) takes the whole path. For "A/B" the head is "A" and the
    // rest goes to that root's own Find; when it has no "B", the next root named "A" is tried.
    const std::string_view head = path.substr(0, slash);
    for (const auto& object : mObjects) {
        if (object->parent() != nullptr || object->pendingDestroy() || object->name() != head) continue;
        if (slash == std::string_view::npos) return object.get();
        if (GameObject* found = object->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Register(Component& component) {
    component.mSerial = mNextSerial++;
    mComponents.push_back(&component);
    mByType.Add(&component);
}

void Scene::SyncPhases(Component& component) {
    const bool live = component.mLive;
    const bool started = component.mStarted;
    Place(mUnstarted, component, live && !started);
    Place(mUpdaters, component, live && started && component.mHasOwnUpdate);
    Place(mLateUpdaters, component, live && started && component.mHasOwnLateUpdate);
}

void Scene::Place(PhaseList& list, Component& component, bool member) {
    if (member) {
        list.Insert(component.mSerial, &component);
    } else {
        list.Remove(component.mSerial);
    }
}

void Scene::LeavePhases(const Component& component) {
    mUnstarted.Remove(component.mSerial);
    mUpdaters.Remove(component.mSerial);
    mLateUpdaters.Remove(component.mSerial);
}

void Scene::RunStarts() {
    mUnstarted.Run(mNextSerial, [this](Component& component) {
        // Set before Start runs: SyncPhases then takes the component out of mUnstarted, so it is
        // not started a second time even if Start leads to another sync.
        component.mStarted = true;
        SyncPhases(component);
        component.Start();
    });
}

void Scene::RunUpdates() {
    mUpdaters.Run(mNextSerial, [this](Component& component) {
        component.Update();
        // The flag can go false during the call, when the empty default Update turns out to be the
        // one that ran; syncing then drops the component from mUpdaters.
        if (!component.mHasOwnUpdate) SyncPhases(component);
    });
}

void Scene::RunLateUpdates() {
    mLateUpdaters.Run(mNextSerial, [this](Component& component) {
        component.LateUpdate();
        if (!component.mHasOwnLateUpdate) SyncPhases(component);
    });
}

void Scene::FlushDestroyed() {
    if (mHasVacancies) {
        std::erase(mComponents, nullptr);
        mHasVacancies = false;
    }
    // OnDisable and OnDestroy may destroy further objects or add components
    // to dying ones: notify until a pass marks nothing new, and only then free.
    bool anyDestroyed = false;
    while (mHasPendingDestroy) {
        // Cleared before the callbacks, so that a Destroy made by one of them raises it again and
        // earns another pass.
        mHasPendingDestroy = false;
        anyDestroyed = true;
        // Collected first, because a callback may register components and so grow mComponents,
        // which must not happen while it is being walked.
        std::vector<Component*> dying;
        for (Component* component : mComponents) {
            if (component != nullptr && component->gameObject().pendingDestroy() && !component->mDestroyed) {
                dying.push_back(component);
            }
        }
        for (Component* component : dying) {
            component->mDestroyed = true;
            if (component->mLive) {
                component->mLive = false;
                SyncPhases(*component);
                component->OnDisable();
            }
        }
        for (Component* component : dying) component->StopAllRoutines();
        for (Component* component : dying) component->OnDestroy();
    }
    if (!anyDestroyed) return;

    // The component and type lists drop their raw pointers while the components still exist, since
    // both tests read mDestroyed; the objects are freed last.
    std::erase_if(mComponents, [](Component* component) { return component == nullptr || component->mDestroyed; });
    mHasVacancies = false;
    mByType.Remove([](const Component& component) { return component.mDestroyed; });
    for (const auto& object : mObjects) {
        GameObject* parent = object->parent();
        // Only the top of a dying subtree is unhooked: if B under a live A dies with its child C,
        // B leaves A's children, while C is skipped because its parent B is going too.
        if (object->pendingDestroy() && parent != nullptr && !parent->pendingDestroy()) {
            std::erase(parent->mChildren, object.get());
            // The live tree it leaves: what was kept of it may name the dying.
            parent->NoteTreeChange();
        }
    }
    std::erase_if(mObjects, [](const auto& object) { return object->pendingDestroy(); });
}

void Scene::DestroyAll() {
    // An OnDestroy may spawn new objects; they go too, so that no component
    // (or routine it started) outlives the scene. A few passes suffice for
    // any sane scene; past that something respawns without end.
    mTearingDown = true;
    for (int pass = 0; pass < 8 && !mObjects.empty(); ++pass) {
        for (const auto& object : mObjects) object->Destroy();
        FlushDestroyed();
    }
    mTearingDown = false;
    if (!mObjects.empty()) Log::Error("scene '", mName, "': objects kept being made while it was destroyed");
}

// The target must be another scene, as its mObjects grows while this one's is walked.
void Scene::TransferRoot(GameObject& root, Scene& target) {
    std::unordered_set<GameObject*> subtree;
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        subtree.insert(object);
        for (GameObject* child : object->children()) pending.push_back(child);
    }
    for (auto& object : mObjects) {
        if (subtree.contains(object.get())) {
            object->mScene = &target;
            target.mObjects.push_back(std::move(object));
        }
    }
    std::erase_if(mObjects, [](const auto& object) { return object == nullptr; });
    for (Component*& component : mComponents) {
        if (component != nullptr && subtree.contains(&component->gameObject())) {
            // It takes its place in the target's creation order at the end.
            target.mComponents.push_back(component);
            // Must precede the new serial, since the lists know the component by its old one.
            // Serials 3 and 7 moved to a target whose next is 5 become 5 and 6, keeping their
            // order.
            LeavePhases(*component);
            component->mSerial = target.mNextSerial++;
            target.SyncPhases(*component);
            component = nullptr;
            mHasVacancies = true;
        }
    }
    mByType.Invalidate();
    target.mByType.Invalidate();
    // The mark travels with the object, but this flag belongs to the scene: without it the
    // target's FlushDestroyed could return without a pass.
    if (root.pendingDestroy()) target.mHasPendingDestroy = true;
}

}  // namespace engine
