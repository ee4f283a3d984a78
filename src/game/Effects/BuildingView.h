#pragma once
// The look of one building of the village, in its three states:
//
//   unbuilt       a pale ghost with surveyor's stakes (the ruined temple
//                 where the temple will rise, the broken old bridge)
//   construction  half standing in fresh-wood scaffolding, from the moment
//                 the building's animator plays "Build" (or a build timer
//                 was asked of its BuildingClick) until it stands
//   built         from "Built" (or the save slot's isBuilt), with a puff of
//                 dust and a quick fade from the scaffold as it appears
//
// It reads BuildingClick (the building and its build timers), the Animator
// beside it and the save slot; it changes none of them. Built buildings
// light their windows, forges and fires after dusk (unlit glow parts fading
// with the night), the Hearthglow burns day and night with a warm pool of
// light around it, and while someone uses the building its indicator (the
// BuildingClick's particle system, made here when the scene has none)
// plays: smoke from the chimney, sparks from a furnace.

#include <array>
#include <string_view>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/Building.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class BuildingClick;
class Fire;
class LightFlicker;
class PartListRenderer;
class SpriteFlicker;
struct BuildingTuning;

class BuildingView : public engine::Component {
public:
    enum class Look { Unbuilt, Construction, Built };

    static BuildingView& Attach(engine::GameObject& building, const BuildingTuning& tuning);

    PartListRenderer* lit = nullptr;
    PartListRenderer* glow = nullptr;
    PartListRenderer* light = nullptr;  // the pool of light around it at night, falling on the figures too
    PartListRenderer* smoke = nullptr;
    engine::ParticleSystem* dust = nullptr;
    engine::ParticleSystem* embers = nullptr;
    Fire* fire = nullptr;                    // the Hearthglow's flame
    LightFlicker* lightFlicker = nullptr;    // its pool of light
    SpriteFlicker* windowFlicker = nullptr;  // its lit windows

    void Start() override;
    void LateUpdate() override;

    Look look() const { return mLook; }
    // The look the building's state asks for now.
    Look WantedLook() const;

private:
    void MakeIndicator();
    void FillSmoke(float dt);

    const BuildingTuning* mTuning = nullptr;
    BuildingClick* mClick = nullptr;
    engine::Animator* mAnimator = nullptr;
    Building mBuilding = Building::Hearthglow;
    // The pictures of the three looks and the built one's glow, looked up
    // once: the view fills its lists every frame.
    std::array<std::string_view, 3> mLookArt{};
    std::string_view mEmissive;
    Look mLook = Look::Unbuilt;
    bool mKnown = false;
    float mSince = 10.0f;  // seconds in the current look
    float mStrokeClock = 0.0f;  // seconds to the next stroke of the construction sound
    struct Puff {
        engine::Vector2 at;
        float age;
        float drift;
    };
    std::vector<Puff> mPuffs;
    float mPuffClock = 0.0f;
};

}  // namespace game
