#pragma once
// The body of every actor (villager, visitor, player character, monster):
// movement along the ground line, facing, health and its bar, the fighting
// numbers, the animation parameters and the walking bounds. It is also the
// host of the actor's action routines, so stopping them is stopping every
// routine of this component.
//
// The art faces left: facing right mirrors the visual root in x. Snow slows
// the actor: while a shower lasts both speeds are halved and the animator's
// bool "Snow" is set.
//
// Build order on the actor's object: the body area (TriggerBox2D) and the
// Animator first, so that Awake finds them beside it.

#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Characters/BodyTuning.h"
#include "game/Core/Traits.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
class TriggerBox2D;
}  // namespace engine

namespace game {

class Character : public engine::Component, public BodyTuning {
public:
    // Scene values (the tuning values are the BodyTuning fields).
    engine::Slider* healthBar = nullptr;   // value 0..1; its object is shown and hidden
    engine::GameObject* mRoot = nullptr;   // the visual root: flipped and hidden
    engine::Animator* mAnimator = nullptr;      // found beside it when not set
    engine::TriggerBox2D* mCollider = nullptr;  // found beside it when created

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void SetStats(Traits myTrait);
    // One frame's step towards destination.x, never past it; y and z stay.
    void WalkTowards(engine::Vector3 destination);
    void RunTowards(engine::Vector3 destination);
    void FlipToLookAtPoint(float x);
    void ForceFlip(bool lookRight);
    void SetAnimation(const std::string& anim);
    void SetHasCart(bool value) { hasCart = value; }
    bool GetHasCart() const { return hasCart; }
    bool GetWalkSlow() const { return walkSlow; }

    void Hide();
    void Show();

    void ReduceHealth(int damage);
    void ResetHealth();
    void SetHalfHealth();
    void AddHealth(int addition);
    int GetHealth() const { return currentHealth; }
    int GetMaxHealth() const { return mMaxHealth; }
    int GetBaseArmor() const { return armor; }
    int GetBaseDamage() const;
    float GetAttackDuration() const { return attackDuration; }
    float GetAttackRecovery() const { return attackRecovery; }
    float GetDamageRecovery() const { return damangeRecovery; }
    float GetMyExtantsX() const;

    void SetLeftMostXPoint(float x) { maxLeftX = x; }
    void SetRightMostXPoint(float x) { maxRightX = x; }
    float GetLeftMostXPoint() const { return maxLeftX; }
    float GetRightMostXPoint() const { return maxRightX; }

    void SetSnowAnimationOn();
    void SetSnowAnimationOff();

    // The root's scale when the actor was made (facing left).
    engine::Vector2 GetOriginalScale();

private:
    void StepTowards(engine::Vector3 destination, float speed);
    void ShowHealthBar(bool visible);
    void SetHealthBarValue(float value);

    int currentHealth = 100;
    float maxLeftX = 0.0f;
    float maxRightX = 0.0f;
    bool walkSlow = false;
    bool hasCart = false;
    // What Update last sent to the animator, and to which one.
    engine::Animator* mFlagsSentTo = nullptr;
    bool mSentSnow = false;
    bool mSentHasCart = false;
    engine::Vector2 originalScale{1.0f, 1.0f};
    bool mOriginalScaleKnown = false;
    engine::Subscription mRainStart;
    engine::Subscription mRainStop;
};

}  // namespace game
