#pragma once
// The toolkit button that an entry of a panel answers for (a task, a build
// or crafting entry, a trade city): its clicks press the entry, and losing
// the focus takes the entry's own highlight away. The two subscriptions end
// with the binding, so with the entry that holds it.

#include <functional>

#include "engine/Core/Event.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class ButtonBinding {
public:
    // `selection` is the entry's highlight field, read when the focus goes:
    // it may be set after binding, or stay empty.
    void Bind(engine::Button& button, std::function<void()> press, engine::GameObject* const& selection);

private:
    engine::Subscription mClick;
    engine::Subscription mDeselect;
};

}  // namespace game
