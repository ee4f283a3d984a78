/*
 * Turns console requests into screenshot files, font listings and simulated input, and reports
 * each result as a CommandOutcome. The handlers that take fields read and check them through
 * CommandArgs before they change anything, so a request refused for its fields leaves the disk and
 * the devices as they were. Key and button commands share ReadAction and Perform, while pointer,
 * axis and gamepad commands have their own paths. Input state carries over between commands: a
 * "down" is released only by a separate "up", and the virtual gamepad must be plugged in by one
 * command before another can press its buttons.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/Console/Console.h"
#include "app/Console/InputText.h"
#include "app/Console/ConsoleCommands.h"
#include "app/GameRuntime.h"
#include "engine/Core/Time.h"
#include "engine/Input/ButtonMap.h"
#include "engine/Input/Input.h"
#include "engine/Text/TextSystem.h"
#include "engine/UI/Canvas.h"

// The platform's console commands: screenshots and fonts, and the device
// commands. Devices enter through engine::InputDevices, the same calls the
// SDL events of real devices reach; the gamepad is a real (virtual) SDL
// game controller whose buttons arrive as controller events.

namespace app {
namespace {

constexpr int kMaxScreenshotSide = 8192;
// A picture of 4K's area takes a few hundred megabytes to draw; 8192x8192 once took 2.9 GB.
constexpr int kMaxScreenshotDpi = 2000;
// The side limit alone would let 8192x8192 through, which is 67,108,864 pixels; this second limit
// is 8,294,400. At full width the tallest picture accepted is 8192x1012 (8,290,304 pixels), since
// one more row makes 8,298,496.
constexpr long long kMaxScreenshotPixels = 3840LL * 2160LL;

// Where a screenshot may go: inside the data folder, a relative path read
// from there. Nothing leaves it ("..", links pointing out), so the console
// cannot replace the store or a file of the user's elsewhere.
std::optional<std::filesystem::path> ScreenshotTarget(const std::filesystem::path& dataDir, const std::string& path,
                                                      std::string& error) {
    namespace fs = std::filesystem;
    std::error_code code;
    // Both the folder and the target go through weakly_canonical, so links and ".." are resolved
    // before the two are compared. The weak form is needed because the picture, and perhaps its
    // subfolder, need not exist yet.
    const fs::path folder = fs::weakly_canonical(fs::absolute(dataDir, code), code);
    // An absolute path is taken as it stands and passes only if it also lies inside the folder.
    const fs::path wanted = fs::path(path).is_absolute() ? fs::path(path) : folder / path;
    const fs::path target = fs::weakly_canonical(wanted, code);
    // Compares whole path components, not characters: with the folder /a/data, the target
    // /a/database/x.png parts from it at the third name and is refused, though the text begins
    // alike. The folder must be used up completely (end), and something must remain of the target
    // (rest), so the folder itself is no valid target either.
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    if (code || end != folder.end() || rest == target.end()) {
        error = "a screenshot is written inside the data folder '" + folder.string() +
                "'; give a path relative to it (without \"..\")";
        return std::nullopt;
    }
    // The comparison is case-sensitive, so "shot.PNG" is refused.
    if (target.extension() != ".png") {
        error = "a screenshot's path must end in \".png\"";
        return std::nullopt;
    }
    for (const char* kept : {"preferences.json", "games-service.json", "hearthglow.log", "analytics.jsonl"}) {
        if (target.filename() == kept) {
            error = "a screenshot may not replace the game's own files";
            return std::nullopt;
        }
    }
    return target;
}

engine::InputDevices& Devices(ConsoleSession& session) { return session.runtime().platform().input(); }

// Every check on the fields and the path comes before the renderer is asked for and before a
// folder is created. The answer gives the resolved path, not the text that was sent.
CommandOutcome Screenshot(CommandArgs& args, ConsoleSession& session) {
    const std::string path = args.String("path");
    const int width = args.OptionalInt("width").value_or(1280);
    const int height = args.OptionalInt("height").value_or(720);
    const std::optional<int> dpi = args.OptionalInt("dpi");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    if (dpi && (*dpi <= 0 || *dpi > kMaxScreenshotDpi)) {
        return CommandOutcome::Fail("dpi must be between 1 and " + std::to_string(kMaxScreenshotDpi));
    }
    if (path.empty()) return CommandOutcome::Fail("field \"path\" must not be empty");
    if (width <= 0 || height <= 0 || width > kMaxScreenshotSide || height > kMaxScreenshotSide) {
        return CommandOutcome::Fail("width and height must be between 1 and " + std::to_string(kMaxScreenshotSide));
    }
    // Widened before the multiplication so that the product is computed in the same type as the
    // limit.
    if (static_cast<long long>(width) * height > kMaxScreenshotPixels) {
        return CommandOutcome::Fail("a screenshot may hold at most " + std::to_string(kMaxScreenshotPixels) +
                                    " pixels (3840x2160)");
    }
    std::string error;
    const std::optional<std::filesystem::path> target = ScreenshotTarget(session.runtime().options().dataDir, path, error);
    if (!target) return CommandOutcome::Fail(error);
    engine::Renderer* renderer = session.runtime().platform().renderer();
    if (renderer == nullptr) return CommandOutcome::Fail("no renderer is available");
    // Drawn beside it, then renamed over it: a link planted under the name is replaced, not followed.
    std::filesystem::path drawing = *target;
    // Appends to the whole name, so shot.png is drawn as shot.png.drawing in the same folder.
    // Staying in one folder lets the rename below replace the target without copying across file
    // systems.
    drawing += ".drawing";
    std::error_code fault;
    std::filesystem::create_directories(target->parent_path(), fault);
    // Clears whatever an earlier run left under the temporary name. Errors here and in the line
    // above are not reported by themselves; what counts is whether the drawing and the rename
    // succeed.
    std::filesystem::remove(drawing, fault);
    bool written = false;
    {
        // With a density, the interface is laid out as on a screen of that density (a phone's).
        std::optional<engine::Canvas::DrawingSize> density;
        // The density object must outlive the SaveScreenshot call, so it is declared outside this
        // condition; the enclosing block then ends it before the file is renamed. Without dpi the
        // optional stays empty and no density is set.
        if (dpi) density.emplace(engine::PixelSize{width, height}, static_cast<float>(*dpi));
        written = renderer->SaveScreenshot(session.runtime().engine().scenes(), drawing, {width, height});
    }
    if (written) {
        // The rename clears fault when it succeeds, so errors left from the earlier steps cannot
        // turn a finished picture into a failure.
        std::filesystem::rename(drawing, *target, fault);
        written = !fault;
    }
    if (!written) {
        std::filesystem::remove(drawing, fault);
        return CommandOutcome::Fail("the screenshot could not be written to \"" + target->string() + "\"");
    }
    return CommandOutcome::Ok({{"path", target->string()}, {"width", width}, {"height", height}});
}

nlohmann::ordered_json FacesJson(engine::FontRole role) {
    nlohmann::ordered_json faces = nlohmann::ordered_json::array();
    for (const engine::FontFace& face : engine::TextSystem::Faces(role)) {
        faces.push_back({{"family", face.family}, {"file", face.file}, {"face", face.index}});
    }
    return faces;
}

CommandOutcome Fonts(CommandArgs&, ConsoleSession&) {
    return CommandOutcome::Ok({{"normal", engine::TextSystem::FontFiles(engine::FontRole::Normal)},
                               {"persian", engine::TextSystem::FontFiles(engine::FontRole::Persian)},
                               {"faces", {{"normal", FacesJson(engine::FontRole::Normal)},
                                          {"persian", FacesJson(engine::FontRole::Persian)}}}});
}

// "down" / "up" / "tap" (down, one frame, up); tap only where allowed.
enum class Action { Down, Up, Tap };

// An empty result goes with a failure recorded in args, or with one that an earlier field left
// there. Callers therefore test args.ok() before they dereference the action.
std::optional<Action> ReadAction(CommandArgs& args, bool allowTap) {
    const std::string action = args.String("action");
    if (!args.ok()) return std::nullopt;
    if (action == "down") return Action::Down;
    if (action == "up") return Action::Up;
    if (action == "tap" && allowTap) return Action::Tap;
    args.Fail("field \"action\" must be " + std::string(allowTap ? "\"down\", \"up\" or \"tap\"" : "\"down\", \"move\" or \"up\"") +
              ", not " + QuoteInput(action));
    return std::nullopt;
}

// Presses (down), releases (up) or taps through press(bool).
template <typename Press>
CommandOutcome Perform(Action action, ConsoleSession& session, Press press) {
    // A tap runs one frame between the two calls, so the game gets a frame in which the input is
    // held. A lone down or up runs no frame here; its effect waits for the next frame the session
    // runs.
    if (action == Action::Down || action == Action::Tap) press(true);
    if (action == Action::Tap) session.RunFrame();
    if (action == Action::Up || action == Action::Tap) press(false);
    return CommandOutcome::Ok({{"frame", engine::Time::frameCount()}});
}

CommandOutcome Pointer(CommandArgs& args, ConsoleSession& session) {
    const std::string action = args.String("action");
    // Far off any screen, and well inside a float: checked before the conversion.
    constexpr double kFarOff = 1'000'000.0;
    const double x = args.Number("x", -kFarOff, kFarOff);
    const double y = args.Number("y", -kFarOff, kFarOff);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    engine::PointerAction kind;
    if (action == "down") {
        kind = engine::PointerAction::Down;
    } else if (action == "move") {
        kind = engine::PointerAction::Move;
    } else if (action == "up") {
        kind = engine::PointerAction::Up;
    } else {
        return CommandOutcome::Fail("field \"action\" must be \"down\", \"move\" or \"up\", not " + QuoteInput(action));
    }
    Devices(session).Pointer(kind, {static_cast<float>(x), static_cast<float>(y)});
    return CommandOutcome::Ok();
}

// SDL matches key names without regard to case, so "return" and "Return" find the same key. Asking
// SDL for the name again gives the one spelling passed on: "a" becomes "A".
CommandOutcome Key(CommandArgs& args, ConsoleSession& session) {
    const std::string key = args.String("key");
    const std::optional<Action> action = ReadAction(args, /*allowTap=*/true);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    const SDL_Keycode code = SDL_GetKeyFromName(key.c_str());
    if (code == SDLK_UNKNOWN) return CommandOutcome::Fail("unknown key name " + QuoteInput(key));
    // The name SDL itself gives the key, as a real key press reports it.
    const std::string name = SDL_GetKeyName(code);
    return Perform(*action, session, [&](bool down) { Devices(session).Key(name, down); });
}

