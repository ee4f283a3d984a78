#include <nlohmann/json.hpp>
#include <optional>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/UI/UILayoutProbe.h"

// The layout check: `layout` lays the interface out for a screen of the given
// size (as a screenshot of that size would be drawn; with `dpi`, as on a
// screen of that density), and answers the canvas
// scale, every shown label's drawn size in pixels and whether it fits, every
// shown control's rectangle in screen pixels, and the faults a player would
// see (text below the smallest legible size or too long for its box, a
// control reaching past the screen's edge).

namespace app {
namespace {

constexpr int kMaxSide = 8192;
constexpr int kMaxDpi = 2000;

CommandOutcome Layout(CommandArgs& args, ConsoleSession&) {
    const int width = args.OptionalInt("width").value_or(1280);
    const int height = args.OptionalInt("height").value_or(720);
    const std::optional<int> dpi = args.OptionalInt("dpi");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return CommandOutcome::Fail("width and height must be between 1 and " + std::to_string(kMaxSide));
    }
    if (dpi && (*dpi <= 0 || *dpi > kMaxDpi)) {
        return CommandOutcome::Fail("dpi must be between 1 and " + std::to_string(kMaxDpi));
    }
    const engine::UILayoutSnapshot snapshot = engine::UILayoutProbe::Measure(
        {width, height}, dpi ? std::optional<float>(static_cast<float>(*dpi)) : std::nullopt);
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const engine::UITextProbe& text : snapshot.texts) {
        texts.push_back({{"path", text.path}, {"text", text.text}, {"pixels", text.pixels}, {"fits", text.fits}});
    }
    nlohmann::ordered_json controls = nlohmann::ordered_json::array();
    for (const engine::UIControlProbe& control : snapshot.controls) {
        const engine::UIRect& at = control.screenRect;
        controls.push_back({{"path", control.path}, {"kind", control.kind}, {"x", at.x}, {"y", at.y}, {"w", at.w}, {"h", at.h}});
    }
    return CommandOutcome::Ok({{"width", width},
                               {"height", height},
                               {"scale", snapshot.scale},
                               {"texts", std::move(texts)},
                               {"controls", std::move(controls)},
                               {"faults", snapshot.Faults()}});
}

}  // namespace

void RegisterLayoutCommands(CommandRegistry& registry) { registry.AddCommand("layout", Layout); }

}  // namespace app
