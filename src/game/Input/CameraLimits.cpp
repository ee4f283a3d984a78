/*
 * Works out the leftmost and rightmost x the camera may take. AreaLocations answers at once, while
 * LandEnds builds a function that answers anew on each call, so newly unlocked areas count without
 * rebuilding it. HalfView supplies the half width such a function needs.
 */
#include "game/Input/CameraLimits.h"

#include <algorithm>

#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "game/World/GameAreas.h"

namespace game {
namespace {

float LocationX(const GameAreas& areas, GameArea area) {
    const engine::GameObject* location = areas.GetAreaLocation(area);
    return location != nullptr ? location->transform().position().x : 0.0f;
}

}  // namespace

CameraRange CameraLimits::AreaLocations() {
    const GameAreas* areas = GameAreas::GetInstance();
    if (areas == nullptr) return {};
    return {LocationX(*areas, areas->GetLeftMostArea()), LocationX(*areas, areas->GetRightMostArea())};
}

CameraLimits::Provider CameraLimits::LandEnds(PerMember<GameArea, Land> land, std::function<float()> halfView) {
    // Land and halfView are held by the closure, so it can outlive this call.
    return [land, halfView = std::move(halfView)]() -> CameraRange {
        const GameAreas* areas = GameAreas::GetInstance();
        if (areas == nullptr) return {};
        // The shelter's land is the starting span, whether or not it is reported unlocked.
        float left = At(land, GameArea::Shelter).left, right = At(land, GameArea::Shelter).right;
        for (GameArea area : AllMembers<GameArea>()) {
            if (!areas->GetIsUnlocked(area)) continue;
            left = std::min(left, At(land, area).left);
            right = std::max(right, At(land, area).right);
        }
        const float half = halfView ? halfView() : 0.0f;
        // Land from -10 to 10 with a half view of 9 gives -1 to 1. With 12 the view is wider than
        // the land, and both ends become the centre, 0, instead of crossing.
        if (right - left <= 2.0f * half) return {(left + right) * 0.5f, (left + right) * 0.5f};
        return {left + half, right - half};
    };
}

float CameraLimits::HalfView(const engine::Camera* camera) {
    const engine::Renderer* renderer = engine::Renderer::Current();
    if (camera == nullptr) return 0.0f;
    // Only the ratio matters here, so 16 by 9 stands in for a real size.
    const engine::PixelSize output = renderer != nullptr ? renderer->outputSize() : engine::PixelSize{16, 9};
    const float aspect = static_cast<float>(output.width) / static_cast<float>(std::max(1, output.height));
    return camera->orthographicSize * aspect;
}

}  // namespace game
