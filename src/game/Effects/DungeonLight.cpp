#include "game/Effects/DungeonLight.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/RenderSettings.h"

namespace game {

void DungeonLight::OnEnable() { engine::RenderSettings::SetAmbientLight(light); }

void DungeonLight::Update() {
    mTime += engine::Time::deltaTime();
    // Two slow waves out of step: no visible period.
    const float wave = 0.5f * (std::sin(mTime * 2.3f) + std::sin(mTime * 3.7f + 1.1f));
    const float k = 1.0f + flicker * wave;
    engine::RenderSettings::SetAmbientLight({light.r * k, light.g * k, light.b * k, light.a});
}

}  // namespace game
