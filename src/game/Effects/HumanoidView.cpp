/*
 * Turns an actor's game state into the picture lists that draw it. FindBody caches the components
 * to read; each fill then runs ResolveParts to choose pictures, Animate to work out the pose, and
 * HumanoidRig::Layout to place both into the lit and glow lists. Animate comes after ResolveParts
 * because it checks for a drawn cart, and before mLastX is updated because it measures pace from
 * the previous position. The pose carries over between fills, so a new clip can blend from it.
 */
#include "game/Effects/HumanoidView.h"

#include <cmath>
#include <functional>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterOutfits.h"
#include "game/Characters/CharacterResources.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/DayLight.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/Wheel.h"

namespace game {
namespace {

// Seconds a change of clip takes to blend in.
constexpr float kBlendTime = 0.12f;
// Walking pace at which the walk cycle runs at its own speed.
constexpr float kWalkPace = 1.0f;
constexpr float kRunPace = 2.0f;
constexpr float kHitFlash = 0.12f;

// The part lists keep the returned view after the string built for path is gone, so it has to
// point at the manifest's own text and not into path.
std::string_view Art(const std::string& path) { return ArtManifest::Get().Stable(path); }

std::string_view CharacterArt(const std::string& name) { return Art("characters/" + name + ".svg"); }

// The first active variant wins. With none active the fallback index decides, and one out of range
// gives nullptr, which is why hats and shoulders pass -1. The fallback entry can itself be null,
// so callers still check.
const engine::GameObject* Shown(const std::vector<engine::GameObject*>& variants, int fallback) {
    for (const engine::GameObject* variant : variants) {
        if (variant != nullptr && variant->activeSelf()) return variant;
    }
    if (fallback >= 0 && fallback < static_cast<int>(variants.size())) return variants[static_cast<std::size_t>(fallback)];
    return nullptr;
}

bool ModelShown(const CharacterItems& items, Item item) {
    const engine::GameObject* model = At(items.itemObjects, item);
    return model != nullptr && model->activeSelf();
}

// The picture of the item in the slot when its model is shown, else empty.
std::string_view ShownInSlot(const CharacterItems* items, ItemSlot slot, Item* which = nullptr) {
    if (items == nullptr || items->isSlotEmpty(slot)) return {};
    const Item item = At(items->slotItems, slot);
    // A slot can be filled while its model is hidden, and then nothing is drawn. On every empty
    // result which is left untouched.
    if (!ModelShown(*items, item)) return {};
    if (which != nullptr) *which = item;
    return ArtManifest::Get().Stable("items/" + std::string(EnumName(item)) + ".svg");
}

}  // namespace

HumanoidView& HumanoidView::Attach(engine::GameObject& actor, Figure figure, int sortingOrder) {
    auto& view = actor.AddComponent<HumanoidView>();
    view.figure = figure;
    const FigureLayers layers = AddFigureLayers(actor, sortingOrder, view);
    view.lit = layers.lit;
    view.glow = layers.glow;
    return view;
}

void HumanoidView::Start() { FindBody(); }

// Can run more than once: FillParts calls it again for as long as no Character is found, so the
// wheel is looked up only while mWheel is null.
void HumanoidView::FindBody() {
    engine::GameObject& actor = gameObject();
    mCharacter = actor.GetComponent<Character>();
    mOutfits = actor.GetComponent<CharacterOutfits>();
    mItems = actor.GetComponent<CharacterItems>();
    mResources = actor.GetComponent<CharacterResources>();
    mAnimator = mCharacter != nullptr && mCharacter->mAnimator != nullptr ? mCharacter->mAnimator
                                                                          : actor.GetComponent<engine::Animator>();
    // The same villager keeps the same face from one visit to the next.
    const AI* brain = actor.GetComponent<AI>();
    const std::string& name = brain != nullptr && !brain->mName.empty() ? brain->mName : actor.name();
    // The remainder is taken before the cast, so the index stays within 0..3; ResolveParts adds
    // one to reach head_1 to head_4.
    mHead = static_cast<int>(std::hash<std::string>{}(name) % 4);
    // Starting from the present place keeps the first fill from reading the distance from zero as
    // pace.
    if (mCharacter != nullptr && mCharacter->mRoot != nullptr) mLastX = mCharacter->mRoot->transform().position().x;
    // The cart's wheel turns as the cart rolls.
    if (mItems != nullptr && mWheel == nullptr) {
        if (engine::GameObject* cart = At(mItems->itemObjects, Item::Cart)) {
            mWheel = cart->GetComponent<Wheel>();
            if (mWheel == nullptr) mWheel = &cart->AddComponent<Wheel>();
        }
    }
}

void HumanoidView::ResolveParts() {
    HumanoidParts parts;
    std::string prefix;
    switch (figure) {
        case Figure::Villager: prefix = "characters/Villager_"; break;
        case Figure::Player: prefix = "characters/Player_"; break;
        case Figure::TribalWarrior: prefix = "monsters/parts/TribalWarrior_"; break;
    }
    parts.legBack = Art(prefix + "legBack.svg");
    parts.legFront = Art(prefix + "legFront.svg");
    const std::string_view armour = ShownInSlot(mItems, ItemSlot::Armor);
    if (figure == Figure::Villager) {
        parts.head = Art(prefix + "head_" + std::to_string(mHead + 1) + ".svg");
        const engine::GameObject* body = mOutfits ? Shown(mOutfits->bodies, mOutfits->mBodyIndex) : nullptr;
        const std::string bodyName = body != nullptr ? body->name() : "Villager_body_1";
        if (!armour.empty()) {
            // Armour is a torso of its own over the plain linen sleeves.
            parts.body = armour;
            parts.armFront = Art(prefix + "armFront.svg");
            parts.armBack = Art(prefix + "armBack.svg");
        } else {
            // The sleeves follow the body's name: Villager_body_1 brings Villager_body_1_armFront
            // and Villager_body_1_armBack. Shoulder pieces belong to this branch, so they are
            // never laid over armour.
            parts.body = CharacterArt(bodyName);
            parts.armFront = CharacterArt(bodyName + "_armFront");
            parts.armBack = CharacterArt(bodyName + "_armBack");
            if (const engine::GameObject* shoulders = mOutfits ? Shown(mOutfits->shoulders, -1) : nullptr) {
                parts.shoulders = CharacterArt(shoulders->name());
            }
        }
        if (const engine::GameObject* hat = mOutfits ? Shown(mOutfits->hats, -1) : nullptr) {
            parts.hat = CharacterArt(hat->name());
        }
    } else {
        parts.head = Art(prefix + "head.svg");
        parts.body = !armour.empty() ? armour : Art(prefix + "body.svg");
        parts.armFront = Art(prefix + "armFront.svg");
        parts.armBack = Art(prefix + "armBack.svg");
        if (figure == Figure::Player) parts.cape = Art(prefix + "cape.svg");
    }
    parts.rightItem = ShownInSlot(mItems, ItemSlot::RightHand);
    // A builder with empty hands swings a mallet at the building site.
    if (parts.rightItem.empty() && mAnimator != nullptr && mAnimator->currentClip() == "Build") {
        // The animator is asked directly because mClip holds the previous fill's clip until
        // Animate runs.
        parts.rightItem = Art("items/Mallet.svg");
    }
    parts.leftItem = ShownInSlot(mItems, ItemSlot::LeftHand);
    // With nothing carried this stays Cart and the empty picture goes to parts.cart, which leaves
    // both cart and bag empty.
    Item carried = Item::Cart;
    const std::string_view carry = ShownInSlot(mItems, ItemSlot::CarryItem, &carried);
    (carried == Item::Cart ? parts.cart : parts.bag) = carry;
    if (!parts.cart.empty()) parts.cartWheel = Art("items/Cart_wheel.svg");
    if (mResources != nullptr) {
        for (Resource type : AllMembers<Resource>()) {
            const engine::GameObject* load = At(mResources->resourceObjects, type);
            if (load != nullptr && load->activeSelf()) {
                parts.load = Art("loads/" + std::string(EnumName(type)) + ".svg");
                break;
            }
        }
    }
    mParts = parts;
}

void HumanoidView::Animate(float dt) {
    const std::string& clip = mAnimator != nullptr ? mAnimator->currentClip() : std::string("Idle");
    const float clipTime = mAnimator != nullptr ? mAnimator->clipTime() : 0.0f;
    // Time running backwards within one clip means it was fired again; the small tolerance keeps
    // rounding from counting as a restart.
    if (clip != mClip || clipTime + 1e-4f < mLastClipTime) {
        // A new clip (or the same one fired again) starts from where the
        // figure is now.
        mBlendFrom = mPose;
        // The very first clip has no earlier pose to come from, so it starts fully blended in.
        mBlend = mClip.empty() ? 1.0f : 0.0f;
        mClip = clip;
        mCycle = 0.0f;
    }
    mLastClipTime = clipTime;
    float time = clipTime;
    if (HumanoidClips::IsLocomotion(clip) && mCharacter != nullptr && mCharacter->mRoot != nullptr) {
        const float x = mCharacter->mRoot->transform().position().x;
        // For example, 0.05 units covered in 0.025 s is a pace of 2, which runs the walk cycle at
        // double speed. The floor of 0.6 keeps the legs moving when the actor is held in place,
        // and a zero dt counts as pace 0 to avoid the division.
        const float pace = dt > 0.0f ? std::abs(x - mLastX) / dt : 0.0f;
        const float nominal = clip == "Walk" ? kWalkPace : kRunPace;
        const float speed = mAnimator != nullptr ? mAnimator->speed : 1.0f;
        mCycle += dt * speed * std::max(0.6f, pace / nominal);
        time = mCycle;
    }
    ClipFlags flags;
    if (mAnimator != nullptr) {
        flags.snow = mAnimator->GetBool("Snow");
        flags.hasCart = mAnimator->GetBool("HasCart");
        flags.dead = mAnimator->GetBool("Dead");
    }
    if (mParts.cart.empty()) flags.hasCart = false;
    const HumanoidPose target = HumanoidClips::Evaluate(clip, time, flags);
    // At 0.03 s a frame each step adds 0.25, so the fourth reaches the target. A clip that
    // interrupts a blend starts from the mix held in mPose, so the figure does not jump.
    mBlend = std::min(1.0f, mBlend + dt / kBlendTime);
    mPose = mBlend >= 1.0f ? target : Blend(mBlendFrom, target, mBlend);
}

void HumanoidView::FillParts(float elapsed) {
    if (lit == nullptr || glow == nullptr) return;
    lit->parts.clear();
    glow->parts.clear();
    if (mCharacter == nullptr) FindBody();
    const engine::GameObject* root = mCharacter != nullptr ? mCharacter->mRoot : nullptr;
    const engine::Transform& place = root != nullptr ? root->transform() : transform();
    const float dt = elapsed;
    ResolveParts();
    Animate(dt);
    mLastX = place.position().x;
    // The lists were cleared above, so a hidden figure draws nothing, yet its pose and mLastX are
    // already up to date for when it comes out.
    if (root != nullptr && !root->activeInHierarchy()) return;  // inside a building

    RigPlacement placement;
    const engine::Vector3 feet = place.position();
    const engine::Vector2 scale = place.lossyScale();
    placement.feet = {feet.x, feet.y};
    placement.mirror = scale.x < 0.0f;
    placement.scale = std::abs(scale.y);
    placement.wheelDegrees = mWheel != nullptr ? mWheel->angle : 0.0f;
    if (mClip == "Hit" && mAnimator != nullptr && mAnimator->clipTime() < kHitFlash) {
        placement.tint = {1.0f, 0.62f, 0.55f, 1.0f};
    }
    HumanoidRig::Layout(mParts, mPose, placement, lit->parts, glow->parts);
    // A flame carried at night lights the ground around its bearer.
    const float night = DayLight::Night();
    if (night > 0.05f && !glow->parts.empty() && mParts.rightItem.find("Torch") != std::string_view::npos) {
        PartDraw pool;
        pool.art = Art("world/LightPool.svg");
        pool.at = HumanoidRig::FrontHand(mPose, placement);
        pool.scale = 0.45f * placement.scale;
        // The alpha moves in eighths because a baked tint is part of the picture asked of the art
        // cache, and few steps mean few pictures. Full night gives 3.6, rounded to 4, so 0.5.
        pool.color = {1.0f, 0.85f, 0.6f, std::round(8.0f * 0.45f * night) / 8.0f};
        pool.bakeTint = true;
        // Put first so that the flames are drawn over the pool.
        glow->parts.insert(glow->parts.begin(), pool);
    }
}

}  // namespace game
