/*
 * Keeps a list of short-lived streaks, which Update ages, removes and adds to, and Draw paints
 * from their age alone. Streaks go on being made in daylight; only Draw looks at how dark it is.
 */
#include "game/Effects/MeteorShower.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/CameraMapping.h"
#include "game/Effects/ClipMath.h"
#include "game/Effects/DayLight.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/PartPainter.h"

namespace game {
namespace {

constexpr float kLife = 1.3f;  // seconds a streak lasts
// Along the picture's tail, down and to the right.
constexpr engine::Vector2 kVelocity{6.2f, -2.06f};

}  // namespace

MeteorShower::MeteorShower() {
    sortingLayerName = "Sky";
    sortingOrder = -80;  // before the stars, behind the clouds
    unlit = true;
}

void MeteorShower::OnEnable() {
    mStreaks.clear();
    mNext = 0.5f;  // the first soon after it shows
}

void MeteorShower::Update() {
    const float dt = engine::Time::deltaTime();
    for (Streak& streak : mStreaks) streak.age += dt;
    // Removing spent streaks here keeps the age below kLife in Draw, so its fade never goes
    // negative.
    std::erase_if(mStreaks, [](const Streak& streak) { return streak.age >= kLife; });
    mNext -= dt;
    if (mNext > 0.0f) return;
    mNext = mRandom.Range(minEvery, maxEvery);
    // At most one streak is added per update, however long the frame. Its x is an offset from the
    // middle of the view, while its height is a world height.
    mStreaks.push_back({mRandom.Range(-8.0f, 4.0f), mRandom.Range(low, high), 0.0f});
}

void MeteorShower::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (IntoTexture(renderer) || mStreaks.empty()) return;
    const float dark = clip::Step(DayLight::Night(), 0.3f, 0.75f);
    if (dark <= 0.0f) return;
    const engine::WorldRect view = camera.visibleWorld();
    const float centre = (view.left + view.right) * 0.5f;
    for (const Streak& streak : mStreaks) {
        // The streak is at full strength from a sixth of its life (about 0.22 s) until t = 0.6
        // (0.78 s). At t = 0.8 in full dark the last factor is 0.5, so alpha is 8/16.
        const float t = streak.age / kLife;
        // In quickly, out over its last part, in sixteenths (baked).
        const float alpha = std::round(16.0f * dark * std::min(1.0f, t * 6.0f) * std::min(1.0f, (1.0f - t) * 2.5f)) / 16.0f;
        if (alpha <= 0.0f) continue;
        PartPainter::Paint(renderer, camera,
                           {.art = "world/Meteor.svg",
                            .at = {centre + streak.x + kVelocity.x * streak.age, streak.y + kVelocity.y * streak.age},
                            .scale = 1.3f, .color = {1.0f, 1.0f, 1.0f, alpha}, .bakeTint = true});
    }
}

}  // namespace game
