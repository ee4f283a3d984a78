/*
 * Shows one variant per outfit group by switching child objects on and off. SetOutfits stores the
 * three indices, and SetArmor later uses the stored body and shoulder indices to find the variants
 * to switch, so it belongs after the outfit is chosen.
 */
#include "game/Characters/CharacterOutfits.h"

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"

namespace game {

void CharacterOutfits::SetOutfits(int hatId, int bodyId, int shoulderId) {
    mHatIndex = hatId;
    mBodyIndex = bodyId;
    mShoulderIndex = shoulderId;
    ShowOnly(hats, hatId, "hat");
    ShowOnly(bodies, bodyId, "body");
    ShowOnly(shoulders, shoulderId, "shoulder");
}

void CharacterOutfits::Randomize() {
    // Separate statements fix the order of the draws; as arguments of one call, their order would
    // be unspecified in C++.
    const int hat = engine::Random::Range(0, static_cast<int>(hats.size()));
    const int body = engine::Random::Range(0, static_cast<int>(bodies.size()));
    const int shoulder = engine::Random::Range(0, static_cast<int>(shoulders.size()));
    SetOutfits(hat, body, shoulder);
}

void CharacterOutfits::SetArmor(bool isWearing) {
    // The hat is left as it is.
    ShowVariant(bodies, mBodyIndex, isWearing);
    ShowVariant(shoulders, mShoulderIndex, isWearing);
}

void CharacterOutfits::ShowOnly(const std::vector<engine::GameObject*>& group, int index, const char* groupName) {
    // A saved index from another version of the template shows nothing of
    // that group rather than a wrong variant.
    if (!group.empty() && (index < 0 || index >= static_cast<int>(group.size()))) {
        // With 3 variants, index 3 is logged and the loop below hides all three. An empty group
        // gives no warning.
        engine::Log::Warning("outfit ", groupName, " index ", index, " is outside its ", group.size(), " variants");
    }
    for (int i = 0; i < static_cast<int>(group.size()); ++i) {
        if (group[static_cast<std::size_t>(i)] != nullptr) group[static_cast<std::size_t>(i)]->SetActive(i == index);
    }
}

void CharacterOutfits::ShowVariant(const std::vector<engine::GameObject*>& group, int index, bool visible) {
    // An index that ShowOnly warned about is still stored, so it is checked again before use.
    if (index < 0 || index >= static_cast<int>(group.size())) return;
    if (engine::GameObject* variant = group[static_cast<std::size_t>(index)]) variant->SetActive(visible);
}

}  // namespace game
