#include "game/Characters/CharacterResources.h"

#include "engine/Scene/GameObject.h"

namespace game {

void CharacterResources::AddResouceToInventory(Resource type, int quantity) {
    if (type == mResourceInInventory) {
        mResourceQuantity += quantity;
    } else {
        // The old load is used up (skins become leather): only the new one shows.
        HideAll();
        mResourceInInventory = type;
        mResourceQuantity = quantity;
    }
    if (engine::GameObject* load = At(resourceObjects, type)) load->SetActive(true);
}

void CharacterResources::RemoveResouces() {
    mResourceQuantity = 0;
    HideAll();
}

void CharacterResources::HideAll() {
    for (engine::GameObject* load : resourceObjects) {
        if (load != nullptr) load->SetActive(false);
    }
}

}  // namespace game
