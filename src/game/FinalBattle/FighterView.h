#pragma once
// The look of a fighter of the final battle: the titan (its sword and armour
// drawn by upgrade tier), the dragon, or the titan riding the dragon in the
// finisher. It only reads: its object's place, facing (a negative x scale
// mirrors the left-facing art) and size, and the Animator's clip, whose pose
// comes from FighterClips. The lit parts go in one PartListRenderer, the
// glows (the titan's core and eyes, a sun-forged blade, the dragon's eyes,
// the laser and its charge, the guard) in an unlit one.
//
// The dragon reads two floats of its Animator that the quick-time timeline
// animates: "Charge" (0..1, the laser gathering at its mouth) and "Laser"
// (0..1, the beam). A hit makes a fighter flash (Flash), fading in a
// moment.

#include <string>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Effects/PartListRenderer.h"
#include "game/FinalBattle/FighterClips.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class FighterView : public engine::Component, public PartSource {
public:
    enum class Kind { Titan, Dragon, Rider };

    static FighterView& Attach(engine::GameObject& fighter, Kind kind, engine::Animator& animator, int sortingOrder);

    Kind kind = Kind::Titan;
    engine::Animator* animator = nullptr;  // the rider follows the dragon's
    FighterView* mount = nullptr;          // the rider's dragon
    engine::GameObject* fire = nullptr;    // the dragon's smouldering jaws, drawn while shown
    int swordTier = 0;
    int armourTier = 0;
    PartListRenderer* lit = nullptr;
    PartListRenderer* glow = nullptr;

    // The art tier of a titan upgrade level: 0 (none) .. 3.
    static int SwordTier(int level);
    static int ArmourTier(int level);

    void Flash() { mFlash = 1.0f; }
    float flash() const { return mFlash; }
    // Where the dragon's laser leaves its mouth, and where a titan's blow
    // lands on it, in world units (this frame's pose).
    engine::Vector2 Mouth() const;
    engine::Vector2 Chest() const;
    // The clip this view shows (the rider's own, mapped from the dragon's).
    std::string ShownClip() const;

protected:
    void FillParts(float elapsed) override;

private:
    struct Frame {
        engine::Vector2 feet;
        bool mirror = false;
        float size = 1.0f;
        engine::Vector2 ToWorld(engine::Vector2 local) const {
            return {feet.x + (mirror ? -local.x : local.x) * size, feet.y + local.y * size};
        }
        float Angle(float degrees) const { return mirror ? -degrees : degrees; }
    };
    Frame FrameOf(const engine::GameObject& object) const;
    void FillTitan(const Frame& frame, const TitanPose& pose);
    void FillDragon(const Frame& frame, const DragonPose& pose);
    void Part(const Frame& frame, std::string_view art, engine::Vector2 local, float degrees, engine::Color color,
              float emissiveAlpha);
    DragonPose DragonNow() const;
    float ClipTime() const;

    float mFlash = 0.0f;
    float mTime = 0.0f;
    engine::Vector2 mMouth;
};

}  // namespace game
