#include "game/Scenes/SceneCatalog.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/Audio/SoundController.h"
#include "game/Audio/WorldMusic.h"
#include "game/Effects/ScreenshotUtility.h"
#include "game/Input/InputStack.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/BossFightScene.h"
#include "game/Scenes/CutsceneScene.h"
#include "game/Scenes/DungeonScene.h"
#include "game/Scenes/MainMenuScene.h"
#include "game/Scenes/WorldScene.h"
#include "game/UI/Menu/VideoController.h"
#include "game/World/SaveLoadUtility.h"
#include "game/World/StartGame.h"

namespace game {
namespace {

void BuildBootScene(engine::Scene& scene) {
    LocalizationController::Spawn(scene);  // persistent: every later scene shows text through it
    SaveLoadUtility::Spawn(scene);         // persistent: the save slots, read from the store at once
    InputStack::Spawn(scene);              // persistent: the buttons' receiver and the gamepad detector
    VideoController::Spawn(scene);         // persistent: the frame rate and display choices, applied at once
    WorldMusic::Spawn(scene);              // persistent: the soundtrack plays from here on
    SoundController::Spawn(scene);         // persistent: the sound and music switches
    ScreenshotUtility::Spawn(scene);       // persistent: the screenshot, freeze and language keys
    scene.CreateObject("StartGame").AddComponent<StartGame>();
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kBootScene, BuildBootScene);
    scenes.Register("MainMenu", BuildMainMenuScene);
    scenes.Register("startCutscene", BuildStartCutsceneScene);
    scenes.Register("world", BuildWorldScene);
    scenes.Register("bossFight", BuildBossFightScene);
    scenes.Register("GodsRiseCutscene", BuildGodsRiseCutsceneScene);
    scenes.Register("dungeon", BuildDungeonScene);
}

}  // namespace game