CommandOutcome Button(CommandArgs& args, ConsoleSession& session) {
    const std::string name = args.String("name");
    const std::optional<Action> action = ReadAction(args, /*allowTap=*/true);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    // The comparison is by content, since name is a std::string. A misspelt name is refused here
    // instead of being passed on as a press.
    if (std::none_of(std::begin(engine::kVirtualButtons), std::end(engine::kVirtualButtons),
                     [&](const char* known) { return name == known; })) {
        return CommandOutcome::Fail("unknown button " + QuoteInput(name) +
                                    " (one of Submit, Options, Action, Cancel, LeftTab, RightTab)");
    }
    return Perform(*action, session, [&](bool down) { Devices(session).Button(name, down); });
}

CommandOutcome Axis(CommandArgs& args, ConsoleSession& session) {
    const std::string name = args.String("name");
    const double value = args.Number("value", -1.0, 1.0);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    const std::string& known = Devices(session).map().cameraAxis;
    if (name != known) return CommandOutcome::Fail("unknown axis " + QuoteInput(name) + " (the axis is " + known + ")");
    // Goes straight to engine::Input, not through InputDevices as the keys and buttons do.
    engine::Input::SetAxis(name, static_cast<float>(value));
    return CommandOutcome::Ok();
}

// Lets SDL deliver the device and button events of the virtual gamepad.
void RunFramesForDevices(ConsoleSession& session) { session.RunFrames(2); }

