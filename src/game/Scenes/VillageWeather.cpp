/*
 * Assembles the weather rig for a scene and leaves its running to the components it attaches.
 * AttachVillageWeather reads the tuning, seeds RainFX from the save, then gives it three particle
 * layers, the fog's parent and its heights, and last sets up the water when there is any. The save
 * slot should be chosen before the call, since day and slot are read only here. Nothing is looked
 * up for reuse, so a second call would hang a second rig onto the scene.
 */
#include "game/Scenes/VillageWeather.h"

#include <optional>

#include "engine/Core/Assets.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/DayNightAudio.h"
#include "game/Core/JsonReader.h"
#include "game/Effects/EffectsQuality.h"
#include "game/Effects/FogPlane.h"
#include "game/Effects/MeshSortingLayer.h"
#include "game/Effects/RainFX.h"
#include "game/Effects/SkyEmitter.h"
#include "game/Effects/WeatherParticles.h"
#include "game/Effects/WaterRainEffect.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

constexpr const char* kFile = "scenes/weather.json";

// Both heights are added to groundY. With the ground at -1, the parent lies at -3.6 for thin fog
// and at -1.3 for thick, a rise of 2.3.
struct FogTuning {
    float thinY = -2.6f;  // local y of the fog planes' parent, above the walking line
    float thickY = -0.3f;
    float seconds = 50.0f;
    float backAlpha = 0.8f;
    float frontAlpha = 0.45f;
};

// Several fields go by other names in the file and in RainFX: minPeak and maxPeak are the front
// emission rates, and backCap is emissionRateBack. Follow the assignments in ReadTuning and
// AttachVillageWeather when changing one.
struct WeatherTuning {
    float minGap = 300.0f, maxGap = 400.0f;
    float minDuration = 5.0f, maxDuration = 15.0f;
    float minPeak = 50.0f, maxPeak = 100.0f;
    float backCap = 40.0f;
    float frontPerRate = 3.0f, backPerRate = 4.0f, snowPerRate = 0.8f;
    FogTuning fog;
    float calmWater = 0.02f, roughWater = 0.12f;
};

// Starts from the defaults and lets each section write straight into them through captured
// references, so the struct's initial values double as the fallback tuning.
WeatherTuning ReadTuning() {
    WeatherTuning tuning;
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kFile);
    if (!document || !document->is_object()) return tuning;  // reported by the loader; defaults serve
    JsonReader reader(*document, kFile, JsonReader::Rules::Content);
    reader.Object("showers", [&](JsonReader& showers) {
        showers.Float("minGapBetweenRainShowers", tuning.minGap);
        showers.Float("maxGapBetweenRainShowers", tuning.maxGap);
        showers.Float("minRainDuration", tuning.minDuration);
        showers.Float("maxRainDuration", tuning.maxDuration);
        showers.Float("minEmissionRateFront", tuning.minPeak);
        showers.Float("maxEmissionRateFront", tuning.maxPeak);
        showers.Float("emissionRateBack", tuning.backCap);
    });
    reader.Object("particlesPerRate", [&](JsonReader& particles) {
        particles.Float("front", tuning.frontPerRate);
        particles.Float("back", tuning.backPerRate);
        particles.Float("snow", tuning.snowPerRate);
    });
    reader.Object("fog", [&](JsonReader& fog) {
        fog.Float("thinHeight", tuning.fog.thinY);
        fog.Float("thickHeight", tuning.fog.thickY);
        fog.Float("seconds", tuning.fog.seconds);
        fog.Float("backAlpha", tuning.fog.backAlpha);
        fog.Float("frontAlpha", tuning.fog.frontAlpha);
    });
    reader.Object("water", [&](JsonReader& water) {
        water.Float("noRainDistortion", tuning.calmWater);
        water.Float("rainDistortion", tuning.roughWater);
    });
    return tuning;
}

