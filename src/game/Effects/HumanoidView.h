#pragma once
// The look of a humanoid actor: a villager in its outfit, the player
// character in teal and cape, or a tribal warrior behind its mask. It reads
// the actor's body components every frame, never changing them:
//
//   Character           the visual root (hidden inside buildings, mirrored
//                       to face right, scaled), the "Snow", "HasCart" and
//                       "Dead" bools through the animator
//   Animator            the clip and its time (HumanoidClips)
//   CharacterOutfits    the hat, body and shoulder variant shown
//   CharacterItems      the item models shown (held, worn, the cart, the bag)
//   CharacterResources  the load shown on the back (or in the cart)
//
// and fills two PartListRenderers beside it, when they are drawn: the
// figure, and its glows. A change of clip blends from the last pose over a
// few frames, walking cycles follow the ground covered, and a hit flashes
// the figure.

#include <string>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Effects/HumanoidClips.h"
#include "game/Effects/HumanoidRig.h"
#include "game/Effects/PartListRenderer.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class Wheel;

class Character;
class CharacterItems;
class CharacterOutfits;
class CharacterResources;
class HumanoidView : public engine::Component, public PartSource {
public:
    enum class Figure { Villager, Player, TribalWarrior };

    // Adds the view and its two renderers to the actor's object.
    static HumanoidView& Attach(engine::GameObject& actor, Figure figure, int sortingOrder);

    Figure figure = Figure::Villager;
    PartListRenderer* lit = nullptr;
    PartListRenderer* glow = nullptr;

    void Start() override;

    const HumanoidParts& parts() const { return mParts; }
    const HumanoidPose& pose() const { return mPose; }

protected:
    void FillParts(float elapsed) override;

private:
    void FindBody();
    void ResolveParts();
    void Animate(float dt);

    Character* mCharacter = nullptr;
    CharacterOutfits* mOutfits = nullptr;
    CharacterItems* mItems = nullptr;
    CharacterResources* mResources = nullptr;
    Wheel* mWheel = nullptr;  // on the cart
    engine::Animator* mAnimator = nullptr;

    HumanoidParts mParts;
    int mHead = 0;
    HumanoidPose mPose;
    HumanoidPose mBlendFrom;
    float mBlend = 1.0f;
    std::string mClip;
    float mLastClipTime = 0.0f;
    float mCycle = 0.0f;
    float mLastX = 0.0f;
    bool mPlaced = false;
};

}  // namespace game
