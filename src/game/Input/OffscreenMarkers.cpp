/*
 * Works out who is out of view and draws a marker for each at the screen's side. WatchedNow
 * collects people from the game's managers, Place turns them into markers in screen pixels, and
 * DrawScreen builds their triangles. Current gives the same kind of list to callers, who can pass
 * it to At to find the marker under a point. Nothing is kept between calls, so the markers follow
 * the camera and the people as they are at that moment.
 */
#include "game/Input/OffscreenMarkers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Render/Camera.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "game/Characters/AI.h"
#include "game/Characters/WorkerManager.h"
#include "game/World/DayNightController.h"
#include "game/World/GameController.h"

namespace game {
namespace {

constexpr float kPi = 3.14159265f;
// Sizes at 720 screen lines; they grow with the screen.
constexpr float kRadius = 30.0f;
constexpr float kEdgeGap = 14.0f;
// Half a character's height: the marker points at her middle, not her feet.
constexpr float kBodyMiddle = 0.9f;

engine::Vertex Corner(engine::Vector2 at, engine::Rgba8 colour) { return {at, colour, {0.0f, 0.0f}}; }

// Adds a fan of 28 separate triangles around the centre, 84 vertices in all. Side i runs from
// angle i to angle i + 1, so the last side ends at a full turn and closes the circle.
void Disc(std::vector<engine::Vertex>& out, engine::Vector2 centre, float radius, engine::Rgba8 colour) {
    constexpr int kSides = 28;
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kSides, b = 2.0f * kPi * static_cast<float>(i + 1) / kSides;
        out.push_back(Corner(centre, colour));
        out.push_back(Corner({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, colour));
        out.push_back(Corner({centre.x + radius * std::cos(b), centre.y + radius * std::sin(b)}, colour));
    }
}

void Triangle(std::vector<engine::Vertex>& out, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
              engine::Rgba8 colour) {
    out.insert(out.end(), {Corner(a, colour), Corner(b, colour), Corner(c, colour)});
}

// Tests only the villager; that it is night is checked by WatchedNow. The dead, the inactive and
// those in other states get no marker.
bool FightsAtNight(const AI& villager) {
    const CharacterState state = villager.GetCurrentState();
    return villager.IsAlive() && villager.gameObject().activeInHierarchy() &&
           (state == CharacterState::Attack || state == CharacterState::Guard);
}

}  // namespace

std::vector<OffscreenMarkers::Watched> OffscreenMarkers::WatchedNow() {
    std::vector<Watched> watched;
    const GameController* controller = GameController::GetInstance();
    // Without a controller, or with an inactive player object, the list simply has no player
    // entry.
    if (const engine::GameObject* player = controller ? controller->GetPlayerPosition() : nullptr;
        player != nullptr && player->activeInHierarchy()) {
        const engine::Vector3 at = player->transform().position();
        watched.push_back({{at.x, at.y}, true});
    }
    const DayNightController* clock = DayNightController::GetInstance();
    const bool night = clock != nullptr && clock->GetCurrentDayPhase() == DayPhase::Night;
    if (const WorkerManager* workers = WorkerManager::GetInstance(); night && workers != nullptr) {
        for (const AI* villager : workers->workersList) {
            if (villager == nullptr || !FightsAtNight(*villager)) continue;
            const engine::Vector3 at = villager->transform().position();
            watched.push_back({{at.x, at.y}, false});
        }
    }
    return watched;
}

std::vector<OffscreenMarkers::Marker> OffscreenMarkers::Place(const engine::Camera& camera, engine::PixelSize screen,
                                                              const std::vector<Watched>& watched) {
    std::vector<Marker> markers;
    const engine::CameraMapping mapping = camera.MappingFor(screen);
    const engine::WorldRect view = mapping.visibleWorld();
    // On a screen 1080 lines high the unit is 1.5, which makes the radius 45 pixels and the gap to
    // the edge 21.
    const float unit = static_cast<float>(screen.height) / 720.0f;
    const float radius = kRadius * unit;
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    // Below the scroll arrows, above the bottom menu: the band the eye
    // scans when it looks for the village's people.
    const float highest = height * 0.5f, lowest = height * 0.62f;
    int onSide[2] = {0, 0};
    // The player's marker first, so that it keeps the best place on its side.
    std::vector<Watched> ordered = watched;
    // Stable, so the villagers keep their order in the list and their markers do not trade places
    // from frame to frame.
    std::stable_partition(ordered.begin(), ordered.end(), [](const Watched& w) { return w.player; });
    for (const Watched& one : ordered) {
        // Only the horizontal position counts, edges included: someone above or below the view but
        // between its sides gets no marker.
        if (one.at.x >= view.left && one.at.x <= view.right) continue;
        const bool right = one.at.x > view.right;
        const float y = mapping.WorldToScreen({one.at.x, one.at.y + kBodyMiddle}).y;
        int& stacked = onSide[right ? 1 : 0];
        // Uses the full radius for the smaller villager markers too, so the centres on one side
        // line up. At 1920 by 1080 they lie at x = 66 and x = 1854.
        const float x = right ? width - kEdgeGap * unit - radius : kEdgeGap * unit + radius;
        // Each further marker on a side goes 2.3 radii higher, 103.5 pixels at 1080 lines. The
        // shift follows the clamp, so two people at the same height do not overlap, but a tall
        // stack can rise above the band.
        const float placeY = std::clamp(y, highest, lowest) - static_cast<float>(stacked) * radius * 2.3f;
        ++stacked;
        markers.push_back({{x, placeY}, one.player ? radius : radius * 0.8f, right, one.player, one.at.x});
    }
    return markers;
}

const OffscreenMarkers::Marker* OffscreenMarkers::At(const std::vector<Marker>& markers, engine::Vector2 point) {
    for (const Marker& marker : markers) {
        // A little more than the plate: a thumb is wider than the eye's aim.
        const float reach = marker.radius * 1.4f;
        const float dx = point.x - marker.centre.x, dy = point.y - marker.centre.y;
        // Compares squares, which spares a root. Where two reaches overlap the earlier marker
        // wins, which in a list from Place favours the player. The returned pointer holds only as
        // long as the vector is neither changed nor destroyed.
        if (dx * dx + dy * dy <= reach * reach) return &marker;
    }
    return nullptr;
}

std::vector<OffscreenMarkers::Marker> OffscreenMarkers::Current() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return {};
    return Place(*camera, engine::Canvas::screenMetrics().size, WatchedNow());
}

