#pragma once
// The loot of one expedition, kept apart from the village's stock until the
// party comes home: the exit copies it into the save slot, and a run that
// ends any other way (the leader's death, quitting) loses it with the
// scene. Each gain rises as a floating text where it was found. Entries keep
// the order in which their kinds were first found, the order the end panel
// lists them in.

#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/Item.h"
#include "game/Core/Resource.h"

namespace game {

class FloatingTextManager;
struct SaveData;

class DungeonInventory : public engine::Component {
public:
    using ResourceList = std::vector<std::pair<Resource, int>>;
    using ItemList = std::vector<std::pair<Item, int>>;

    static DungeonInventory* GetInstance() { return mInstance; }

    FloatingTextManager* floatingText = nullptr;  // may be absent

    void Awake() override;
    void OnDestroy() override;

    void AddResource(Resource type, int quantity, engine::Vector3 where);
    void AddItem(Item item, int quantity, engine::Vector3 where);
    const ResourceList& GetResources() const { return resourceQunatity; }
    const ItemList& GetItems() const { return itemQuantity; }
    // Into the slot: every kind marked discovered, every quantity added.
    void CopyResources(SaveData& slot) const;
    void CopyItems(SaveData& slot) const;

private:
    void Float(const std::string& name, int quantity, engine::Vector3 where) const;

    static inline DungeonInventory* mInstance = nullptr;
    ResourceList resourceQunatity;
    ItemList itemQuantity;
};

}  // namespace game
