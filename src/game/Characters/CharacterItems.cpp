/*
 * Keeps one item per slot and derives the actor's look and numbers from that. A slot's flag
 * decides whether its item counts, as slotItems keeps the old value after a removal. Changes go
 * through the slot first, then the model, and then UpdateItems, which passes armour to the outfits
 * and the cart to the Character. Damage and capacity are looked up in the ItemsManager at each
 * call, with fallbacks when it is absent.
 */
#include "game/Characters/CharacterItems.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterOutfits.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/ItemsManager.h"

namespace game {

void CharacterItems::Awake() {
    mCharacter = gameObject().GetComponent<Character>();
    mOutfits = gameObject().GetComponent<CharacterOutfits>();
    mResources = gameObject().GetComponent<CharacterResources>();
}

void CharacterItems::AddItem(Item type) {
    const ItemsManager* items = ItemsManager::GetInstance();
    if (items == nullptr) {
        engine::Log::Warning("cannot take ", EnumName(type), ": no item data in the scene");
        return;
    }
    // The item's own data picks the slot, so the caller can't choose it; whatever the slot held is
    // overwritten.
    const ItemSlot slot = items->GetSlot(type);
    At(hasSlotItems, slot) = true;
    At(slotItems, slot) = type;
    ShowModel(type, true);
    UpdateItems();
}

void CharacterItems::RemoveItem(Item type, ItemSlot slot) {
    // The flag must fall before the capacity check, which then sees an empty carry slot and a
    // capacity of 1: an actor with 4 Wood that loses its cart keeps 1. The type only selects the
    // model to hide.
    At(hasSlotItems, slot) = false;
    ShowModel(type, false);
    DoCarryCapacityCheck();
    UpdateItems();
}

void CharacterItems::UpdateItems() {
    if (!isSlotEmpty(ItemSlot::Armor) && mOutfits != nullptr) mOutfits->SetArmor(true);
    if (mCharacter != nullptr) mCharacter->SetHasCart(HasItemInSlot(Item::Cart, ItemSlot::CarryItem));
}

void CharacterItems::DoCarryCapacityCheck() {
    if (mResources == nullptr) return;
    const int capacity = GetCarryCapacity();
    // The load is only ever cut down; one below capacity stays as it is.
    if (mResources->GetResourceQuantity() > capacity) mResources->SetQuantity(capacity);
}

void CharacterItems::ItemVisiblityCheck() {
    // Hiding everything first also clears models left over from replaced items.
    HideAllModels();
    for (ItemSlot slot : AllMembers<ItemSlot>()) {
        if (!isSlotEmpty(slot)) ShowModel(At(slotItems, slot), true);
    }
    UpdateItems();
}

void CharacterItems::ClearAll() {
    // This has to run before the flags are cleared, or the armour slot would already read as
    // empty.
    if (!isSlotEmpty(ItemSlot::Armor) && mOutfits != nullptr) mOutfits->SetArmor(false);
    hasSlotItems.fill(false);
    HideAllModels();
}

bool CharacterItems::HasItemInSlot(Item type, ItemSlot slot) const {
    return At(hasSlotItems, slot) && At(slotItems, slot) == type;
}

int CharacterItems::GetCarryCapacity() const {
    // Bare hands carry 1.
    if (isSlotEmpty(ItemSlot::CarryItem)) return 1;
    const ItemsManager* items = ItemsManager::GetInstance();
    if (items == nullptr) return 1;
    return items->GetEffectiveness(At(slotItems, ItemSlot::CarryItem));
}

int CharacterItems::GetWeaponDamage() const {
    if (!GetHasWeapon()) return 0;
    const ItemsManager* items = ItemsManager::GetInstance();
    return items != nullptr ? items->GetEffectiveness(GetWeapon()) : 0;
}

float CharacterItems::GetWeaponRange() const { return GetHasWeapon() ? WeaponReach(GetWeapon()) : 0.0f; }

float CharacterItems::WeaponReach(Item weapon) {
    switch (weapon) {
        case Item::HuntingBow: return 5.0f;
        case Item::FlamingSword:
        case Item::WoodenSpear: return 0.5f;
        case Item::SteelSword:
        case Item::Sickle:
        case Item::IronAxe:
        case Item::Pickaxe: return 0.4f;
        // Items not listed above have no reach.
        default: return 0.0f;
    }
}

void CharacterItems::ShowModel(Item type, bool visible) {
    if (engine::GameObject* model = At(itemObjects, type)) model->SetActive(visible);
}

void CharacterItems::HideAllModels() {
    for (engine::GameObject* model : itemObjects) {
        if (model != nullptr) model->SetActive(false);
    }
}

}  // namespace game
