/*
 * Advances a looping clock and derives from it a phase, an ambient light colour and material
 * fades. Update drives everything: TestPhaseBoundaries may call one of the Set methods, which
 * starts the fades and ends in EnterPhase, and BlendAmbientLight then colours the light for the
 * phase just settled. Phase and clock time are separate state, tied together only by the boundary
 * tests. Start has to run before the first Update, since the default boundaries only suit a day of
 * 120 seconds.
 */
#include "game/World/DayNightController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Render/GradientRenderer.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Services/Analytics.h"
#include "engine/Tween/TweenManager.h"
#include "game/Core/MusicNotice.h"
#include "game/Core/GamesServiceNotice.h"
#include "game/Core/GameServiceIds.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

const DayNightController* DayNightController::Find(std::string_view asker) {
    // Shared by all callers, so only the first one to ask without a clock is named in the log.
    static bool reported = false;
    if (mInstance == nullptr && !reported) {
        reported = true;
        engine::Log::Warning(asker, " finds no day-night clock (DayNightController); what it times by the day is skipped");
    }
    return mInstance;
}

void DayNightController::OnDestroy() {
    // A later clock's Awake may have taken over mInstance; clearing it regardless would hide that
    // clock.
    if (mInstance == this) mInstance = nullptr;
}

void DayNightController::Start() {
    // The negated test refuses NaN as well as zero and negative lengths; Update and
    // BlendAmbientLight divide by values taken from this one.
    if (!(dayCycleLength > 0.0f)) {
        engine::Log::Error("the day cannot last ", dayCycleLength, " seconds; it lasts 120");
        dayCycleLength = 120.0f;
    }
    mQuarterDay = dayCycleLength * 0.25f;
    dawnTime = 0.0f;
    dayTime = mQuarterDay;
    duskTime = 2.0f * mQuarterDay;
    nightTime = 3.0f * mQuarterDay;
}

void DayNightController::Update() {
    const float t = currentCycleTime;
    const float dt = engine::Time::deltaTime();
    TestPhaseBoundaries(t);
    // A frame of 0.5 seconds in a 120-second day turns the object by 1.5 degrees, so one loop is
    // one full turn.
    if (objectToRotate != nullptr) objectToRotate->transform().localRotation -= dt / dayCycleLength * 360.0f;
    BlendAmbientLight(t);
    // The remainder survives the wrap: 119.9 plus 0.2 in a 120-second day gives 0.1, not 0.
    currentCycleTime = std::fmod(t + dt, dayCycleLength);
}

// The first test that holds wins; the time is tested before it advances.
void DayNightController::TestPhaseBoundaries(float t) {
    // Each test also demands the preceding phase, so none is skipped: Day at time 95 of 120
    // becomes Dusk in this frame and Night in the next.
    if (t > nightTime && currentPhase == DayPhase::Dusk) {
        SetNight();
    } else if (t > duskTime && currentPhase == DayPhase::Day) {
        SetDusk();
    } else if (t > dayTime && currentPhase == DayPhase::Dawn) {
        SetDay();
    } else if (t > dawnTime && t < dayTime && currentPhase == DayPhase::Night) {
        // The upper limit t < dayTime keeps a night at time 95 from turning into dawn at once, as
        // 95 is also past dawnTime.
        SetDawn();
    }
}

void DayNightController::BlendAmbientLight(float t) {
    const engine::Color* from = &nightLightColor;
    const engine::Color* to = &dawnLightColor;
    float start = nightTime;
    switch (currentPhase) {
        case DayPhase::Night: break;
        case DayPhase::Dawn: from = &dawnLightColor, to = &dayLightColor, start = dawnTime; break;
        case DayPhase::Day: from = &dayLightColor, to = &duskLightColor, start = dayTime; break;
        case DayPhase::Dusk: from = &duskLightColor, to = &nightLightColor, start = duskTime; break;
    }
    // Day at time 45 gives (45 - 30) / 30 = 0.5, halfway to the dusk light. Night at time 0 gives
    // -3, which the clamp turns into the plain night light.
    const float fraction = std::clamp((t - start) / mQuarterDay, 0.0f, 1.0f);
    ambientLight = engine::Lerp(*from, *to, fraction);
    engine::RenderSettings::SetAmbientLight(ambientLight);
}

