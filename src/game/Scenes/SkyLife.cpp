#include "game/Scenes/SkyLife.h"

#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/BirdSprite.h"
#include "game/Effects/FadeChildrenAfterDelay.h"
#include "game/Effects/BridGroup.h"
#include "game/Effects/MainMenuBirds.h"
#include "game/Effects/Meteor.h"
#include "game/Effects/MeteorShower.h"

namespace game {
namespace {

// A loose wedge: the leader first, the others trailing behind it and to
// either side, each a little smaller or larger.
struct Place {
    float x, y, scale;
};
constexpr Place kFormation[] = {{0.0f, 0.0f, 0.9f},    {-0.5f, 0.22f, 0.85f}, {-0.55f, -0.25f, 0.95f},
                                {-1.0f, 0.45f, 0.8f},  {-1.05f, -0.42f, 0.9f}, {-1.5f, 0.62f, 0.75f},
                                {-1.6f, -0.6f, 0.85f}, {-2.1f, 0.2f, 0.8f},    {-0.2f, 0.6f, 0.7f}};

std::vector<engine::GameObject*> Birds(engine::Scene& scene, engine::GameObject& flock, int sortingOrder) {
    std::vector<engine::GameObject*> birds;
    int i = 0;
    for (const Place& place : kFormation) {
        engine::GameObject& bird = scene.CreateObject("Bird", &flock);
        bird.transform().localPosition = {place.x, place.y, 0.0f};
        bird.transform().localScale = {place.scale, place.scale};
        auto& sprite = bird.AddComponent<BirdSprite>();
        sprite.phase = 0.17f * static_cast<float>(i++);
        sprite.sortingOrder = sortingOrder;
        birds.push_back(&bird);
    }
    return birds;
}

engine::GameObject& Mark(engine::Scene& scene, engine::GameObject& camera, const char* name, float x, float y) {
    engine::GameObject& mark = scene.CreateObject(name, &camera);
    mark.transform().localPosition = {x, y, 0.0f};
    return mark;
}

// The brightest stars, where the eye looks first (from the camera, world
// units): they come out one after another at dusk, before the rest are many.
// Kept to either side of the HUD's top column and clear of the pause button.
constexpr engine::Vector2 kBrightStars[] = {{-8.2f, 3.5f}, {-6.3f, 4.4f}, {-4.4f, 3.8f},
                                            {4.2f, 4.3f},  {6.0f, 3.6f},  {7.3f, 3.9f}};
constexpr float kBrightStarSize = 0.38f;

void BrightStars(engine::Scene& scene, engine::GameObject& camera, int dayNumber) {
    engine::GameObject& group = scene.CreateObject("BrightStars", &camera);
    const ArtInfo& art = ArtManifest::Get().Info("world/Star_1.svg");
    for (const engine::Vector2& at : kBrightStars) {
        engine::GameObject& star = scene.CreateObject("Star", &group);
        star.transform().localPosition = {at.x, at.y, 0.0f};
        auto& sprite = star.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = "world/Star_1.svg";
        sprite.size = {kBrightStarSize, kBrightStarSize};
        sprite.pivot = art.pivot;
        sprite.sortingLayerName = "Sky";
        sprite.sortingOrder = -89;  // over the star field, under the sun and moon
        sprite.unlit = true;
        sprite.color.a = 0.0f;
    }
    group.AddComponent<FadeChildrenAfterDelay>().Seed(static_cast<std::uint64_t>(dayNumber) * 5u + 11u);
}

}  // namespace

void AttachVillageSkyLife(engine::Scene& scene, engine::GameObject& camera, int dayNumber) {
    // From behind the woods over the middle of the view, up and away to a side.
    engine::GameObject& object = scene.CreateObject("BirdGroup");
    object.transform().localScale = {1.3f, 1.3f};
    auto& flock = object.AddComponent<BridGroup>();
    flock.birds = Birds(scene, object, -55);  // before the clouds
    flock.startPos = &Mark(scene, camera, "BirdsStart", 0.5f, 1.9f);
    flock.endPosRight = &Mark(scene, camera, "BirdsEndRight", 14.0f, 4.6f);
    flock.endPosLeft = &Mark(scene, camera, "BirdsEndLeft", -14.0f, 4.6f);
    flock.Seed(static_cast<std::uint64_t>(dayNumber) * 13u + 3u);

    engine::GameObject& shower = scene.CreateObject("MeteorShower");
    shower.AddComponent<MeteorShower>().Seed(static_cast<std::uint64_t>(dayNumber) + 91u);
    auto& meteor = scene.CreateObject("Meteor").AddComponent<Meteor>();
    meteor.meteor = &shower;
    meteor.Seed(static_cast<std::uint64_t>(dayNumber) * 7u + 1u);

    BrightStars(scene, camera, dayNumber);
}

void AttachMenuBirds(engine::Scene& scene, engine::GameObject& camera) {
    engine::GameObject& object = scene.CreateObject("MainMenuBirds");
    object.transform().localScale = {1.2f, 1.2f};
    auto& flock = object.AddComponent<MainMenuBirds>();
    flock.birds = Birds(scene, object, 6);  // before the stage's clouds
    flock.startPos = &Mark(scene, camera, "BirdsStart", -13.0f, 4.15f);
    flock.endPosRight = &Mark(scene, camera, "BirdsEndRight", 13.0f, 4.55f);
    flock.Seed(0x4249524453ull);
}

}  // namespace game
