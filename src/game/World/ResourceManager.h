#pragma once
// The settlement's store of resources. The stock itself lives in the current
// save slot (resourceQuantity, hasResourceBeenDiscovered) and this is the only
// code that changes it: every change shows a floating text where it happened
// and raises OnUpdateResource. It also answers two questions of the actions:
// a random tree to cut, and the nearest shelter to sleep or unload in.

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/Resource.h"

namespace engine {
class GameObject;
}

namespace game {

class BuildingClick;
class FloatingTextNotice;

class ResourceManager : public engine::Component {
public:
    static ResourceManager* GetInstance() { return mInstance; }

    // Scene values.
    PerMember<Resource, std::string> Sprite{};  // icon picture of each resource
    BuildingClick* shelterPos = nullptr;         // the first shelter of the settlement
    FloatingTextNotice* floatingText = nullptr;

    // Every object tagged "Tree" when the manager was created.
    static inline std::vector<engine::GameObject*> forest;
    static inline engine::Event<> OnUpdateResource;

    void Awake() override;
    void OnDestroy() override;

    void AddResource(Resource resourceType, int quantity, engine::Vector3 positionAtAdded);
    // Takes at most what the stock holds and answers the amount taken.
    int RemoveResource(Resource resourceType, int qunatity, engine::Vector3 positionAtAdded);
    int GetResourceQuantity(Resource type) const;
    // Whether the resource has ever been added (discovered).
    bool GetResourceAccess(Resource type) const;
    const std::string& GetIcon(Resource i) const { return At(Sprite, i); }
    engine::GameObject* GetRandomTree() const;
    // The nearest of the first shelter and the huts that stand; on a tie the
    // first shelter, then the huts by the woods, the river and the temple.
    BuildingClick* GetShelter(engine::Vector3 actor) const;

private:
    void ShowChange(Resource type, const char* sign, int quantity, engine::Vector3 where) const;

    static inline ResourceManager* mInstance = nullptr;
};

}  // namespace game
