/*
 * Hangs the visible and touchable side of the village onto a scene whose rules are already in
 * place. AttachWorldViews finds the clock, the buildings and the trees by searching the scene,
 * builds the camera first because sky, water and sky life need it, and then adds the other layers
 * from one shared view tuning. The clock keeps its own gradient materials; the sky and water views
 * borrow pointers to them and switch off the renderers that hold them. Without a clock the same
 * layers are built, but with no colour source.
 */
#include "game/Scenes/WorldViews.h"

#include <algorithm>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/GradientRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Effects/ActorViews.h"
#include "game/Effects/Backdrop.h"
#include "game/Effects/BuildingView.h"
#include "game/Effects/CloudLayer.h"
#include "game/Effects/GlowOcclusion.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/SceneryView.h"
#include "game/Effects/SkyBodies.h"
#include "game/Effects/SkyGradient.h"
#include "game/Effects/MeshSortingLayer.h"
#include "game/Effects/StarField.h"
#include "game/Effects/Stars.h"
#include "game/Effects/TreeView.h"
#include "game/Effects/ViewTuning.h"
#include "game/Effects/WaterMirror.h"
#include "game/Effects/WindmillView.h"
#include "game/Input/CameraLimits.h"
#include "game/Scenes/SkyLife.h"
#include "game/Scenes/VillageWeather.h"
#include "game/Input/DragCamera.h"
#include "game/Input/InputManager.h"
#include "game/Input/MoveCamera.h"
#include "game/Input/BuildingTouch.h"
#include "game/Input/CameraGuide.h"
#include "game/Input/OffscreenMarkers.h"
#include "game/Input/ScrollIndicator.h"
#include "game/World/BuildingClick.h"
#include "game/World/DayNightController.h"
#include "game/World/SaveLoadUtility.h"
#include "game/World/WorldLayout.h"

