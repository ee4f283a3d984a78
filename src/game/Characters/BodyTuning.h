#pragma once
// An actor body's tuning values, with the defaults of a new Character: its
// two speeds, its health and armour, its base damage range, the timing of a
// blow and of a hit, and whether it turns to face where it goes. The actor
// templates read them from their asset files; a Character holds them as its
// own fields.

namespace game {

struct BodyTuning {
    float walkSpeed = 1.0f;
    float runSpeed = 2.0f;
    int mMaxHealth = 100;
    int armor = 3;
    int minBaseDamage = 10;
    int maxBaseDamage = 15;
    float attackDuration = 0.25f;
    float attackRecovery = 0.45f;
    float damangeRecovery = 0.3f;
    bool canFlip = true;
};

}  // namespace game
