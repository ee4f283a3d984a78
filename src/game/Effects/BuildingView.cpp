/*
 * Composes a building's picture every frame from parts pushed into four PartListRenderers: lit
 * picture, glow, pool of light and smoke. Attach adds those renderers, the flickers and the dust
 * and wires them into the view; Start then finds the BuildingClick and Animator beside it and
 * resolves the art. From there LateUpdate drives everything: it asks WantedLook for the state,
 * reacts to a change with dust and a restarted fade, empties the lists and fills them again. mLook
 * and mSince carry the state between frames, and nothing drawn is kept except the drifting puffs
 * of smoke.
 */
#include "game/Effects/BuildingView.h"

#include <cmath>
#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/ClipMath.h"
#include "game/Effects/DayLight.h"
#include "game/Effects/Fire.h"
#include "game/Effects/LightFlicker.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/SpriteFlicker.h"
#include "game/Effects/ViewTuning.h"
#include "game/World/BuildingClick.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

constexpr float kAppear = 0.35f;     // seconds of the fade from scaffold to building
constexpr float kPuffEvery = 0.45f;  // seconds between two puffs of smoke
constexpr float kPuffLife = 3.2f;
constexpr float kStrokeEvery = 0.9f;  // seconds between two strokes of the construction sound

// The path is built in a temporary string, so a view of it would dangle on return; the view handed
// back is the one Stable gives. The temple is the one building whose unbuilt picture does not
// follow the naming pattern.
std::string_view LookArt(Building building, BuildingView::Look look) {
    const std::string name(EnumName(building));
    switch (look) {
        case BuildingView::Look::Unbuilt:
            if (building == Building::RestoreTemple) return ArtManifest::Get().Stable("world/Temple_ruined.svg");
            return ArtManifest::Get().Stable("buildings/" + name + "_unbuilt.svg");
        case BuildingView::Look::Construction: return ArtManifest::Get().Stable("buildings/" + name + "_construction.svg");
        case BuildingView::Look::Built: break;
    }
    return ArtManifest::Get().Stable("buildings/" + name + "_built.svg");
}

// The position is relative to the parent. With playOnStart off the system stays idle until its
// owner calls Play, so each caller decides when it runs.
engine::ParticleSystem& MakeParticles(engine::GameObject& parent, const char* name, engine::Vector2 at) {
    engine::GameObject& object = parent.scene().CreateObject(name, &parent);
    object.transform().localPosition = {at.x, at.y, 0.0f};
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.playOnStart = false;
    particles.sortingLayerName = "Effects";
    return particles;
}

}  // namespace

BuildingView& BuildingView::Attach(engine::GameObject& building, const BuildingTuning& tuning) {
    auto& lit = building.AddComponent<PartListRenderer>();
    lit.sortingLayerName = "Default";
    auto& smoke = building.AddComponent<PartListRenderer>();
    smoke.sortingLayerName = "Default";
    // One below the dust's 6 on the same layer, so a burst of dust covers the smoke.
    smoke.sortingOrder = 5;
    auto& glow = building.AddComponent<PartListRenderer>();
    glow.sortingLayerName = "Default";
    glow.unlit = true;
    glow.role = PartListRenderer::Role::Glow;
    auto& light = building.AddComponent<PartListRenderer>();
    light.sortingLayerName = "Default";
    light.sortingOrder = 60;  // after the figures are put back in front of the glows
    light.unlit = true;
    light.inMirror = false;
    smoke.inMirror = false;
    auto& view = building.AddComponent<BuildingView>();
    view.lit = &lit;
    view.glow = &glow;
    view.light = &light;
    view.smoke = &smoke;
    // Only the address is kept, so the tuning must outlive the view. It is set together with the
    // four renderers, so LateUpdate's null test on those also stops a view added without Attach
    // before it reads the tuning.
    view.mTuning = &tuning;

    // The lights breathe: the pool of light and the lit windows flicker
    // a little, each on its own beat; the Hearthglow's flame pulses, and
    // burns low in the rain.
    const auto beat = static_cast<std::uint64_t>(building.transform().position().x * 100.0f) + 1000u;
    if (tuning.lightScale > 0.0f) {
        auto& flicker = building.AddComponent<LightFlicker>();
        flicker.minIntensity = 0.85f;
        flicker.Seed(beat);
        view.lightFlicker = &flicker;
    }
    auto& windows = building.AddComponent<SpriteFlicker>();
    // A lower floor means a deeper flicker: a furnace's glow may dip to 0.7, ordinary windows only
    // to 0.82.
    windows.minAlpha = tuning.sparks ? 0.7f : 0.82f;
    windows.Seed(beat * 3u);
    view.windowFlicker = &windows;

    // A burst of dust when the building goes up.
    engine::ParticleSystem& dust = MakeParticles(building, "BuildDust", {0.0f, 0.3f});
    dust.sortingLayerName = "Default";
    dust.sortingOrder = 6;
    // No particles come by themselves, even while playing. LateUpdate asks for them with Emit: 40
    // when the building stands, 12 when work begins, 5 at each stroke.
    dust.emissionRate = 0.0f;
    dust.emitterSize = {3.0f, 0.4f};
    dust.lifetime = {0.6f, 1.2f};
    dust.speed = {0.6f, 1.8f};
    dust.spread = 70.0f;
    dust.gravity = {0.0f, -1.2f};
    dust.startSize = {0.06f, 0.14f};
    dust.startColor = {0.93f, 0.86f, 0.72f, 0.9f};
    dust.endColor = {0.85f, 0.78f, 0.66f, 0.0f};
    dust.Play();
    view.dust = &dust;
    return view;
}

