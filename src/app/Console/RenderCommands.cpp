#include <nlohmann/json.hpp>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Render/Renderer.h"

// The renderer in the snapshot: which backend draws, why it was chosen,
// and what the last frame drawn cost it (draw calls into the graphics
// library, texture switches between them, the engine's own copies, light
// maps laid over the world). Null
// before a renderer exists (a headless run makes one at its first
// screenshot).

namespace app {

void RegisterRenderCommands(CommandRegistry& registry) {
    registry.SetStateField("render", []() -> nlohmann::ordered_json {
        const engine::Renderer* renderer = engine::Renderer::Current();
        if (renderer == nullptr) return nullptr;
        const engine::RenderStats& frame = renderer->lastFrameStats();
        return {{"backend", renderer->backendName()},
                {"reason", renderer->choiceReason()},
                {"drawCalls", frame.drawCalls},
                {"textureSwitches", frame.textureSwitches},
                {"engineCopies", frame.engineCopies},
                {"lightMaps", frame.lightMaps}};
    });
}

}  // namespace app
