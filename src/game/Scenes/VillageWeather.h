#pragma once
// The village's weather, hung onto the world scene: RainFX with its three
// particle layers (the front rain before the village, the back rain behind
// its buildings, the snow), each kept over the camera by a SkyEmitter; the
// two fog planes a shower raises; and the water's roughening. Tuning:
// assets/scenes/weather.json.

namespace engine {
class Scene;
}

namespace game {

class WaterMirror;

void AttachVillageWeather(engine::Scene& scene, float groundY, WaterMirror* water);

}  // namespace game
