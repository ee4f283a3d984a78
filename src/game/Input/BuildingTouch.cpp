/*
 * Turns a press and release of the pointer into a click on the building under it. Update holds the
 * press point until the button comes up, then passes it to BuildingAt, which maps it into the
 * world through the main camera and searches the trigger boxes there.
 */
#include "game/Input/BuildingTouch.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Physics/TriggerSystem.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "game/World/BuildingClick.h"

namespace game {

BuildingClick* BuildingTouch::BuildingAt(engine::Vector2 screenPoint) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || !engine::Engine::Exists()) return nullptr;
    const engine::Vector2 world = camera->MappingFor(engine::Canvas::screenMetrics().size).ScreenToWorld(screenPoint);
    // The point query finds enabled boxes only: a site's is off.
    for (engine::TriggerBox2D* box : engine::Engine::Get().triggers().OverlapPoint(world)) {
        if (auto* building = box->gameObject().GetComponent<BuildingClick>()) {
            // A hit on some other box of the same object does not count, and the search goes on to
            // the next box.
            if (building->mCollider == box && building->touchable()) return building;
        }
    }
    return nullptr;
}

void BuildingTouch::Update() {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        mWandered = false;
        mPressedAt.reset();
        if (!engine::EventSystem::IsPointerOverUIObject(pointer.x, pointer.y)) mPressedAt = pointer;
    }
    if (!mPressedAt) return;
    const float slop = tapSlop * static_cast<float>(engine::Canvas::screenMetrics().size.height);
    // Going past the slop once spoils the whole press, even if the pointer comes back. On a screen
    // 1000 high the default 0.02 allows 20.
    if (std::hypot(pointer.x - mPressedAt->x, pointer.y - mPressedAt->y) > slop) mWandered = true;
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const engine::Vector2 pressedAt = *mPressedAt;
    mPressedAt.reset();
    if (mWandered) return;  // a drag of the camera, not a tap
    if (BuildingClick* building = BuildingAt(pressedAt)) building->OnClick();
}

}  // namespace game