void BuildingView::Start() {
    mClick = gameObject().GetComponent<BuildingClick>();
    mAnimator = gameObject().GetComponent<engine::Animator>();
    // Must come before the art lookup, the indicator and the Hearthglow test, which all read
    // mBuilding. Without a BuildingClick it keeps its default, Hearthglow.
    if (mClick != nullptr) mBuilding = mClick->assignedBuilding;
    for (Look look : {Look::Unbuilt, Look::Construction, Look::Built}) {
        mLookArt[static_cast<std::size_t>(look)] = LookArt(mBuilding, look);
    }
    // The touch area covers the standing building's picture.
    const ArtInfo& standing = ArtManifest::Get().Info(mLookArt[static_cast<std::size_t>(Look::Built)]);
    if (mClick != nullptr && mClick->mCollider != nullptr) {
        mClick->mCollider->size = standing.size;
        // The object's position lies at the picture's pivot, given as a fraction of its size, so
        // the box is moved from there to the picture's middle. A 4 x 3 picture with pivot (0.5,
        // 0.25) gets the offset (0, 0.75).
        mClick->mCollider->offset = {(0.5f - standing.pivot.x) * standing.size.x, (0.5f - standing.pivot.y) * standing.size.y};
    }
    const std::string& emissive = standing.emissive;
    // Left empty when the art has no glow picture; LateUpdate takes that as nothing to light.
    if (!emissive.empty()) mEmissive = ArtManifest::Get().Stable(emissive);
    MakeIndicator();
    if (mBuilding == Building::Hearthglow) {
        engine::GameObject& flame = scene().CreateObject("Fire", &gameObject());
        fire = &flame.AddComponent<Fire>();
        fire->Seed(static_cast<std::uint64_t>(transform().position().x * 100.0f) + 77u);
        embers = &MakeParticles(gameObject(), "Embers", {0.0f, 1.0f});
        embers->unlit = true;
        embers->emissionRate = 9.0f;
        embers->maxParticles = 60;
        embers->emitterSize = {0.9f, 0.2f};
        embers->lifetime = {0.8f, 1.8f};
        embers->speed = {0.5f, 1.3f};
        embers->spread = 20.0f;
        embers->startSize = {0.03f, 0.06f};
        embers->startColor = {1.0f, 0.85f, 0.35f, 1.0f};
        embers->endColor = {0.95f, 0.35f, 0.15f, 0.0f};
        embers->seed = 7;
    }
}

// The in-use indicator: sparks for a furnace, otherwise the switch for the
// chimney's smoke, which this view draws itself from the smoke art.
void BuildingView::MakeIndicator() {
    // An indicator that is already set is kept, so a scene can bring its own and a second call
    // adds nothing.
    if (mClick == nullptr || mClick->indicator != nullptr || mTuning == nullptr) return;
    engine::ParticleSystem& indicator = MakeParticles(gameObject(), "InUseIndicator", mTuning->smoke);
    indicator.unlit = true;
    // At rate 0 the system can still play without showing anything. FillSmoke reads that playing
    // state to decide whether the chimney puffs.
    indicator.emissionRate = mTuning->sparks ? 14.0f : 0.0f;
    indicator.maxParticles = 80;
    indicator.emitterSize = {0.3f, 0.1f};
    indicator.lifetime = {0.5f, 1.1f};
    indicator.speed = {0.8f, 1.6f};
    indicator.spread = 25.0f;
    indicator.gravity = {0.0f, -0.6f};
    indicator.startSize = {0.03f, 0.06f};
    indicator.startColor = {1.0f, 0.8f, 0.3f, 1.0f};
    indicator.endColor = {1.0f, 0.35f, 0.1f, 0.0f};
    indicator.seed = 11u + static_cast<unsigned>(mBuilding);
    // Users who went in before the view existed still light it.
    if (mClick->GetNumberOfWorkersUsingThisBuilding() > 0) indicator.Play();
    mClick->indicator = &indicator;
}

