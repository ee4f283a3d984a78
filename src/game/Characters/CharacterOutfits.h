#pragma once
// Which hat, body and shoulder variant an actor wears. The variants are child
// objects of the actor; exactly the chosen one of each group is shown. The
// body and shoulder variants double as the armour look.

#include <vector>

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterOutfits : public engine::Component {
public:
    // Scene values: the variants of each group.
    std::vector<engine::GameObject*> hats;
    std::vector<engine::GameObject*> bodies;
    std::vector<engine::GameObject*> shoulders;

    // The chosen variant of each group (saved with the worker).
    int mHatIndex = 0;
    int mBodyIndex = 0;
    int mShoulderIndex = 0;

    void SetOutfits(int hatId, int bodyId, int shoulderId);
    // Draws each index uniformly from its group: hat, then body, then shoulder.
    void Randomize();
    void SetArmor(bool isWearing);

private:
    static void ShowOnly(const std::vector<engine::GameObject*>& group, int index, const char* groupName);
    static void ShowVariant(const std::vector<engine::GameObject*>& group, int index, bool visible);
};

}  // namespace game
