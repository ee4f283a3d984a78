#pragma once
// The one kind of resource an actor is carrying, how much of it, and the
// visible load on its back. Gathering fills it up to the carry capacity
// (the actions cap the amount; nothing is checked here), delivering empties
// it into the settlement stock.

#include "engine/Scene/Component.h"
#include "game/Core/Resource.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterResources : public engine::Component {
public:
    // Scene values: the visible load of each resource (may be absent).
    PerMember<Resource, engine::GameObject*> resourceObjects{};

    void OnEnable() override { HideAll(); }

    // Adds to the load when it is of the same kind; otherwise the load
    // becomes quantity of the new kind.
    void AddResouceToInventory(Resource type, int quantity);
    Resource GetResourceType() const { return mResourceInInventory; }
    int GetResourceQuantity() const { return mResourceQuantity; }
    void SetQuantity(int i) { mResourceQuantity = i; }
    void RemoveResouces();
    void HideAll();

private:
    Resource mResourceInInventory = Resource::Wood;
    int mResourceQuantity = 0;
};

}  // namespace game