// The tests run from the strongest evidence down. A building marked built in the save slot counts
// as built whatever its animator plays; after that the clip decides, and a pending build timer
// alone is enough for the scaffold. With no slot, animator or click the answer is Unbuilt.
BuildingView::Look BuildingView::WantedLook() const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot != nullptr && At(slot->isBuilt, mBuilding)) return Look::Built;
    // The conditional yields a temporary string, and binding it to a const reference keeps it
    // alive to the end of the function.
    const std::string& clip = mAnimator != nullptr ? mAnimator->currentClip() : std::string();
    if (clip == "Built") return Look::Built;
    if (clip == "Build" || (mClick != nullptr && !mClick->buildTimers.empty())) return Look::Construction;
    return Look::Unbuilt;
}

// Adds, ages, drops and draws the puffs, in that order. Puffs hold world positions and go on
// rising after use stops or the look changes, so the smoke thins out instead of vanishing. The
// clock also runs while the building is idle, so after a pause of 0.45 s or more the first puff
// comes at once. With that spacing and a life of 3.2 s, at most eight exist together.
void BuildingView::FillSmoke(float dt) {
    const bool inUse = mClick != nullptr && mClick->indicator != nullptr && mClick->indicator->isPlaying();
    mPuffClock += dt;
    const engine::Vector3 base = transform().position();
    if (inUse && mLook == Look::Built && mPuffClock >= kPuffEvery) {
        mPuffClock = 0.0f;
        // The wave spans -1 to 1, so drift lies between 0.05 and 0.25 units a second: the smoke
        // leans right, more or less strongly over a period of seven seconds.
        const float drift = 0.15f + 0.1f * clip::Wave(static_cast<float>(engine::Time::time()), 7.0f);
        mPuffs.push_back({{base.x + mTuning->smoke.x, base.y + mTuning->smoke.y}, 0.0f, drift});
    }
    smoke->parts.clear();
    for (Puff& puff : mPuffs) {
        puff.age += dt;
        puff.at = puff.at + engine::Vector2{puff.drift * dt, 0.45f * dt};
    }
    // Dropping old puffs before drawing keeps life at 1 or below, so the alpha computed from 1 -
    // life cannot turn negative.
    std::erase_if(mPuffs, [](const Puff& puff) { return puff.age > kPuffLife; });
    for (const Puff& puff : mPuffs) {
        const float life = puff.age / kPuffLife;
        // Sizes in steps, so that the growing puffs share a few pictures.
        const float scale = 0.6f + std::round(life * 5.0f) * 0.2f;
        // A puff fades in over its first 0.3 s, then out over its whole life. At age 0.8 life is
        // 0.25: 1.25 rounds to 1, giving scale 0.8 and alpha 0.7 * 0.75 = 0.525.
        smoke->parts.push_back({.art = "world/Smoke.svg", .at = puff.at, .scale = scale,
                                .color = {0.92f, 0.9f, 0.88f, 0.7f * (1.0f - life) * clip::Step(puff.age, 0.0f, 0.3f)},
                                .bakeTint = true});
    }
}

