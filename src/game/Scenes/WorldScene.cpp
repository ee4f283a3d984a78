/*
 * Assembles the playable village from one loaded layout: ground markers first, then the components
 * that act on them, then the visible layer. The helpers create scene objects and hand back
 * pointers or references, which BuildWorldScene wires into the rule components on a single
 * "WorldRules" object. Order carries meaning, since later steps search the scene for what earlier
 * ones made, and a call moved too early may simply find nothing. The objects belong to the scene;
 * the tables passed around here only point at them.
 */
#include "game/Scenes/WorldScene.h"

#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Render/GradientRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/AudioEmitter.h"
#include "game/Audio/DayNightAudio.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/TriggerLayers.h"
#include "game/Characters/WorkerManager.h"
#include "game/Dungeon/InitializeDungeon.h"
#include "game/Scenes/VillageInterface.h"
#include "game/Scenes/TempleGrounds.h"
#include "game/Scenes/VillageLife.h"
#include "game/Scenes/WorldViews.h"
#include "game/UI/Village/BuildUI.h"
#include "game/World/BuildingClick.h"
#include "game/UI/Village/FloatingTextManager.h"
#include "game/UI/Village/ItemUI.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/UI/Village/TasksUI.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DataTables.h"
#include "game/World/DayNightController.h"
#include "game/World/GameAreas.h"
#include "game/World/GameController.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"
#include "game/Characters/SettlementTrigger.h"
#include "game/World/TradeManager.h"
#include "game/World/WorldLayout.h"