namespace game {
namespace {

// The village camera's feel: the drag follows the finger at once (as the
// controller's own defaults do) but springs back over a few frames.
constexpr float kSpringBack = 40.0f;

// Each area includes its left edge but not its right one, so a shared border belongs to the area
// on the right: with one area from -10 to 0 and the next from 0 to 10, an x of 0 falls in the
// second. An x outside them all goes to River when negative and to Temple otherwise, so the caller
// always gets a usable area.
GameArea AreaOf(const WorldLayout& layout, float x) {
    for (GameArea area : AllMembers<GameArea>()) {
        const AreaLayout& land = At(layout.areas, area);
        if (x >= land.left && x < land.right) return area;
    }
    return x < 0.0f ? GameArea::River : GameArea::Temple;
}

engine::GameObject& Indicator(engine::Scene& scene, engine::GameObject& parent, const char* name, bool right) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<ScrollIndicator>().right = right;
    // Starts hidden. The drag, the axis controller and the guide all receive this same object, so
    // a change made by one is seen by the others.
    object.SetActive(false);
    return object;
}

engine::Camera& BuildCamera(engine::Scene& scene, const WorldLayout& layout, const ViewTuning& tuning) {
    engine::GameObject& object = scene.CreateObject("MainCamera");
    const float startX = At(layout.areas, GameArea::Shelter).position;
    // The camera starts over the shelter's marker and at z = -10, away from the z = 0 plane in
    // which the world markers are placed.
    object.transform().localPosition = {startX, layout.groundY + tuning.camera.y, -10.0f};
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = tuning.camera.orthographicSize;
    engine::GameObject& left = Indicator(scene, object, "LeftIndicator", false);
    engine::GameObject& right = Indicator(scene, object, "RightIndicator", true);

    PerMember<GameArea, CameraLimits::Land> land{};
    for (GameArea area : AllMembers<GameArea>()) At(land, area) = {At(layout.areas, area).left, At(layout.areas, area).right};
    // The controllers live on the camera's own object and go with it.
    const CameraLimits::Provider limits =
        CameraLimits::LandEnds(land, [view = &camera] { return CameraLimits::HalfView(view); });

    // Made first, so that it hands the camera over before the controllers
    // read this frame's touch or axis.
    auto& input = scene.CreateObject("InputManager").AddComponent<InputManager>();
    auto& drag = object.AddComponent<DragCamera>();
    drag.leftButton = &left;
    drag.rightButton = &right;
    drag.limits = limits;
    drag.resetSnapMultiplier = kSpringBack;
    auto& axis = object.AddComponent<MoveCamera>();
    axis.leftButton = &left;
    axis.rightButton = &right;
    axis.limits = limits;
    axis.speed = 6.0f;
    auto& guide = object.AddComponent<CameraGuide>();
    guide.drag = &drag;
    guide.leftButton = &left;
    guide.rightButton = &right;
    scene.CreateObject("OffscreenMarkers", &object).AddComponent<OffscreenMarkers>();
    object.AddComponent<BuildingTouch>();  // taps on the standing buildings
    input.swipeMovement = &drag;
    input.controllerMovement = &axis;
    // Must follow the two assignments above, since it chooses between the controllers stored
    // there.
    input.ChooseCameraController();
    return camera;
}

// Whatever does not depend on the clock is set up first, so a scene without one still gets stars,
// clouds, sun and moon, only without the clock's colours and turn.
void BuildSky(engine::Scene& scene, const ViewTuning& tuning, DayNightController* clock, const engine::Camera& camera) {
    engine::GameObject& sky = scene.CreateObject("SkyView");
    auto& gradient = sky.AddComponent<SkyGradient>();
    gradient.low = tuning.sky.bottom;
    auto& stars = sky.AddComponent<StarField>();
    stars.stars = &sky.AddComponent<Stars>();
    stars.Scatter(tuning.sky.stars, tuning.sky.starsLow, tuning.sky.starsHigh, 5);
    auto& clouds = sky.AddComponent<CloudLayer>();
    // Spreads the cloud speeds 40 percent to each side of the tuned value: 0.5 gives a range from
    // 0.3 to 0.7. Both bounds are set before Scatter places the clouds.
    clouds.minSpeed = tuning.sky.cloudSpeed * 0.6f;
    clouds.maxSpeed = tuning.sky.cloudSpeed * 1.4f;
    clouds.Scatter(tuning.sky.clouds, tuning.sky.cloudsLow, tuning.sky.cloudsHigh, 3);
    auto& sun = sky.AddComponent<PartListRenderer>();
    sun.sortingLayerName = "Sky";
    sun.sortingOrder = -70;
    auto& glow = sky.AddComponent<PartListRenderer>();
    glow.sortingLayerName = "Sky";
    glow.sortingOrder = -69;
    glow.unlit = true;
    auto& bodies = sky.AddComponent<SkyBodies>();
    // One component feeds two renderers that differ in order and lighting, so the links run both
    // ways: bodies knows which renderer is lit and which glows, and each renderer takes bodies as
    // its source. All three sit on the same object.
    bodies.lit = &sun;
    bodies.glow = &glow;
    sun.source = &bodies;
    glow.source = &bodies;
    bodies.centreY = tuning.sky.arcCentreY;
    bodies.radius = {tuning.sky.arcRadiusX, tuning.sky.arcRadiusY};
    bodies.sunAngle = tuning.sky.sunAngle;
    bodies.parallax = tuning.sky.bodiesParallax;
    bodies.camera = &camera;
    if (clock == nullptr) return;
    // The clock fades its own gradient's material; this view shows it.
    if (clock->skyRenderer != nullptr) {
        gradient.source = &clock->skyRenderer->material;
        clouds.sky = &clock->skyRenderer->material;
        // Without this the clock's own gradient and the new view would both be drawn. Only the
        // renderer is disabled; the component must stay in the scene, because gradient and clouds
        // hold pointers to its material.
        clock->skyRenderer->SetEnabled(false);
    }
    if (clock->objectToRotate != nullptr) {
        bodies.turned = clock->objectToRotate;
        // The turn so far of a clock that does not start at the day's beginning.
        clock->objectToRotate->transform().localRotation = -clock->currentCycleTime / clock->dayCycleLength * 360.0f;
    }
}

WaterMirror& BuildWater(engine::Scene& scene, const ViewTuning& tuning, DayNightController* clock, const engine::Camera& camera) {
    engine::GameObject& water = scene.CreateObject("WaterView");
    auto& gradient = water.AddComponent<SkyGradient>();
    // The sky's reflection lies under the mirrored picture (the mirror draws at 210).
    auto& sorting = water.AddComponent<MeshSortingLayer>();
    sorting.myMeshRenderer = &gradient;
    sorting.sortingLayer = "Background";
    sorting.order = 200;
    gradient.mirrored = true;
    gradient.unaffectedByAmbient = false;
    gradient.high = tuning.water.top;
    if (clock != nullptr && clock->waterRenderer != nullptr) {
        gradient.source = &clock->waterRenderer->material;
        clock->waterRenderer->SetEnabled(false);
    }
    auto& mirror = water.AddComponent<WaterMirror>();
    mirror.waterTop = tuning.water.top;
    mirror.mirrorHeight = tuning.water.mirrorHeight;
    mirror.resolution = tuning.water.resolution;
    mirror.refreshEvery = tuning.water.refreshEvery;
    mirror.alpha = tuning.water.mirrorAlpha;
    mirror.wobble = tuning.water.wobble;
    mirror.stripAlpha = tuning.water.stripAlpha;
    mirror.mainCamera = &camera;
    // Comes after the settings above, so that the mirror is built with the tuned size, resolution
    // and camera.
    mirror.Build();
    return mirror;
}

void BuildLand(engine::Scene& scene, const WorldLayout& layout, const ViewTuning& tuning) {
    engine::GameObject& land = scene.CreateObject("BackdropView");
    auto& backdrop = land.AddComponent<Backdrop>();
    backdrop.farBase = tuning.backdrop.farBase;
    backdrop.midBase = tuning.backdrop.midBase;
    backdrop.farParallax = tuning.backdrop.farParallax;
    backdrop.midParallax = tuning.backdrop.midParallax;
    backdrop.crossfade = tuning.backdrop.crossfade;
    backdrop.groundSeam = tuning.backdrop.groundSeam;
    std::vector<Backdrop::Stretch> stretches;
    for (GameArea area : AllMembers<GameArea>()) {
        // The stretches use the same left and right edges as AreaOf and the camera limits, so
        // backdrop, trees and scrolling agree on where an area begins.
        stretches.push_back({area, At(layout.areas, area).left, At(layout.areas, area).right});
    }
    backdrop.SetStretches(std::move(stretches));
    SceneryView::Attach(scene.CreateObject("SceneryView"), tuning);
    // The meadow's windmill, set back between the farm and the pasture.
    WindmillView::Attach(scene, tuning.windmillX, layout.groundY);
}

}  // namespace