void BuildingView::LateUpdate() {
    if (lit == nullptr || glow == nullptr || light == nullptr || smoke == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const Look wanted = WantedLook();
    // The first look is taken over silently: no dust, and mSince keeps its starting 10 s, which is
    // past the fade. A building that already stands when the scene opens therefore shows in full
    // at once.
    if (!mKnown) {
        mLook = wanted;
        mKnown = true;
    } else if (wanted != mLook) {
        if (wanted == Look::Built && dust != nullptr) dust->Emit(40);
        if (wanted == Look::Construction && dust != nullptr) dust->Emit(12);
        mLook = wanted;
        mSince = 0.0f;
        // Zero makes the first stroke fall in this same frame if the new look is Construction.
        mStrokeClock = 0.0f;
    }
    // The building site rings with hammering, a puff of sawdust at each
    // stroke (the construction's sound, stroke by stroke).
    if (mLook == Look::Construction && mClick != nullptr) {
        mStrokeClock -= dt;
        if (mStrokeClock <= 0.0f) {
            // Set afresh rather than added to, so a long frame gives one stroke and not a burst of
            // missed ones.
            mStrokeClock = kStrokeEvery;
            mClick->PlayConstructionSound();
            if (dust != nullptr) dust->Emit(5);
        }
    }
    mSince += dt;
    // Emptied before the early return below, so a building that is not built keeps no glow or
    // light from an earlier frame.
    lit->parts.clear();
    glow->parts.clear();
    light->parts.clear();
    const engine::Vector3 position = transform().position();
    const engine::Vector2 at{position.x, position.y};
    if (mBuilding == Building::WoodenBridge && mLook != Look::Built) {
        lit->parts.push_back({.art = "scenery/Bridge_broken.svg", .at = at});
    }
    // Only the change to Built fades; the other looks switch at once. Halfway, at 0.175 s, appear
    // is 0.5 and scaffold and building each show at half alpha.
    const float appear = mLook == Look::Built ? clip::Step(mSince, 0.0f, kAppear) : 1.0f;
    if (appear < 1.0f) {
        lit->parts.push_back({.art = mLookArt[static_cast<std::size_t>(Look::Construction)], .at = at,
                              .color = {1.0f, 1.0f, 1.0f, 1.0f - appear}});
    }
    lit->parts.push_back({.art = mLookArt[static_cast<std::size_t>(mLook)], .at = at, .color = {1.0f, 1.0f, 1.0f, appear}});
    if (embers != nullptr) (mLook == Look::Built ? embers->Play() : embers->Stop());
    // Must stay ahead of the return for unbuilt looks, or puffs already in the air would freeze.
    FillSmoke(dt);
    if (mLook != Look::Built) return;

    const float night = DayLight::Night();
    const float time = static_cast<float>(engine::Time::time());
    const bool hearth = mBuilding == Building::Hearthglow;
    const bool inUse = mClick != nullptr && mClick->GetNumberOfWorkersUsingThisBuilding() > 0;
    // Fires flicker; windows glow steady once the dusk has come.
    const float flicker = 0.88f + 0.07f * clip::Wave(time, 0.37f) + 0.05f * clip::Wave(time, 0.23f, 0.3f);
    // The flicker ranges from 0.76 to 1, and the Hearthglow burns with it at any hour. Other
    // buildings are dark up to night 0.15 and fully lit from 0.7.
    float shine = hearth ? flicker : clip::Step(night, 0.15f, 0.7f);
    // A working furnace shines in daylight too, at about 0.49 to 0.65; max lets the night's glow
    // take over once it is stronger.
    if (mTuning->sparks && inUse) shine = std::max(shine, 0.65f * flicker);
    if (mTuning->lightScale > 0.0f && shine > 0.01f && night > 0.2f) {
        // Eight steps of brightness: each is a picture of its own.
        const float intensity = lightFlicker != nullptr ? lightFlicker->intensity : 1.0f;
        const float size = fire != nullptr ? 0.5f + 0.5f * fire->scale() : 1.0f;
        // With every factor at 1, 8 * 0.6 = 4.8 rounds to 5 and the strength is 0.625; at night
        // 0.5 it is 2.4, rounded to 2, so 0.25.
        const float strength = std::round(8.0f * 0.6f * night * shine * appear * intensity * size) / 8.0f;
        light->parts.push_back({.art = "world/LightPool.svg", .at = at + mTuning->light, .scale = mTuning->lightScale,
                                .color = {1.0f, 0.82f, 0.55f, strength}, .bakeTint = true});
    }
    if (!mEmissive.empty()) {
        // Fires flicker as copies; windows fade in eight steps, each baked.
        const float windowAlpha = windowFlicker != nullptr ? windowFlicker->alpha : 1.0f;
        // The Hearthglow's alpha stays smooth because its tint is not baked below. For a window at
        // full shine with a flicker of 0.82, 6.56 rounds to 7, giving 0.875.
        const float alpha = hearth ? shine * appear : std::round(8.0f * shine * appear * windowAlpha) / 8.0f;
        // The flame's size in steps of 1/32 (each a picture of its own),
        // about its foot on the stones.
        const float flameScale = fire != nullptr ? std::round(fire->scale() * 32.0f) / 32.0f : 1.0f;
        // In daylight a flame needs no lifting over the ambient light: drawn
        // with the building it stays behind whoever stands before it.
        PartListRenderer* list = hearth && night < 0.35f ? lit : glow;
        list->parts.push_back({.art = mEmissive, .at = at, .scale = hearth ? flameScale : 1.0f,
                               .color = {1.0f, 1.0f, 1.0f, alpha}, .bakeTint = !hearth});
    }
}

}  // namespace game
