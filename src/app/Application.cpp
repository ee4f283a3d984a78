/*
 * Turns the command line into one run of the game and gives back the exit code. Parsing comes
 * first, so a refused flag, --help or --version ends the run before the data folder is created or
 * locked. The parsed values then go into RuntimeOptions, the folder is made and locked, and
 * control passes to the headless console or the windowed game. Code 2 means a refused command line
 * and 3 a folder held by another copy; once a runner starts, its result is the exit code.
 */
#include "app/Application.h"

#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowedRunner.h"
#include "engine/Core/Assets.h"
#include "engine/Storage/DataFolderLock.h"
#include "engine/Storage/SafeFile.h"

namespace app {
namespace {

std::filesystem::path DefaultDataDirectory() {
    char* path = SDL_GetPrefPath("Hearthglow", "hearthglow");
    // SDL gives null when it cannot provide a folder; the fallback is relative to the working
    // directory.
    if (path == nullptr) return std::filesystem::path(".hearthglow");
    std::filesystem::path directory(path);
    // SDL allocated the string, so it is freed here, after the path has taken its own copy.
    SDL_free(path);
    return directory;
}

}  // namespace

int Application::Main(int argc, char** argv) {
    // Skips the program name. With argc 0 both ends are argv, which gives an empty list.
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    const std::optional<CommandLine> line = CommandLine::Parse(arguments, error);
    if (!line) {
        std::cerr << "hearthglow: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (line->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (line->version) {
        std::cout << "hearthglow " << HEARTHGLOW_VERSION << "\n";
        return 0;
    }
    engine::Assets::LocateExecutable(argc > 0 ? argv[0] : "");

    RuntimeOptions options;
    options.headless = line->headless;
    options.seed = line->seed.value_or(0);
    // Kept beside the seed because an explicit --seed 0 and no seed both store 0.
    options.seedGiven = line->seed.has_value();
    options.dataDir = line->dataDir.empty() ? DefaultDataDirectory() : line->dataDir;
    options.frameTime = line->frameTime;
    options.audio = line->audio;
    options.realtime = line->realtime;
    options.verbose = line->verbose;

    std::string folderError;
    // A failure here is only reported; the run goes on to try the lock.
    if (!engine::CreatePrivateDirectories(options.dataDir, folderError)) std::cerr << "hearthglow: " << folderError << "\n";
    // Two copies on one folder would undo each other's saves: the second
    // one stops here and says why.
    engine::DataFolderLock lock(options.dataDir);
    if (lock.heldByAnotherCopy()) {
        const std::string message = "Hearthglow is already running: " + lock.error() + ".";
        std::cerr << "hearthglow: " << message << "\n";
        if (!line->headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hearthglow", message.c_str(), nullptr);
        return 3;
    }
    // The lock object lives until Main returns, so a lock that was obtained covers the whole run
    // below.
    if (!lock.held()) std::cerr << "hearthglow: " << lock.error() << "; going on without the lock\n";

    // Parse has already refused --headless without --console, so the console is wanted here.
    if (line->headless) return RunHeadlessConsole(options, {line->record, line->replay});
    if (line->console) {
        std::cerr << "hearthglow: --console runs with --headless\n" << CommandLine::Usage();
        return 2;
    }
    return RunWindowed(options);
}

}  // namespace app