void AttachWorldViews(engine::Scene& scene, const WorldLayout& layout) {
    const ViewTuning& tuning = ViewTuning::Get();
    const std::vector<DayNightController*> clocks = scene.FindObjectsOfType<DayNightController>(true);
    DayNightController* clock = clocks.empty() ? nullptr : clocks.front();
    const engine::Camera& camera = BuildCamera(scene, layout, tuning);
    const SaveData* save = SaveLoadUtility::CurrentSaveSlot();
    // The day count is 0 without a save slot, and a negative count from a save is raised to 0, so
    // sky life never receives less than that.
    AttachVillageSkyLife(scene, camera.gameObject(), save != nullptr ? std::max(0, save->gameDays) : 0);
    BuildSky(scene, tuning, clock, camera);
    // The mirror is built before the weather because the weather is given a pointer to it.
    WaterMirror& water = BuildWater(scene, tuning, clock, camera);
    AttachVillageWeather(scene, layout.groundY, &water);
    BuildLand(scene, layout, tuning);
    for (BuildingClick* building : scene.FindObjectsOfType<BuildingClick>(true)) {
        BuildingView::Attach(building->gameObject(), At(tuning.buildings, building->assignedBuilding));
    }
    // Counts tagged trees only, so the indices run 0, 1, 2 without gaps whatever other children
    // lie between them. Reordering the trees in the scene changes which index each one gets.
    int index = 0;
    for (engine::GameObject* root : scene.roots()) {
        for (engine::GameObject* child : root->children()) {
            if (!child->CompareTag("Tree")) continue;
            TreeView::Attach(*child, AreaOf(layout, child->transform().position().x), index++);
        }
    }
    engine::GameObject& actors = scene.CreateObject("ActorViews");
    actors.AddComponent<GlowOcclusion>();
    actors.AddComponent<ActorViews>().Refresh();
}

}  // namespace game
