#pragma once
// The village's clock. One game day is a loop of dayCycleLength seconds split
// into four equal phases; each frame the clock tests the phase boundaries
// (strictly, in the order Night, Dusk, Day, Dawn, at most one change per
// frame), turns the sun-and-moon object, blends the ambient light, and then
// advances. A clock that starts in Night at time 0 enters Dawn on its second
// frame, so every entry into the village is a new dawn.
//
// Entering a phase starts the sky and water gradient fades towards the next
// phase's colours over a quarter day, sets the phase and, at Dawn, writes the
// autosave before the day counter rises. The music hears of the change first,
// then every subscriber of OnDayPhaseChange.
//
// The clock runs on game time: a paused game (time scale 0) stops the day.
// Without sky or water renderers the fades have nothing to move; the rules
// run the same.

#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"
#include "game/Core/DayPhase.h"

namespace engine {
class GameObject;
class GradientRenderer;
class Material;
}

namespace game {

class DayNightController : public engine::Component {
public:
    static DayNightController* GetInstance() { return mInstance; }
    // The clock for a caller that needs the day's length; without one it logs
    // once what is missing and who asked, and gives null so the caller skips
    // what it would time rather than make up a day.
    static const DayNightController* Find(std::string_view asker);

    // Tuning values (scene values).
    float dayCycleLength = 120.0f;
    engine::GameObject* objectToRotate = nullptr;
    // Their materials carry the sky gradient ("_ColorTop", "_ColorMid",
    // "_ColorBot", "_Middle"); either may be absent.
    engine::GradientRenderer* skyRenderer = nullptr;
    engine::GradientRenderer* waterRenderer = nullptr;
    engine::Color dawnTopColor, dawnMidColor, dawnBotColor;
    float dawnGradientMiddle = 0.5f;
    engine::Color dayTopColor, dayMidColor, dayBotColor;
    float dayGradientMiddle = 0.5f;
    engine::Color duskTopColor, duskMidColor, duskBotColor;
    float duskGradientMiddle = 0.5f;
    engine::Color nightTopColor, nightMidColor, nightBotColor;
    float nightGradientMiddle = 0.5f;
    engine::Color dawnLightColor, dayLightColor, duskLightColor, nightLightColor;

    // Run-time state; the scene sets the start time and phase.
    float currentCycleTime = 0.0f;
    DayPhase currentPhase = DayPhase::Night;

    // The ambient light laid over the world (also handed to the renderer).
    engine::Color ambientLight;

    static inline engine::Event<DayPhase> OnDayPhaseChange;

    void Awake() override { mInstance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    DayPhase GetCurrentDayPhase() const { return currentPhase; }
    float quarterDay() const { return mQuarterDay; }

    void SetDawn();
    void SetDay();
    void SetDusk();
    void SetNight();

private:
    void TestPhaseBoundaries(float t);
    void BlendAmbientLight(float t);
    void FadeGradients(const engine::Color& top, const engine::Color& mid, const engine::Color& bot, float middle);
    void FadeMaterial(engine::Material& material, const engine::Color& top, const engine::Color& mid,
                      const engine::Color& bot, float middle);
    void EnterPhase(DayPhase phase);
    void BeginNewDay();

    static inline DayNightController* mInstance = nullptr;
    float mQuarterDay = 30.0f;
    float dawnTime = 0.0f;
    float dayTime = 30.0f;
    float duskTime = 60.0f;
    float nightTime = 90.0f;
    std::vector<engine::TweenHandle> mGradientTweens;
};

}  // namespace game
