#pragma once
// A scene object that a routine or a brain follows over several frames.
// Objects are destroyed at the end of a frame, so the holder asks Get() each
// frame and treats null as "the target is gone".

#include <memory>

namespace engine {
class GameObject;
}

namespace game {

class TrackedObject {
public:
    TrackedObject() = default;
    explicit TrackedObject(engine::GameObject* object);
    engine::GameObject* Get() const;

private:
    engine::GameObject* mObject = nullptr;
    std::weak_ptr<void> mAlive;
};

}  // namespace game