CommandOutcome Gamepad(CommandArgs& args, ConsoleSession& session) {
    const std::optional<bool> connected = args.OptionalBool("connected");
    const std::optional<std::string> button = args.OptionalString("button");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    // Equal presence means both fields or neither, and each case is refused. After this check, a
    // missing "connected" guarantees that button holds a value.
    if (connected.has_value() == button.has_value()) {
        return CommandOutcome::Fail("give exactly one of \"connected\" and \"button\"");
    }
    engine::Gamepads& pads = Devices(session).gamepads();
    if (!pads.available()) return CommandOutcome::Fail("game controllers are not available on this machine");
    // Tests whether the field was given, not its value: {"connected":false} enters this branch too
    // and unplugs the pad.
    if (connected) {
        if (!(*connected ? pads.AttachVirtual() : pads.DetachVirtual())) {
            return CommandOutcome::Fail("the virtual gamepad could not be " + std::string(*connected ? "plugged in" : "unplugged"));
        }
        // The names answered below are read after these frames, once the plug or unplug event
        // could be handled.
        RunFramesForDevices(session);
        return CommandOutcome::Ok({{"joysticks", engine::Input::GetJoystickNames()}});
    }
    const SDL_GameControllerButton pad = SDL_GameControllerGetButtonFromString(button->c_str());
    if (pad == SDL_CONTROLLER_BUTTON_INVALID) return CommandOutcome::Fail("unknown gamepad button " + QuoteInput(*button));
    if (!pads.virtualAttached()) return CommandOutcome::Fail("no virtual gamepad is plugged in");
    const std::optional<Action> action = ReadAction(args, /*allowTap=*/true);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    // The button changes on the device; the event pump of the frame that
    // follows delivers it as a controller event.
    auto press = [&](bool down) {
        // Each change gets its own frame, because a press and release made before the same frame
        // would both be waiting at its event pump. A tap thus runs two frames, one for the press
        // and one for the release, which is why Perform, with its own frame in between, is not
        // used here.
        pads.SetVirtualButton(pad, down);
        session.RunFrame();
    };
    if (*action != Action::Up) press(true);
    if (*action != Action::Down) press(false);
    return CommandOutcome::Ok({{"frame", engine::Time::frameCount()}});
}

}  // namespace

void RegisterPlatformCommands(CommandRegistry& registry) {
    registry.AddCommand("screenshot", Screenshot);
    registry.AddCommand("fonts", Fonts);
    registry.AddCommand("pointer", Pointer);
    registry.AddCommand("key", Key);
    registry.AddCommand("button", Button);
    registry.AddCommand("axis", Axis);
    registry.AddCommand("gamepad", Gamepad);
    // The names are queried each time the field is evaluated, so plugging or unplugging needs no
    // update here.
    registry.SetStateField("joysticks", [] { return nlohmann::ordered_json(engine::Input::GetJoystickNames()); });
}

}  // namespace app
