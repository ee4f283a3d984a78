/*
 * Runs the game's basic console commands: stepping frames, waiting on a condition, opening scenes,
 * reading state and editing preferences. Handlers that take arguments read them through
 * CommandArgs, which remembers a failure, and test args.ok() before they act on the session, so a
 * refused argument runs no frame and writes no preference. Advance and Until share FramesFor to
 * turn seconds into frames, and Until builds its test from whatever conditions the registry holds.
 * RegisterCoreCommands first gives every published field an empty provider, so it has to run
 * before the other registrations or it would wipe the providers they set.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Console/Console.h"
#include "app/Console/InputText.h"
#include "app/Console/ConsoleCommands.h"
#include "app/Console/SceneOpening.h"
#include "app/GameRuntime.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

namespace app {
namespace {

// The fields of the state snapshot, in publication order. Each subsystem
// replaces the provider of its fields; until then a field is null.
constexpr const char* kPublishedStateFields[] = {
    "scene", "time", "slot", "currentSlot", "clock", "resources", "items", "player", "workers",
    "thieves", "insane", "hunters", "maxWorkers", "enemies", "attackingEnemies", "stranger",
    "cities", "messages", "tabs", "openTab", "tasks", "music", "language", "dungeon", "battle",
    "achievements", "leaderboard",
};

// A frame count or a duration that would keep the console busy for days is
// almost certainly a typo; refuse it rather than hang.
constexpr long long kMaxFramesPerCommand = 10'000'000;

// Gives an empty string when no scene is active, whereas the snapshot's "scene" field answers null
// in that case.
std::string ActiveSceneName(ConsoleSession& session) {
    engine::Scene* scene = session.runtime().engine().scenes().active();
    return scene ? scene->name() : std::string{};
}

// Answers the engine's total frame counter after the run, not the number of frames just run.
CommandOutcome Frames(CommandArgs& args, ConsoleSession& session) {
    // The limit is a long long for the arithmetic elsewhere; ten million fits an int, so this
    // narrowing loses nothing.
    const int n = args.Int("n", 0, static_cast<int>(kMaxFramesPerCommand));
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    session.RunFrames(n);
    return CommandOutcome::Ok({{"frame", engine::Time::frameCount()}});
}

// Seconds are bounded, as doubles, to what kMaxFramesPerCommand frames cover
// before they become a frame count.
double MaxSecondsFor(float frameTime) { return static_cast<double>(kMaxFramesPerCommand) * frameTime; }

// Rounds up, so a started frame counts as a whole one: 0.02 s at 1/60 s is about 1.2 frames and
// gives 2.
long long FramesFor(double seconds, float frameTime) {
    // A small tolerance so that 1.0 s at 1/60 s is 60 frames, not 61.
    const double frames = std::ceil(seconds / frameTime - 1e-6);
    // Zero seconds arrive here as zero or less because of the tolerance and give no frames. The
    // cap also covers the default wait of Until, which does not pass through the argument's range
    // check.
    return frames <= 0.0 ? 0 : std::min(static_cast<long long>(frames), kMaxFramesPerCommand);
}

CommandOutcome Advance(CommandArgs& args, ConsoleSession& session) {
    const float frameTime = session.runtime().options().frameTime;
    const double seconds = args.Number("seconds", 0.0, MaxSecondsFor(frameTime));
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    const long long frames = FramesFor(seconds, frameTime);
    session.RunFrames(frames);
    return CommandOutcome::Ok({{"frames", frames}});
}

// Runs frames one at a time until the chosen condition holds, the time limit is reached or a quit
// is requested. The condition is chosen by which registered name appears as a field of the
// command, and that same field carries the condition's own argument.
CommandOutcome Until(CommandArgs& args, ConsoleSession& session) {
    std::function<bool()> condition;
    std::string conditionName;
    for (const auto& [name, factory] : session.registry().untilConditions()) {
        if (!args.Has(name.c_str())) continue;
        // An earlier match is recognised by its non-empty function, so a factory must return a
        // callable whenever it leaves args ok. The loop goes on after the first match just to
        // detect a second one.
        if (condition) return CommandOutcome::Fail("give one condition, not both \"" + conditionName + "\" and \"" + name + "\"");
        conditionName = name;
        condition = factory(args, session);
        if (!args.ok()) return CommandOutcome::Fail(args.error());
    }
    if (!condition) {
        std::string known;
        for (const auto& [name, factory] : session.registry().untilConditions()) known += (known.empty() ? "" : ", ") + name;
        return CommandOutcome::Fail("missing condition (one of: " + known + ")");
    }
    const float frameTime = session.runtime().options().frameTime;
    // Without max_seconds the wait is limited to 600 seconds of frame time, about 36000 frames at
    // 1/60 s.
    const double maxSeconds = args.OptionalNumber("max_seconds", 0.0, MaxSecondsFor(frameTime)).value_or(600.0);
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    const long long maxFrames = FramesFor(maxSeconds, frameTime);

    long long frames = 0;
    // Tested before the first frame, so a condition that already holds answers met with 0 seconds
    // and the game does not move.
    bool met = condition();
    while (!met && frames < maxFrames && !session.quitRequested()) {
        session.RunFrame();
        ++frames;
        met = condition();
    }
    // Running out of time or quitting is still a successful command, with met false; callers have
    // to read met. The seconds are frames times the frame step, not wall time: 90 frames at 1/60 s
    // give 1.5.
    return CommandOutcome::Ok({{"met", met}, {"seconds", static_cast<double>(frames) * frameTime}});
}

CommandOutcome SceneName(CommandArgs&, ConsoleSession& session) {
    return CommandOutcome::Ok({{"scene", ActiveSceneName(session)}});
}

CommandOutcome LoadScene(CommandArgs& args, ConsoleSession& session) {
    const std::string name = args.String("name");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    engine::SceneManager& scenes = session.runtime().engine().scenes();
    // Checked up front so that a mistyped name is refused before OpenScene is asked to do
    // anything.
    if (!scenes.IsRegistered(name)) return CommandOutcome::Fail("no scene named " + QuoteInput(name));
    // The load takes effect at the end of a frame, as it does in play.
    if (std::string error = OpenScene(session, name); !error.empty()) return CommandOutcome::Fail(error);
    // Reads the name back from the scene manager, so the answer is the scene really active after
    // the load, not an echo of the request.
    return CommandOutcome::Ok({{"scene", ActiveSceneName(session)}});
}

CommandOutcome State(CommandArgs&, ConsoleSession& session) {
    return CommandOutcome::Ok(session.registry().Snapshot());
}

// Keeps each value's stored type, number or string. A value that is not an int has to be a string,
// since std::get throws on any other alternative.
nlohmann::ordered_json PrefsJson(const engine::PreferenceStore& store) {
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    for (const auto& [key, value] : store.values()) {
        if (const int* number = std::get_if<int>(&value)) {
            prefs[key] = *number;
        } else {
            prefs[key] = std::get<std::string>(value);
        }
    }
    return prefs;
}

CommandOutcome Prefs(CommandArgs&, ConsoleSession& session) {
    return CommandOutcome::Ok({{"prefs", PrefsJson(session.runtime().prefs())}});
}

CommandOutcome SetPref(CommandArgs& args, ConsoleSession& session) {
    const std::string key = args.String("key");
    const std::optional<int> number = args.OptionalInt("int");
    const std::optional<std::string> text = args.OptionalString("string");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    if (key.empty()) return CommandOutcome::Fail("field \"key\" must not be empty");
    // Equal flags mean both fields were given or neither was. An empty "string" still counts as
    // given, so a preference can be set to empty text.
    if (number.has_value() == text.has_value()) return CommandOutcome::Fail("give exactly one of \"int\" and \"string\"");
    engine::PreferenceStore& store = session.runtime().prefs();
    if (number) {
        store.SetInt(key, *number);
    } else {
        store.SetString(key, *text);
    }
    // Saved with each command, so a change does not wait for a later save; the value has already
    // been set when a failed write is reported.
    if (!store.Save()) return CommandOutcome::Fail("the preference store could not be written");
    return CommandOutcome::Ok();
}

CommandOutcome DeletePref(CommandArgs& args, ConsoleSession& session) {
    const std::string key = args.String("key");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    engine::PreferenceStore& store = session.runtime().prefs();
    // Has to be read before the deletion. A key that was not there is no error: the answer is
    // existed false.
    const bool existed = store.HasKey(key);
    store.DeleteKey(key);
    if (!store.Save()) return CommandOutcome::Fail("the preference store could not be written");
    return CommandOutcome::Ok({{"existed", existed}});
}

CommandOutcome Quit(CommandArgs&, ConsoleSession& session) {
    // Only raises a request, so this command still gets its answer; the loop in Until watches the
    // same request.
    session.RequestQuit();
    return CommandOutcome::Ok();
}

nlohmann::ordered_json TimeJson() {
    return {{"frame", engine::Time::frameCount()},
            {"game", engine::Time::time()},
            {"unscaled", engine::Time::unscaledTime()},
            {"scale", engine::Time::timeScale()}};
}

}  // namespace

void RegisterCoreCommands(CommandRegistry& registry) {
    registry.AddCommand("frames", Frames);
    registry.AddCommand("advance", Advance);
    registry.AddCommand("until", Until);
    registry.AddCommand("scene", SceneName);
    registry.AddCommand("load_scene", LoadScene);
    registry.AddCommand("state", State);
    registry.AddCommand("prefs", Prefs);
    registry.AddCommand("set_pref", SetPref);
    registry.AddCommand("delete_pref", DeletePref);
    registry.AddCommand("quit", Quit);

    for (const char* field : kPublishedStateFields) registry.SetStateField(field, nullptr);
    // A state provider receives no session, so it goes through the global engine and must allow
    // for there being none yet.
    registry.SetStateField("scene", [] {
        engine::Scene* scene = engine::Engine::Exists() ? engine::Engine::Get().scenes().active() : nullptr;
        return scene ? nlohmann::ordered_json(scene->name()) : nlohmann::ordered_json(nullptr);
    });
    registry.SetStateField("time", TimeJson);

    registry.AddUntilCondition("scene", [](CommandArgs& args, ConsoleSession& session) -> std::function<bool()> {
        const std::string name = args.String("scene");
        if (!args.ok()) return {};
        if (!session.runtime().engine().scenes().IsRegistered(name)) {
            args.Fail("no scene named " + QuoteInput(name));
            // The empty function is paired with the failure set on args, which Until reports
            // before it would use the function.
            return {};
        }
        // Met once the scene has run a frame (its components have started),
        // as a player can touch nothing of a scene before it is first shown.
        return [&session, name] {
            const engine::Scene* scene = session.runtime().engine().scenes().active();
            return scene != nullptr && scene->name() == name && engine::Time::frameCount() > scene->loadedOnFrame();
        };
    });
}

}  // namespace app
