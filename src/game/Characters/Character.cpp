/*
 * Moves an actor along x, mirrors its visual root, keeps health and bar in step, and scales its
 * speeds with the rain. Awake looks up the components, OnEnable and OnDisable bracket the two rain
 * subscriptions, and Start caches the root's scale. The rain switches change just walkSlow and the
 * speeds; Update passes the flag on to the animator when it next runs. Animator, collider, root
 * and bar may each be null, and the work that needs them is then skipped.
 */
#include "game/Characters/Character.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Slider.h"
#include "game/Core/RainAnnouncements.h"

namespace game {

void Character::Awake() {
    // Replaces any collider assigned earlier, whereas an animator set beforehand is kept.
    mCollider = gameObject().GetComponent<engine::TriggerBox2D>();
    if (mAnimator == nullptr) mAnimator = gameObject().GetComponent<engine::Animator>();
}

void Character::OnEnable() {
    // Both callbacks hold a bare this, so OnDisable has to drop them before the actor goes away.
    mRainStart = RainAnnouncements::OnRainStart.Subscribe([this] { SetSnowAnimationOn(); });
    mRainStop = RainAnnouncements::OnRainStop.Subscribe([this] { SetSnowAnimationOff(); });
}

void Character::OnDisable() {
    mRainStart.Reset();
    mRainStop.Reset();
}

void Character::Start() { GetOriginalScale(); }

// Only this component writes "Snow" and "HasCart", so it sends them when they
// change (or the animator does) rather than every frame.
void Character::Update() {
    if (mAnimator == nullptr) return;
    // The animator itself is compared too: a newly assigned one has not been sent the flags, even
    // if they are unchanged.
    if (mAnimator == mFlagsSentTo && walkSlow == mSentSnow && hasCart == mSentHasCart) return;
    mAnimator->SetBool("Snow", walkSlow);
    mAnimator->SetBool("HasCart", hasCart);
    mFlagsSentTo = mAnimator;
    mSentSnow = walkSlow;
    mSentHasCart = hasCart;
}

void Character::SetStats(Traits myTrait) {
    walkSpeed = myTrait == Traits::QuickFooted ? engine::Random::Range(1.0f, 1.25f)
                                               : engine::Random::Range(0.75f, 1.0f);
    runSpeed = 2.0f * walkSpeed;
    // The speeds just drawn are unslowed. With the flag left set, SetSnowAnimationOn would return
    // early, and the end of the shower would double speeds that were never halved. A walk speed of
    // 1.2 drawn in rain ends as 0.6, with a run speed of 1.2.
    walkSlow = false;
    if (RainAnnouncements::GetIsRaining()) SetSnowAnimationOn();
    armor = myTrait == Traits::Strong ? 4 : 2;
}

void Character::WalkTowards(engine::Vector3 destination) { StepTowards(destination, walkSpeed); }

void Character::RunTowards(engine::Vector3 destination) { StepTowards(destination, runSpeed); }

void Character::StepTowards(engine::Vector3 destination, float speed) {
    engine::Vector3 position = transform().position();
    const float step = speed * engine::Time::deltaTime();
    const float gap = destination.x - position.x;
    // Within one step the actor lands exactly on the target instead of swinging around it. With a
    // step of 0.04, a gap of -0.03 snaps to the destination and a gap of -1 moves x by -0.04.
    position.x = std::fabs(gap) <= step ? destination.x : position.x + std::copysign(step, gap);
    transform().SetPosition(position);
}

engine::Vector2 Character::GetOriginalScale() {
    // Without a root nothing is cached: callers get (1, 1) and the next call tries again.
    if (!mOriginalScaleKnown && mRoot != nullptr) {
        originalScale = mRoot->transform().localScale;
        mOriginalScaleKnown = true;
    }
    return originalScale;
}

void Character::FlipToLookAtPoint(float x) {
    if (!canFlip) return;
    // A point exactly at the actor's own x counts as left.
    ForceFlip(x > transform().position().x);
}

void Character::ForceFlip(bool lookRight) {
    if (mRoot == nullptr) return;
    const engine::Vector2 scale = GetOriginalScale();
    // Built from the cached scale, not the current one, so facing the same way twice does not flip
    // back.
    mRoot->transform().localScale = lookRight ? engine::Vector2{-scale.x, scale.y} : scale;
}

void Character::SetAnimation(const std::string& anim) {
    if (mAnimator != nullptr) mAnimator->SetTrigger(anim);
}

void Character::Hide() {
    if (mRoot != nullptr) mRoot->SetActive(false);
    if (mCollider != nullptr) mCollider->SetEnabled(false);
    ShowHealthBar(false);
}

void Character::Show() {
    if (mRoot != nullptr) mRoot->SetActive(true);
    if (mCollider != nullptr) mCollider->SetEnabled(true);
    ShowHealthBar(currentHealth < mMaxHealth);
}

void Character::ReduceHealth(int damage) {
    // Health is not clamped at zero: 5 less 8 leaves -3, which hides the bar and sets "Dead".
    currentHealth -= damage;
    ShowHealthBar(true);
    SetHealthBarValue(static_cast<float>(currentHealth) / static_cast<float>(mMaxHealth));
    // Exactly 0 is not yet dead here: the brain decides death on its own.
    if (currentHealth < 0) {
        ShowHealthBar(false);
        if (mAnimator != nullptr) mAnimator->SetBool("Dead", true);
    }
}

void Character::ResetHealth() {
    currentHealth = mMaxHealth;
    SetHealthBarValue(1.0f);
    ShowHealthBar(false);
    if (mAnimator != nullptr) mAnimator->SetBool("Dead", false);
}

void Character::SetHalfHealth() {
    currentHealth = mMaxHealth / 2;
    SetHealthBarValue(0.5f);
}

void Character::AddHealth(int addition) {
    // Capped at the top, so 90 plus 30 with a maximum of 100 gives 100. The bar's visibility and
    // the "Dead" flag stay as they were.
    currentHealth = std::min(mMaxHealth, currentHealth + addition);
    SetHealthBarValue(static_cast<float>(currentHealth) / static_cast<float>(mMaxHealth));
}

int Character::GetBaseDamage() const { return engine::Random::Range(minBaseDamage, maxBaseDamage); }

float Character::GetMyExtantsX() const {
    if (mCollider == nullptr) return 0.0f;
    const engine::Rect bounds = mCollider->WorldBounds();
    // Half the width: bounds from 2 to 3 give 0.5.
    return (bounds.maxX - bounds.minX) * 0.5f;
}

// A shower that began before this actor was listening must not make it
// faster when it ends, so both switches only act on a change.
void Character::SetSnowAnimationOn() {
    if (walkSlow) return;
    walkSlow = true;
    walkSpeed *= 0.5f;
    runSpeed *= 0.5f;
}

void Character::SetSnowAnimationOff() {
    if (!walkSlow) return;
    walkSlow = false;
    // Doubling exactly undoes the halving in floating point, so repeated showers do not make the
    // speeds drift.
    walkSpeed *= 2.0f;
    runSpeed *= 2.0f;
}

void Character::ShowHealthBar(bool visible) {
    if (healthBar != nullptr) healthBar->gameObject().SetActive(visible);
}

void Character::SetHealthBarValue(float value) {
    if (healthBar != nullptr) healthBar->SetValue(value);
}

}  // namespace game
