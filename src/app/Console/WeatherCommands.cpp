#include <nlohmann/json.hpp>

#include "app/Console/CommandArgs.h"
#include "app/Console/CommandRegistry.h"
#include "app/Console/ConsoleCommands.h"
#include "game/Characters/Character.h"
#include "game/Effects/BridGroup.h"
#include "game/Effects/EffectsQuality.h"
#include "game/Effects/MainMenuBirds.h"
#include "game/Effects/Meteor.h"
#include "game/Effects/RainFX.h"
#include "game/Effects/WaterMirror.h"
#include "game/Effects/WaterRainEffect.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Engine.h"

// The village weather: the snapshot's weather, and a test shortcut that
// starts a shower now or ends the one under way (for scripts and for
// looking at the showers without waiting minutes for one).

namespace app {
namespace {

const char* StageName(game::RainFX::Stage stage) {
    switch (stage) {
        case game::RainFX::Stage::Gap: return "gap";
        case game::RainFX::Stage::RampUp: return "rampUp";
        case game::RainFX::Stage::Hold: return "hold";
        case game::RainFX::Stage::RampDown: return "rampDown";
    }
    return "gap";
}

template <typename T>
T* FindInActiveScene() {
    engine::Scene* scene = engine::Engine::Exists() ? engine::Engine::Get().scenes().active() : nullptr;
    if (scene == nullptr) return nullptr;
    for (T* found : scene->FindObjectsOfType<T>(true)) return found;
    return nullptr;
}

nlohmann::ordered_json SkyState() {
    nlohmann::ordered_json sky = nlohmann::ordered_json::object();
    if (const game::BridGroup* flock = FindInActiveScene<game::BridGroup>()) {
        sky["flock"] = {{"waiting", flock->waiting()}, {"flying", flock->flying()}, {"birds", flock->chosen().size()}};
    }
    if (const game::MainMenuBirds* flock = FindInActiveScene<game::MainMenuBirds>()) {
        sky["menuFlock"] = {{"flying", flock->flying()}, {"birds", flock->chosen().size()}};
    }
    if (const game::Meteor* meteor = FindInActiveScene<game::Meteor>()) {
        sky["meteor"] = {{"waiting", meteor->waiting()}, {"shown", meteor->shown()}};
    }
    return sky;
}

const game::WaterRainEffect* FindWater() {
    const game::RainFX* rain = game::RainFX::GetInstance();
    if (rain == nullptr) return nullptr;
    for (const game::WaterRainEffect* water : rain->scene().FindObjectsOfType<game::WaterRainEffect>(true)) return water;
    return nullptr;
}

// Actors walking at half speed in the weather.
int SlowedActors(const engine::Scene& scene) {
    int slowed = 0;
    for (const game::Character* body : scene.FindObjectsOfType<game::Character>()) slowed += body->GetWalkSlow() ? 1 : 0;
    return slowed;
}

nlohmann::ordered_json WeatherState() {
    const game::RainFX* rain = game::RainFX::GetInstance();
    if (rain == nullptr) {
        // The menu has no weather, only its birds.
        nlohmann::ordered_json sky = SkyState();
        return sky.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json{{"sky", sky}};
    }
    const game::WaterRainEffect* water = FindWater();
    nlohmann::ordered_json state = {
        {"raining", game::RainFX::GetIsRaining()},
        {"snow", rain->showSnow},
        {"stage", StageName(rain->stage())},
        {"peak", rain->peak()},
        {"frontRate", rain->frontRate()},
        {"backRate", rain->backRate()},
        {"snowRate", rain->snowRate()},
        {"fogHeight", rain->fogPlanes != nullptr ? rain->fogPlanes->transform().localPosition.y : 0.0f},
        {"fogThickness", rain->FogThickness()},
        {"distortion", water != nullptr && water->water != nullptr ? water->water->distortion : 0.0f},
        {"nextShowerIn", rain->NextShowerIn()},
        {"slowedActors", SlowedActors(rain->scene())},
        {"quality", game::EffectsQuality::low() ? "low" : "high"},
        {"sky", SkyState()},
    };
    return state;
}

// {"cmd":"weather","op":"start","snow":true} starts a shower now (snow or
// rain when given, else as chance has it); {"op":"stop"} ends the hold and
// ramps down, {"op":"stop","at_once":true} ends it in the next frame;
// {"op":"meteor"} shows the meteor now (for its minute), {"op":"birds"}
// sends the flock off now; {"op":"quality","level":"low"} sets the level
// of the effects (the game lowers it on its own when frames run slow).
CommandOutcome Weather(CommandArgs& args, ConsoleSession&) {
    const std::string op = args.String("op");
    const std::optional<bool> snow = args.OptionalBool("snow");
    const std::optional<bool> atOnce = args.OptionalBool("at_once");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    game::RainFX* rain = game::RainFX::GetInstance();
    if (rain == nullptr) return CommandOutcome::Fail("there is no weather in this scene");
    if (op == "start") {
        if (!rain->StartShowerNow(snow)) return CommandOutcome::Fail("a shower is already under way");
    } else if (op == "stop") {
        if (!rain->StopShowerNow(atOnce.value_or(false))) return CommandOutcome::Fail("no shower is under way");
    } else if (op == "meteor") {
        game::Meteor* meteor = FindInActiveScene<game::Meteor>();
        if (meteor == nullptr) return CommandOutcome::Fail("there is no meteor in this scene");
        meteor->ShowAfter(0.0f);
    } else if (op == "quality") {
        const std::string level = args.String("level");
        if (!args.ok()) return CommandOutcome::Fail(args.error());
        if (level != "low" && level != "high") return CommandOutcome::Fail("field \"level\" must be \"low\" or \"high\"");
        game::EffectsQuality::SetLevel(level == "low" ? game::EffectsQuality::Level::Low : game::EffectsQuality::Level::High);
    } else if (op == "birds") {
        game::BridGroup* flock = FindInActiveScene<game::BridGroup>();
        if (flock == nullptr) return CommandOutcome::Fail("there is no flock in this scene");
        flock->TakeOffAfter(0.0f);
    } else {
        return CommandOutcome::Fail("field \"op\" must be \"start\", \"stop\", \"meteor\", \"birds\" or \"quality\"");
    }
    return CommandOutcome::Ok({{"stage", StageName(rain->stage())}});
}

}  // namespace

void RegisterWeatherCommands(CommandRegistry& registry) {
    registry.AddCommand("weather", Weather);
    registry.SetStateField("weather", WeatherState);
}

}  // namespace app