// Creates a layer that lies idle: it does not play on start and its rate is zero, so nothing falls
// until it is driven from elsewhere. The callers pass different seeds, so the layers do not share
// one random sequence. The SkyEmitter sits on the same object and points to the layer it moves.
WeatherParticles& Layer(engine::Scene& scene, engine::GameObject& parent, const char* name, std::uint32_t seed) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    auto& system = object.AddComponent<WeatherParticles>();
    system.playOnStart = false;
    system.emissionRate = 0.0f;
    system.seed = seed;
    object.AddComponent<SkyEmitter>().system = &system;
    return system;
}

// Long pale streaks slanting a little to the left, before everything.
void FrontRain(WeatherParticles& rain) {
    rain.sortingLayerName = "Foreground";
    rain.sortingOrder = 50;
    rain.shape = engine::ParticleSystem::Shape::Streak;
    // Lifetime times speed gives the length of the fall: from about 12.4 units (0.95 x 13) to 17.6
    // (1.1 x 16). Shortening either one can make streaks vanish before they reach the ground.
    rain.lifetime = {0.95f, 1.1f};
    rain.speed = {13.0f, 16.0f};
    // Degrees count anticlockwise from the right, so 270 is straight down and 262 leans 8 degrees
    // to the left.
    rain.direction = 262.0f;
    rain.spread = 1.5f;
    rain.startSize = {0.022f, 0.03f};
    rain.streakLength = 0.035f;
    rain.startColor = {0.86f, 0.92f, 0.99f, 0.85f};
    rain.endColor = {0.86f, 0.92f, 0.99f, 0.75f};
    // Limits the drops alive at once. At the longest lifetime of 1.1 seconds, 700 places sustain
    // about 636 new drops a second.
    rain.maxParticles = 700;
}

// Finer, fainter and slower: the rain far off, behind the buildings and trees.
void BackRain(WeatherParticles& rain) {
    rain.sortingLayerName = "Default";
    // Lower than the back fog's -25 in the same layer, so that fog is drawn over this rain.
    rain.sortingOrder = -30;
    rain.shape = engine::ParticleSystem::Shape::Streak;
    rain.lifetime = {1.1f, 1.3f};
    rain.speed = {10.0f, 12.0f};
    rain.direction = 263.0f;
    rain.spread = 1.0f;
    rain.startSize = {0.016f, 0.02f};
    rain.streakLength = 0.03f;
    rain.startColor = {0.8f, 0.87f, 0.96f, 0.55f};
    rain.endColor = {0.8f, 0.87f, 0.96f, 0.5f};
    rain.maxParticles = 400;
}

// Flakes drifting down slowly, a little sideways, thinning as they land.
void Snow(WeatherParticles& snow) {
    snow.sortingLayerName = "Foreground";
    snow.sortingOrder = 50;
    snow.shape = engine::ParticleSystem::Shape::Disc;
    snow.art = "world/Snowflake.svg";
    snow.artSize = 0.11f;  // the flake's solid middle
    snow.byLength = false;
    // Flakes live about ten times as long as drops because they fall so slowly: 10 x 0.85 to 12 x
    // 1.25 covers 8.5 to 15 units. That is also why the limit below is double the front rain's,
    // yet sustains only about 116 new flakes a second at the longest lifetime.
    snow.lifetime = {10.0f, 12.0f};
    snow.speed = {0.85f, 1.25f};
    snow.direction = 262.0f;
    snow.spread = 14.0f;
    snow.startSize = {0.05f, 0.09f};
    snow.startColor = {0.97f, 0.98f, 1.0f, 0.95f};
    snow.endColor = {0.97f, 0.98f, 1.0f, 0.55f};
    snow.maxParticles = 1400;
}

}  // namespace

