#include "game/Scenes/MainMenuScene.h"

#include "engine/Scene/Scene.h"

namespace game {

// The menu itself arrives with its own screens; until then the scene holds
// only its root object.
void BuildMainMenuScene(engine::Scene& scene) { scene.CreateObject("MainMenu"); }

}  // namespace game
