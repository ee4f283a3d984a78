#pragma once
// Shows some objects of the village only while a building stands: the
// sheep appear in the pasture once it is built. It looks at the save slot
// each frame (one flag), so a building raised, loaded or reloaded shows
// them alike.

#include <vector>

#include "engine/Scene/Component.h"
#include "game/Core/Building.h"

namespace engine {
class GameObject;
}

namespace game {

class ShowWhenBuilt : public engine::Component {
public:
    Building building = Building::Pasture;
    std::vector<engine::GameObject*> shown;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace game