void AttachVillageWeather(engine::Scene& scene, float groundY, WaterMirror* water) {
    const WeatherTuning tuning = ReadTuning();
    engine::GameObject& object = scene.CreateObject("RainFX");
    auto& rain = object.AddComponent<RainFX>();
    // Each day of a game has its own weather, the same in a replay of it.
    const SaveData* save = SaveLoadUtility::CurrentSaveSlot();
    // The day is multiplied so that slots and days do not run into each other: day 3 in slot 2
    // adds 23757 + 2, while day 2 in slot 3 adds 15838 + 3. Without a save or a SaveLoadUtility,
    // the missing part counts as zero.
    rain.Seed(0x57454154ull + static_cast<std::uint64_t>(save != nullptr ? save->gameDays : 0) * 7919ull +
              static_cast<std::uint64_t>(SaveLoadUtility::GetInstance() != nullptr
                                             ? static_cast<int>(SaveLoadUtility::GetInstance()->currentSlot)
                                             : 0));
    rain.minGapBetweenRainShowers = tuning.minGap;
    rain.maxGapBetweenRainShowers = tuning.maxGap;
    rain.minRainDuration = tuning.minDuration;
    rain.maxRainDuration = tuning.maxDuration;
    rain.minEmissionRateFront = tuning.minPeak;
    rain.maxEmissionRateFront = tuning.maxPeak;
    rain.emissionRateBack = tuning.backCap;
    rain.particlesPerFrontRate = tuning.frontPerRate;
    rain.particlesPerBackRate = tuning.backPerRate;
    rain.particlesPerSnowRate = tuning.snowPerRate;
    WeatherParticles& front = Layer(scene, object, "RainFront", 11);
    FrontRain(front);
    rain.rainFront = &front;
    WeatherParticles& back = Layer(scene, object, "RainBack", 12);
    BackRain(back);
    rain.rainBack = &back;
    WeatherParticles& snow = Layer(scene, object, "Snow", 13);
    Snow(snow);
    rain.snow = &snow;
    // Takes the instance that exists at this moment. One created later is not picked up here.
    rain.mAudio = DayNightAudio::GetInstance();

    // The fog: a parent the weather raises and lowers, two planes under it.
    engine::GameObject& fog = scene.CreateObject("FogPlanes");
    // Begins at the thin height, the same value given to RainFX as fogThinHeight below, so the fog
    // starts out low.
    fog.transform().localPosition = {0.0f, groundY + tuning.fog.thinY, 0.0f};
    rain.fogPlanes = &fog;
    rain.fogThickHeight = groundY + tuning.fog.thickY;
    rain.fogThinHeight = groundY + tuning.fog.thinY;
    rain.fogSeconds = tuning.fog.seconds;
    // Builds one fog plane under the parent, so y is relative to it and the plane rises and sinks
    // with it. Both heights are copied from RainFX, which is why they must be set before the first
    // call.
    auto plane = [&](const char* name, float y, const char* layer, int order, float alpha, float drift, float offset,
                     bool drops) {
        engine::GameObject& child = scene.CreateObject(name, &fog);
        child.transform().localPosition = {0.0f, y, 0.0f};
        auto& fogPlane = child.AddComponent<FogPlane>();
        // A quad the village is drawn through: its place among the sprites.
        auto& sorting = child.AddComponent<MeshSortingLayer>();
        sorting.myMeshRenderer = &fogPlane;
        sorting.sortingLayer = layer;
        sorting.order = order;
        fogPlane.thinY = rain.fogThinHeight;
        fogPlane.thickY = rain.fogThickHeight;
        fogPlane.alpha = alpha;
        fogPlane.drift = drift;
        fogPlane.offset = offset;
        fogPlane.dropsAtLowQuality = drops;
    };
    // The two planes enclose the village: the back one lies just before the far rain, and the
    // front one at order 40 stays behind the near rain and snow at 50. Different drifts and
    // offsets keep them from moving as one sheet. Only the front plane is marked to drop at low
    // quality.
    plane("FogBack", 0.0f, "Default", -25, tuning.fog.backAlpha, 0.06f, 0.0f, false);
    plane("FogFront", -0.7f, "Foreground", 40, tuning.fog.frontAlpha, 0.11f, 7.0f, true);
    // Watches the frames and turns the effects down when they run slow.
    object.AddComponent<EffectsQuality>();

    // A scene without water gets no roughening at all. Otherwise the current distortion starts at
    // the calm value, so the surface does not open in its rainy state.
    if (water != nullptr) {
        auto& roughen = scene.CreateObject("WaterRainEffect").AddComponent<WaterRainEffect>();
        roughen.noRainDistortion = tuning.calmWater;
        roughen.rainDistortion = tuning.roughWater;
        roughen.currentDistortion = tuning.calmWater;
        roughen.water = water;
    }
}

}  // namespace game
