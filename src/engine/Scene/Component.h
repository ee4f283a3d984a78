#pragma once
// Behaviour attached to a GameObject. The engine calls, per component:
//   Awake      when it is created;
//   OnEnable   when it becomes active in the hierarchy (and enabled);
//   Start      once, before its first Update;
//   Update, then LateUpdate, every frame while active and enabled;
//   OnDisable  when it stops being active or enabled;
//   OnDestroy  when its object is destroyed (at the end of the frame).
// Within a frame, components run in creation order. A component hosts timed
// routines; deactivating its object or destroying it stops them.
//
// The default Update and LateUpdate do nothing but note that they are the
// default, so that the scene stops calling them; an override must therefore
// never call Component::Update or Component::LateUpdate.

#include <cstdint>
#include <memory>

#include "engine/Routines/Routine.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
class TriggerBox2D;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *mGameObject; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    // Runs the routine up to its first wait, hosted by this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Expires when the component is destroyed; for systems that keep a
    // reference to it (tweens, delayed calls) without owning it.
    std::weak_ptr<void> LifetimeToken() const { return mAlive; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { mHasOwnUpdate = false; }
    virtual void LateUpdate() { mHasOwnLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(TriggerBox2D& /*other*/) {}
    virtual void OnTriggerExit2D(TriggerBox2D& /*other*/) {}

private:
    friend class GameObject;
    friend class Scene;

    // Brings OnEnable/OnDisable in line with whether the component is live.
    void RefreshLive();

    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mLive = false;  // OnEnable was called and OnDisable not since
    bool mStarted = false;
    bool mDestroyed = false;
    bool mHasOwnUpdate = true;      // until the default Update runs
    bool mHasOwnLateUpdate = true;  // until the default LateUpdate runs
    std::uint64_t mSerial = 0;      // its place in its scene's creation order
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

}  // namespace engine