void OffscreenMarkers::DrawScreen(engine::Renderer& renderer) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    // Placed for the renderer's own output size, because the vertices below are in its pixels.
    const std::vector<Marker> markers = Place(*camera, renderer.outputSize(), WatchedNow());
    if (markers.empty()) return;
    std::vector<engine::Vertex> vertices;
    for (const Marker& marker : markers) {
        // The side mirrors the arrow: its tip lies 1.55 radii from the centre, towards the nearer
        // screen edge.
        const float r = marker.radius, side = marker.right ? 1.0f : -1.0f;
        const engine::Vector2 c = marker.centre;
        const engine::Rgba8 shadow{30, 20, 14, 150}, plate{58, 38, 24, 235};
        const engine::Rgba8 rim = marker.player ? engine::Rgba8{247, 196, 92, 255} : engine::Rgba8{226, 86, 60, 255};
        const engine::Rgba8 ink{247, 233, 207, 255};
        // The arrow out towards her, then the plate over its root.
        Triangle(vertices, {c.x + side * r * 1.55f, c.y}, {c.x + side * r * 0.55f, c.y - r * 0.62f},
                 {c.x + side * r * 0.55f, c.y + r * 0.62f}, rim);
        Disc(vertices, {c.x + 2.0f, c.y + 3.0f}, r, shadow);
        // Vertices are drawn in the order they are added, so each shape covers the ones before it.
        // The plate at 0.82 of the radius leaves the rim visible as a ring, about 8 pixels wide
        // for a radius of 45.
        Disc(vertices, c, r, rim);
        Disc(vertices, c, r * 0.82f, plate);
        // A small figure: a head over shoulders.
        Disc(vertices, {c.x, c.y - r * 0.28f}, r * 0.2f, ink);
        Triangle(vertices, {c.x, c.y - r * 0.1f}, {c.x - r * 0.36f, c.y + r * 0.46f}, {c.x + r * 0.36f, c.y + r * 0.46f},
                 ink);
    }
    // One call draws the markers together, after the loop has gathered their triangles.
    renderer.DrawGeometry(vertices);
}

}  // namespace game
