#pragma once
// A line naming the worker being viewed: "Name, Trait Job", written each
// time it is shown.

#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class WorkerNameAndJobDisplay : public engine::Component {
public:
    engine::UIText* output = nullptr;  // scene value

    void OnEnable() override;
};

}  // namespace game
