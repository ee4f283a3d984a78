#pragma once
// A label showing the name of one job. Filled once, when created (give the key to
// the constructor, or call Fill after setting it): the label takes a new
// language when its scene is next loaded.

#include "engine/Scene/Component.h"
#include "game/Core/Job.h"

namespace engine {
class UIText;
}

namespace game {

class JobTextLocalization : public engine::Component {
public:
    JobTextLocalization() = default;
    explicit JobTextLocalization(Job key) : myType(key) {}

    Job myType = Job::Wanderer;
    engine::UIText* myText = nullptr;  // found on the object when not set

    void Awake() override;
    void Fill();
};

}  // namespace game
