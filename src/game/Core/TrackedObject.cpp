/*
 * Pairs a raw object pointer with a weak lifetime token, which Get checks before it reads anything
 * from the object.
 */
#include "game/Core/TrackedObject.h"

#include "engine/Scene/GameObject.h"

namespace game {

TrackedObject::TrackedObject(engine::GameObject* object)
    : mObject(object), mAlive(object != nullptr ? object->LifetimeToken() : std::weak_ptr<void>{}) {}

engine::GameObject* TrackedObject::Get() const {
    if (mObject == nullptr || mAlive.expired() || mObject->pendingDestroy()) return nullptr;
    return mObject;
}

}  // namespace game
