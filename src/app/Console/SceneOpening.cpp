#include "app/Console/SceneOpening.h"

#include "app/Console/Console.h"
#include "app/GameRuntime.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/Scenes/SceneCatalog.h"

namespace app {
namespace {

std::string ActiveName(ConsoleSession& session) {
    const engine::Scene* scene = session.runtime().engine().scenes().active();
    return scene ? scene->name() : std::string{};
}

}  // namespace

std::string WaitForStartUp(ConsoleSession& session) {
    for (int frame = 0; ActiveName(session) == game::kBootScene; ++frame) {
        if (frame == kStartUpFrameLimit || session.quitRequested()) {
            return "the game is still starting (" + std::to_string(kStartUpFrameLimit) +
                   " frames ran and the start-up did not hand over); try again later";
        }
        session.RunFrame();
    }
    return {};
}

std::string OpenScene(ConsoleSession& session, const std::string& name) {
    if (std::string error = WaitForStartUp(session); !error.empty()) return error;
    session.runtime().engine().scenes().LoadScene(name);
    session.RunFrame();
    const std::string showing = ActiveName(session);
    if (showing != name) return "\"" + name + "\" did not open; \"" + showing + "\" is showing";
    // The load replaces the scene at the end of that frame; its components
    // start on the next one, the first a player sees. Without it the panels
    // were not set up yet, and the line after the answer found no buttons.
    session.RunFrame();
    return {};
}

}  // namespace app