namespace game {
namespace {

engine::GameObject& Marker(engine::Scene& scene, engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject& marker = scene.CreateObject(name, &parent);
    marker.transform().localPosition = {x, y, 0.0f};
    return marker;
}

// Both tables are indexed by GameArea through At and hold plain pointers that own nothing.
// BuildAreas fills a slot in each for every area, so code that runs after it needs no null check.
struct AreaObjects {
    PerMember<GameArea, engine::GameObject*> positions{};
    PerMember<GameArea, engine::GameObject*> triggers{};
};

AreaObjects BuildAreas(engine::Scene& scene, const WorldLayout& layout) {
    AreaObjects objects;
    engine::GameObject& root = scene.CreateObject("Areas");
    for (GameArea area : AllMembers<GameArea>()) {
        const AreaLayout& data = At(layout.areas, area);
        const std::string name(EnumName(area));
        At(objects.positions, area) = &Marker(scene, root, name, data.position, layout.groundY);
        engine::GameObject& trigger = Marker(scene, root, "SettlementTrigger" + name, data.position, layout.groundY);
        // The second vector raises the box by half its height, so that it stands on the ground
        // line instead of being centred on it: a height of 6 gives an offset of 3 and a span from
        // 0 to 6 above the ground.
        trigger.AddComponent<engine::TriggerBox2D>(engine::Vector2{data.triggerWidth, data.triggerHeight},
                                                   engine::Vector2{0.0f, data.triggerHeight * 0.5f});
        trigger.AddComponent<SettlementTrigger>();
        At(objects.triggers, area) = &trigger;
    }
    return objects;
}

// Returns a table with an entry for each building, because BuildWorldScene later picks out single
// buildings, such as the shelter and the shipyard, by their enum value.
PerMember<Building, BuildingClick*> BuildBuildings(engine::Scene& scene, const WorldLayout& layout) {
    PerMember<Building, BuildingClick*> buildings{};
    engine::GameObject& root = scene.CreateObject("Buildings");
    for (Building building : AllMembers<Building>()) {
        engine::GameObject& object =
            Marker(scene, root, std::string(EnumName(building)), At(layout.buildingX, building), layout.groundY);
        // The construction's animations: "Build" shows the building site, "Built" the building.
        object.AddComponent<engine::Animator>();
        // The touch area: its size is the standing building's picture (the
        // view sets it); off until the building stands.
        auto& touch = object.AddComponent<engine::TriggerBox2D>();
        touch.layer = kTouchLayer;
        touch.meets = 0;
        touch.SetEnabled(false);
        BuildingClick& click = object.AddComponent<BuildingClick>();
        // AttachWorldViews uses this value to pick the building's entry in the view tuning, so it
        // has to be set before the views are attached.
        click.assignedBuilding = building;
        click.mCollider = &touch;
        At(buildings, building) = &click;
    }
    return buildings;
}

void BuildScenery(engine::Scene& scene, const WorldLayout& layout) {
    engine::GameObject& forest = scene.CreateObject("Forest");
    for (std::size_t i = 0; i < layout.trees.size(); ++i) {
        // The tag is how AttachWorldViews recognises a tree, and it looks only at direct children
        // of root objects. Nesting the trees deeper or dropping the tag would leave them without a
        // view.
        Marker(scene, forest, "Tree" + std::to_string(i), layout.trees[i], layout.groundY).SetTag("Tree");
    }
    engine::GameObject& points = scene.CreateObject("Points");
    Marker(scene, points, "LeftEdge", layout.leftEdge, layout.groundY);
    Marker(scene, points, "RightEdge", layout.rightEdge, layout.groundY);
    Marker(scene, points, "WandererSpawnPoint", layout.wandererSpawn, layout.groundY);
    Marker(scene, points, "MonsterSpawnPoint", layout.monsterSpawn, layout.groundY);
    Marker(scene, points, "StrangerSpawnPoint", layout.strangerSpawn, layout.groundY);
    Marker(scene, points, "ShipSpawnPoint", layout.shipSpawn, layout.groundY);
    Marker(scene, points, "ShipDestinationPoint", layout.shipDestination, layout.groundY);
}

// The sky behind the whole strip and its reflection in the water below it.
engine::GradientRenderer& Gradient(engine::Scene& scene, const char* name, const WorldLayout& layout, float y,
                                   float height) {
    engine::GameObject& object = scene.CreateObject(name);
    // The strip is centred between the two edges and is 40 units wider than the distance between
    // them, 20 on each side. With edges at -50 and 70 the centre is 10 and the width 160, which
    // reaches from -70 to 90.
    object.transform().localPosition = {(layout.leftEdge + layout.rightEdge) * 0.5f, layout.groundY + y, 0.0f};
    auto& renderer = object.AddComponent<engine::GradientRenderer>();
    renderer.size = {layout.rightEdge - layout.leftEdge + 40.0f, height};
    renderer.sortingLayerName = "Sky";
    return renderer;
}

// Copies the tuning into the clock's separate fields for each phase. Both skyRenderer and
// waterRenderer must already be assigned, because the loop near the end dereferences them without
// a check.
void ConfigureClock(DayNightController& clock, const ClockTuning& tuning, engine::GameObject& sunAndMoon) {
    clock.dayCycleLength = tuning.dayCycleLength;
    // The clock may start partway through a day. BuildSky turns sunAndMoon to match this time, so
    // it must be set before the views are attached.
    clock.currentCycleTime = tuning.startTime;
    clock.currentPhase = tuning.startPhase;
    clock.objectToRotate = &sunAndMoon;
    const SkyPhase& dawn = At(tuning.phases, DayPhase::Dawn);
    const SkyPhase& day = At(tuning.phases, DayPhase::Day);
    const SkyPhase& dusk = At(tuning.phases, DayPhase::Dusk);
    const SkyPhase& night = At(tuning.phases, DayPhase::Night);
    clock.dawnTopColor = dawn.top, clock.dawnMidColor = dawn.mid, clock.dawnBotColor = dawn.bot;
    clock.dawnGradientMiddle = dawn.middle;
    clock.dayTopColor = day.top, clock.dayMidColor = day.mid, clock.dayBotColor = day.bot;
    clock.dayGradientMiddle = day.middle;
    clock.duskTopColor = dusk.top, clock.duskMidColor = dusk.mid, clock.duskBotColor = dusk.bot;
    clock.duskGradientMiddle = dusk.middle;
    clock.nightTopColor = night.top, clock.nightMidColor = night.mid, clock.nightBotColor = night.bot;
    clock.nightGradientMiddle = night.middle;
    clock.dawnLightColor = dawn.light, clock.dayLightColor = day.light;
    clock.duskLightColor = dusk.light, clock.nightLightColor = night.light;
    // The sky starts as the phase the clock starts in.
    const SkyPhase& start = At(tuning.phases, tuning.startPhase);
    // Sky and water get the same starting values, so the first picture fits the start phase even
    // before the clock has blended anything.
    for (engine::GradientRenderer* renderer : {clock.skyRenderer, clock.waterRenderer}) {
        renderer->material.SetColor("_ColorTop", start.top);
        renderer->material.SetColor("_ColorMid", start.mid);
        renderer->material.SetColor("_ColorBot", start.bot);
        renderer->material.SetFloat("_Middle", start.middle);
    }
    clock.ambientLight = start.light;
}

// What the world rules tell the interface, the population and the player;
// these receivers are filled in as their own parts of the game arrive.
void BuildReceivers(engine::Scene& scene) {
    engine::GameObject& interface = scene.CreateObject("VillageInterface");
    // The message line is shared with the HUD; the panels come with the HUD.
    interface.AddComponent<MessagesUI>();
    engine::GameObject& population = scene.CreateObject("Population");
    population.AddComponent<WorkerManager>();
    population.AddComponent<EnemyManager>();
    scene.CreateObject("GameController").AddComponent<GameController>();
    scene.CreateObject("Ambience").AddComponent<DayNightAudio>();
    AudioEmitter::AddSceneEmitters(scene, "world");
}

}  // namespace

// The steps run from data to objects to rules to views. The views come last because they search
// for the clock, the buildings and the trees.
void BuildWorldScene(engine::Scene& scene) {
    // The save slots outlive scenes; a village opened on its own still gets them.
    SaveLoadUtility::Spawn(scene);
    const WorldLayout layout = WorldLayout::Load();
    const AreaObjects areas = BuildAreas(scene, layout);
    const PerMember<Building, BuildingClick*> buildings = BuildBuildings(scene, layout);
    BuildScenery(scene, layout);
    engine::GameObject& sunAndMoon = scene.CreateObject("SunAndMoon");
    BuildReceivers(scene);
    auto& floatingText = scene.CreateObject("FloatingTexts").AddComponent<FloatingTextManager>();

    engine::GameObject& rules = scene.CreateObject("WorldRules");
    auto& clock = rules.AddComponent<DayNightController>();
    // With these offsets and heights the sky spans from 1 below the ground line to 15 above it (7
    // minus and plus 8), and the water from 4 below to 1 below (-2.5 minus and plus 1.5), so the
    // two meet without a gap. A change to one pair of numbers needs a matching change to the
    // other.
    clock.skyRenderer = &Gradient(scene, "Sky", layout, 7.0f, 16.0f);
    clock.waterRenderer = &Gradient(scene, "Water", layout, -2.5f, 3.0f);
    ConfigureClock(clock, layout.clock, sunAndMoon);
    // Created after the forest, so that it finds every tree.
    auto& resources = rules.AddComponent<ResourceManager>();
    resources.Sprite = layout.resourceIcons;
    resources.shelterPos = At(buildings, Building::Shelter);
    resources.floatingText = &floatingText;
    auto& gameAreas = rules.AddComponent<GameAreas>();
    gameAreas.positions = areas.positions;
    gameAreas.triggers = areas.triggers;
    for (GameArea area : AllMembers<GameArea>()) At(gameAreas.spatialIndex, area) = At(layout.areas, area).spatialIndex;
    auto& construction = rules.AddComponent<BuildingsManager>();
    construction.BuildingsData = DataTables::LoadBuildings();
    // Compares the layout with the building data, so it can run only after that data has been
    // loaded into the manager.
    layout.CheckBuildingsInTheirAreas(construction.BuildingsData);
    rules.AddComponent<ItemsManager>().ItemsData = DataTables::LoadItems();
    rules.AddComponent<JobManager>().mJobData = DataTables::LoadJobs();
    rules.AddComponent<TradeManager>().shipyard = &At(buildings, Building::Shipyard)->gameObject();
    AttachVillageLife(scene, layout);
    AttachTempleGrounds(scene);
    AttachVillageInterface(scene);
    scene.CreateObject("InitializeDungeon").AddComponent<InitializeDungeon>();
    // The search finds only panels that already exist, so it has to follow the call that attaches
    // the interface.
    for (TasksUI* tasks : scene.FindObjectsOfType<TasksUI>(true)) {
        tasks->startExpedition = [] {
            // The instance is looked up when the expedition starts and not captured here; if there
            // is none at that moment, the call does nothing.
            if (InitializeDungeon* expedition = InitializeDungeon::GetInstance()) expedition->StartDungeonProcess();
        };
    }
    AttachWorldViews(scene, layout);
}

}  // namespace game
