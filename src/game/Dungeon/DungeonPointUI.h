#pragma once
// One room's marker on the dungeon's map: a connector line to the next
// marker and the mark that says the party is here.

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class DungeonPointUI : public engine::Component {
public:
    engine::GameObject* line = nullptr;
    engine::GameObject* highlight = nullptr;

    void SetLine(bool show);
    void SetHighlight(bool show);
    bool IsHighlighted() const;
};

}  // namespace game
