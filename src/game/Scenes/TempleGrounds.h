#pragma once
// Puts the temple's grounds into the village: the temple gate between the
// caves and the temple area (its frame, the stone door that sinks to open
// and the thorny vines shown while the temple is locked), and the dormant
// titan beside the temple with its eye glow. Positions, gate heights and the
// gate's sound come from assets/scenes/temple.json.

namespace engine {
class Scene;
}

namespace game {

void AttachTempleGrounds(engine::Scene& scene);

}  // namespace game
