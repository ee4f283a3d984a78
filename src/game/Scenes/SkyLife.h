#pragma once
// What lives in the sky: the village's flock that crosses after dawn, the
// meteor of every sixth night, and the main menu's flock. The flocks' marks
// hang under the camera, so a flock crosses the view wherever it looks.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

void AttachVillageSkyLife(engine::Scene& scene, engine::GameObject& camera, int dayNumber);
void AttachMenuBirds(engine::Scene& scene, engine::GameObject& camera);

}  // namespace game
