#pragma once
// The look of a beast: the night's wolves, chupacabras and spiders, and the
// pasture's sheep. Like HumanoidView it only reads the actor: the visual
// root of its Character (or its own object) for place, facing and scale,
// the Animator for the clip (BeastClips). It draws the rig of the art
// manifest part by part into one PartListRenderer and the eyes into an
// unlit one, so that at night a monster is first seen as a pair of lights.

#include <string>

#include "engine/Scene/Component.h"
#include "game/Effects/BeastClips.h"
#include "game/Effects/PartListRenderer.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class Character;
class BeastView : public engine::Component, public PartSource {
public:
    static BeastView& Attach(engine::GameObject& actor, BeastKind kind, int sortingOrder);

    BeastKind kind = BeastKind::Wolf;
    PartListRenderer* lit = nullptr;
    PartListRenderer* glow = nullptr;

    void Start() override;

    const BeastPose& pose() const { return mPose; }

protected:
    void FillParts(float elapsed) override;

private:
    Character* mCharacter = nullptr;
    engine::Animator* mAnimator = nullptr;
    BeastPose mPose;
    std::string mClip;
    float mCycle = 0.0f;
    float mLastX = 0.0f;
};

}  // namespace game
