#pragma once
// The items an actor holds in its four slots (weapon or tool, shield, cart or
// bag, armour), their visible models, and the numbers they give: weapon
// damage and reach, and carry capacity. Item data (slot, effectiveness) comes
// from the ItemsManager.
//
// Build order on the actor's object: Character, CharacterResources and
// CharacterOutfits first, so that Awake finds them beside it.

#include "engine/Scene/Component.h"
#include "game/Core/Item.h"
#include "game/Core/ItemSlot.h"

namespace engine {
class GameObject;
}

namespace game {

class Character;
class CharacterOutfits;
class CharacterResources;

class CharacterItems : public engine::Component {
public:
    // Scene values: the visible model of each item (may be absent).
    PerMember<Item, engine::GameObject*> itemObjects{};

    // What each slot holds; slotItems is meaningful only where the flag is set.
    PerMember<ItemSlot, bool> hasSlotItems{};
    PerMember<ItemSlot, Item> slotItems{};

    void Awake() override;

    // Puts the item into its slot. A model of an item that was in the slot
    // before stays shown: callers take that one out first.
    void AddItem(Item type);
    void RemoveItem(Item type, ItemSlot slot);
    void UpdateItems();
    void DoCarryCapacityCheck();
    void ItemVisiblityCheck();
    void ClearAll();

    bool isSlotEmpty(ItemSlot slot) const { return !At(hasSlotItems, slot); }
    bool HasItemInSlot(Item type, ItemSlot slot) const;
    int GetCarryCapacity() const;
    int GetWeaponDamage() const;
    float GetWeaponRange() const;
    bool GetHasWeapon() const { return At(hasSlotItems, ItemSlot::RightHand); }
    Item GetWeapon() const { return At(slotItems, ItemSlot::RightHand); }

    // Reach of a weapon held in the right hand.
    static float WeaponReach(Item weapon);

private:
    void ShowModel(Item type, bool visible);
    void HideAllModels();

    Character* mCharacter = nullptr;
    CharacterOutfits* mOutfits = nullptr;
    CharacterResources* mResources = nullptr;
};

}  // namespace game
