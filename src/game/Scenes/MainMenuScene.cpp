#include "game/Scenes/MainMenuScene.h"

#include <optional>
#include <string>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/MainMenuMusic.h"
#include "game/Scenes/SkyLife.h"
#include "game/Scenes/StageArt.h"
#include "game/Services/GameCenter.h"
#include "game/Services/PlayGamesScript.h"
#include "game/Services/TurnOffPlayStore.h"
#include "game/UI/Menu/MenuScreens.h"
#include "game/World/WorldLayout.h"

// The main menu: the village at dusk behind the menu's screens, the fire
// burning at its heart. The layout, the backdrop and the menu's tuning are
// assets/scenes/mainmenu.json.

namespace game {
namespace {

constexpr const char* kSceneFile = "scenes/mainmenu.json";

// Writes what the player's devices do to the log, so that real-window tests
// can tell that a click, a key and a gamepad button reached the game.
class InputProbe : public engine::Component {
public:
    void Update() override {
        const engine::Vector2 at = engine::Input::mousePosition();
        if (engine::Input::GetMouseButtonDown(0)) engine::Log::Info("main menu: pointer down at ", at.x, ",", at.y);
        if (engine::Input::GetMouseButtonUp(0)) engine::Log::Info("main menu: pointer up at ", at.x, ",", at.y);
        for (const std::string& key : engine::Input::keysDown()) engine::Log::Info("main menu: key down ", key);
        for (const std::string& button : engine::Input::buttonsDown()) engine::Log::Info("main menu: button down ", button);
    }
};

// The camera and the light of the stage.
void SetUpView(engine::GameObject& root, const nlohmann::json& document) {
    auto& camera = root.AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color::FromBytes(20, 16, 30);
    engine::Color ambient{1.0f, 1.0f, 1.0f, 1.0f};
    if (const auto view = document.find("camera"); view != document.end() && view->is_object()) {
        if (view->contains("x") && (*view)["x"].is_number()) root.transform().localPosition.x = (*view)["x"].get<float>();
        if (view->contains("y") && (*view)["y"].is_number()) root.transform().localPosition.y = (*view)["y"].get<float>();
        if (view->contains("size") && (*view)["size"].is_number()) camera.orthographicSize = (*view)["size"].get<float>();
    }
    if (document.contains("ambient") && document["ambient"].is_string() &&
        !WorldLayout::ParseColor(document["ambient"].get<std::string>(), ambient)) {
        engine::Log::Warning(kSceneFile, ": ambient is not a colour");
    }
    engine::RenderSettings::SetAmbientLight(ambient);
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    const std::optional<nlohmann::json> loaded = engine::Assets::LoadJson(kSceneFile);
    const nlohmann::json document = loaded && loaded->is_object() ? *loaded : nlohmann::json::object();

    engine::GameObject& view = scene.CreateObject("MainMenuCamera");
    SetUpView(view, document);
    view.AddComponent<InputProbe>();
    engine::GameObject& stage = scene.CreateObject("Village");
    StageArt::Build(scene, stage, document.value("stage", nlohmann::json::object()), std::string(kSceneFile) + ".stage");
    AttachMenuBirds(scene, view);

    scene.CreateObject("MainMenuMusic").AddComponent<MainMenuMusic>();
    // The games service lives across scenes from here on.
    GameCenter::Spawn(scene);
    // The store build switch, and the day record kept in the service's cloud
    // (read on the menu's first frame for the player the service remembers).
    scene.CreateObject("TurnOffPlayStore").AddComponent<TurnOffPlayStore>();
    scene.CreateObject("PlayGamesScript").AddComponent<PlayGamesScript>();
    MenuScreens::Build(scene, MenuTuning::Read(document.value("menu", nlohmann::json::object()),
                                               std::string(kSceneFile) + ".menu"));
}

}  // namespace game