// Fades sky and water from their current values to the given gradient over a
// quarter day; a fade still running from a quicker change is cut short.
void DayNightController::FadeGradients(const engine::Color& top, const engine::Color& mid, const engine::Color& bot,
                                       float middle) {
    engine::TweenManager& tweens = engine::TweenManager::Get();
    for (engine::TweenHandle handle : mGradientTweens) tweens.Kill(handle);
    mGradientTweens.clear();
    for (engine::GradientRenderer* renderer : {skyRenderer, waterRenderer}) {
        if (renderer != nullptr) FadeMaterial(renderer->material, top, mid, bot, middle);
    }
}

void DayNightController::FadeMaterial(engine::Material& material, const engine::Color& top, const engine::Color& mid,
                                      const engine::Color& bot, float middle) {
    engine::TweenManager& tweens = engine::TweenManager::Get();
    auto keep = [&](engine::Tween& tween) {
        tween.SetEase(engine::Ease::InOutQuart).SetOwner(LifetimeToken());
        mGradientTweens.push_back(tween.handle());
    };
    const std::pair<std::string, engine::Color> colours[] = {{"_ColorTop", top}, {"_ColorMid", mid}, {"_ColorBot", bot}};
    for (const auto& [name, target] : colours) {
        // The tween calls these after this function has returned, so each holds its own copy of
        // the name. The material is held by reference and must outlive the fade.
        keep(tweens.ColorTo([&material, name = name] { return material.GetColor(name); },
                            [&material, name = name](const engine::Color& c) { material.SetColor(name, c); }, target,
                            mQuarterDay));
    }
    keep(tweens.FloatTo([&material] { return material.GetFloat("_Middle"); },
                        [&material](float value) { material.SetFloat("_Middle", value); }, middle, mQuarterDay));
}

// The Set methods leave currentCycleTime alone. Night set by hand at time 10 of 120 therefore
// turns into Dawn at the next boundary test, with a save and a new day.
void DayNightController::SetNight() {
    FadeGradients(dawnTopColor, dawnMidColor, dawnBotColor, dawnGradientMiddle);
    EnterPhase(DayPhase::Night);
}

void DayNightController::SetDawn() {
    FadeGradients(dayTopColor, dayMidColor, dayBotColor, dayGradientMiddle);
    EnterPhase(DayPhase::Dawn);
}

void DayNightController::SetDay() {
    FadeGradients(duskTopColor, duskMidColor, duskBotColor, duskGradientMiddle);
    EnterPhase(DayPhase::Day);
}

void DayNightController::SetDusk() {
    FadeGradients(nightTopColor, nightMidColor, nightBotColor, nightGradientMiddle);
    EnterPhase(DayPhase::Dusk);
}

// The dawn's bookkeeping: the day that has just ended is reported and saved,
// then the counter moves on.
void DayNightController::BeginNewDay() {
    SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    SaveData* slot = saves ? saves->GetCurrentSaveSlot() : nullptr;
    if (slot == nullptr) {
        engine::Log::Warning("dawn without a game being played: nothing is saved");
        return;
    }
    // A slot at day 1 is reported and saved as 1 and only then becomes 2, which earns the
    // achievement; the raised number stays in memory until a later save.
    engine::Analytics::CustomEvent("newDay", {{"dayNumber", slot->gameDays}});
    GamesServiceNotice* games = GamesServiceNotice::Find("DayNightController");
    if (games != nullptr) games->PostScores(slot->GetDailyScore());
    saves->UpdateWorkerData();
    saves->SaveCurrentSlot();
    ++slot->gameDays;
    if (slot->gameDays == 2 && games != nullptr) {
        games->PostAchievement(std::string(GameServiceIds::reachSecondDay), 100.0, 1);
    }
    if (games == nullptr) engine::Log::Debug("no games service to report the day to");
}

void DayNightController::EnterPhase(DayPhase phase) {
    // Set first, so that listeners asking for the current phase get the new one. At Dawn the save
    // is also done before they run, so what they change is not in it.
    currentPhase = phase;
    if (phase == DayPhase::Dawn) BeginNewDay();
    if (MusicNotice* music = MusicNotice::Find("DayNightController")) music->OnDayPhaseChange(phase);
    OnDayPhaseChange.Raise(phase);
}

}  // namespace game
