#include "app/Application.h"

#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowedRunner.h"
#include "engine/Core/Assets.h"

namespace app {
namespace {

std::filesystem::path DefaultDataDirectory() {
    char* path = SDL_GetPrefPath("Hearthglow", "hearthglow");
    if (path == nullptr) return std::filesystem::path(".hearthglow");
    std::filesystem::path directory(path);
    SDL_free(path);
    return directory;
}

}  // namespace

int Application::Main(int argc, char** argv) {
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
    options.seedGiven = line->seed.has_value();
    options.dataDir = line->dataDir.empty() ? DefaultDataDirectory() : line->dataDir;
    options.frameTime = line->frameTime;

    if (line->headless) return RunHeadlessConsole(options);
    if (line->console) {
        std::cerr << "hearthglow: --console runs with --headless\n" << CommandLine::Usage();
        return 2;
    }
    return RunWindowed(options);
}

}  // namespace app
