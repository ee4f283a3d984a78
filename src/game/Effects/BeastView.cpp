/*
 * Turns an actor's current clip into lists of pictures. Attach adds the two layers and hands them
 * the view as their source of parts, Start finds the Character and Animator, and FillParts reads
 * clip, place and facing from them, has BeastClips work out a pose and pushes the rig's parts into
 * the lit list, with a glowing counterpart into the glow list where a part has one. The clip name,
 * walk cycle and last x carry over from one call to the next.
 */
#include "game/Effects/BeastView.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/Character.h"
#include "game/Characters/EnemyAI.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/DayLight.h"
#include "game/Effects/HumanoidRig.h"
#include "game/Effects/PartListRenderer.h"

namespace game {
namespace {

const char* RigName(BeastKind kind) {
    switch (kind) {
        case BeastKind::Wolf: return "wolf";
        case BeastKind::Chupacabra: return "chupacabra";
        case BeastKind::Spider: return "spider";
        case BeastKind::Sheep: return "sheep";
    }
    return "wolf";
}

const char* Picture(BeastKind kind) {
    switch (kind) {
        case BeastKind::Wolf: return "Wolf";
        case BeastKind::Chupacabra: return "Chupacabra";
        case BeastKind::Spider: return "Spider";
        case BeastKind::Sheep: return "Sheep";
    }
    return "Wolf";
}

// The path is put together in a local string, so the view returned has to point into the
// manifest's storage: a view of the local would dangle as soon as this returns.
std::string_view PartArt(BeastKind kind, std::string_view part) {
    std::string path;
    if (kind == BeastKind::Sheep) {
        // One drawing serves the front and the back leg on each side.
        const std::string name = part == "body" ? "body" : part.find("Near") != std::string_view::npos ? "legNear" : "legFar";
        path = "animals/parts/Sheep_" + name + ".svg";
    } else {
        path = "monsters/parts/" + std::string(Picture(kind)) + "_" + std::string(part) + ".svg";
    }
    return ArtManifest::Get().Stable(path);
}

// How many world units a stride of each beast covers per second at its own pace.
float NominalPace(BeastKind kind) { return kind == BeastKind::Sheep ? 0.5f : 1.5f; }

}  // namespace

BeastView& BeastView::Attach(engine::GameObject& actor, BeastKind kind, int sortingOrder) {
    auto& view = actor.AddComponent<BeastView>();
    view.kind = kind;
    const FigureLayers layers = AddFigureLayers(actor, sortingOrder, view);
    view.lit = layers.lit;
    view.glow = layers.glow;
    return view;
}

void BeastView::Start() {
    // Either pointer may stay null: without a Character the view's own transform gives the place,
    // and without an Animator the beast holds the first moment of "Idle".
    mCharacter = gameObject().GetComponent<Character>();
    mAnimator = mCharacter != nullptr && mCharacter->mAnimator != nullptr ? mCharacter->mAnimator
                                                                          : gameObject().GetComponent<engine::Animator>();
}

void BeastView::FillParts(float elapsed) {
    if (lit == nullptr || glow == nullptr) return;
    lit->parts.clear();
    glow->parts.clear();
    const engine::GameObject* root = mCharacter != nullptr ? mCharacter->mRoot : nullptr;
    const engine::Transform& place = root != nullptr ? root->transform() : transform();
    const float dt = elapsed;
    const std::string& clip = mAnimator != nullptr ? mAnimator->currentClip() : std::string("Idle");
    float time = mAnimator != nullptr ? mAnimator->clipTime() : 0.0f;
    // A new clip starts its stride from zero, so a change from "Walk" to "ScaredRun" does not pick
    // up in the middle of a step.
    if (clip != mClip) {
        mClip = clip;
        mCycle = 0.0f;
    }
    const engine::Vector3 feet = place.position();
    if (BeastClips::IsLocomotion(clip)) {
        // The stride follows the ground covered, so that the feet do not slide. A wolf moving 3
        // units a second runs its clip at 3 / 1.5 = twice the speed; one that is blocked still
        // steps at 0.6. Only movement along x counts, and a zero dt gives no pace instead of a
        // division by zero.
        const float pace = dt > 0.0f ? std::abs(feet.x - mLastX) / dt : 0.0f;
        mCycle += dt * std::max(0.6f, pace / NominalPace(kind));
        time = mCycle;
    }
    // Noted before the return below, so that a beast shown again after walking while hidden does
    // not get one huge pace from the whole distance. The lists are already empty by then, so a
    // hidden root draws nothing.
    mLastX = feet.x;
    if (root != nullptr && !root->activeInHierarchy()) return;
    mPose = BeastClips::Evaluate(kind, clip, time, mAnimator != nullptr && mAnimator->GetBool("Dead"));

    const engine::Vector2 scale = place.lossyScale();
    const bool mirror = scale.x < 0.0f;
    const float size = std::abs(scale.y);
    // From figure units to the world: with the feet at x 10, size 2 and a mirrored figure, a point
    // at local x 1 lands at 10 - 2 = 8. Height is never mirrored.
    auto toWorld = [&](engine::Vector2 local) {
        return engine::Vector2{feet.x + (mirror ? -local.x : local.x) * size, feet.y + local.y * size};
    };
    const ArtManifest& art = ArtManifest::Get();
    const char* rig = RigName(kind);
    const engine::Vector2 bodyJoint = art.Joint(rig, "body");
    // The parts fade out as the lying picture fades in: at dead 0.25 they are drawn at 0.75 and
    // the picture at 0.25.
    const float alpha = 1.0f - mPose.dead;
    // The brain's eye marker, when it has one, says whether the eyes shine.
    const EnemyAI* brain = gameObject().GetComponent<EnemyAI>();
    const bool eyesOpen = brain == nullptr || brain->eye == nullptr || brain->eye->activeSelf();
    const float eyes = eyesOpen ? alpha * (0.75f + 0.25f * DayLight::Night()) : 0.0f;
    const auto limbs = BeastClips::Limbs(kind);
    for (const std::string& part : art.DrawOrder(rig)) {
        if (alpha <= 0.0f) break;
        PartDraw draw;
        draw.art = PartArt(kind, part);
        draw.mirror = mirror;
        draw.scale = size;
        draw.color.a = alpha;
        // A limb turns by the body's angle plus its own, but its joint is carried round the body
        // joint by the body's angle alone. With the body at 10 degrees and the limb at 20, the
        // joint moves by 10 and the limb is drawn at 30.
        float degrees = mPose.body;
        engine::Vector2 local = bodyJoint + mPose.offset;
        if (part != "body") {
            for (std::size_t i = 0; i < limbs.size(); ++i) {
                if (limbs[i] == part) degrees += mPose.limbs[i];
            }
            local = local + TurnClockwise(art.Joint(rig, part) - bodyJoint, mPose.body);
        }
        draw.at = toWorld(local);
        // Mirroring reverses the sense of a turn, so the angle changes sign along with the x of
        // the joint.
        draw.degrees = mirror ? -degrees : degrees;
        lit->parts.push_back(draw);
        const std::string& emissive = art.Info(draw.art).emissive;
        // The same draw is reused after its lit copy is stored, so the glow keeps the exact place,
        // angle and scale of the part it belongs to.
        if (!emissive.empty()) {
            draw.art = art.Stable(emissive);
            draw.color.a = eyes;
            glow->parts.push_back(draw);
        }
    }
    // A sheep gets no lying picture.
    if (mPose.dead > 0.0f && kind != BeastKind::Sheep) {
        PartDraw lying;
        lying.art = art.Stable("monsters/" + std::string(Picture(kind)) + "_dead.svg");
        lying.at = toWorld({0.0f, 0.0f});
        lying.mirror = mirror;
        lying.scale = size;
        lying.color.a = mPose.dead;
        lit->parts.push_back(lying);
    }
}

}  // namespace game
