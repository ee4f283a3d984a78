#pragma once
// The program's flags:
//   hearthglow [--headless] [--console] [--audio] [--realtime] [--verbose] [--record FILE] [--replay FILE] [--seed N] [--data-dir DIR] [--dt S] [--help] [--version]

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    bool console = false;
    bool audio = false;     // headless: open the audio device anyway
    bool realtime = false;  // headless: frames keep pace with the wall clock
    bool verbose = false;   // debug lines in the log too
    std::filesystem::path record;  // console: keep the session's input and answers here
    std::filesystem::path replay;  // console: play a recorded session back first
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;
    float frameTime = 1.0f / 60.0f;
    bool help = false;
    bool version = false;

    // Parses the arguments after the program name; on a fault, error names it.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();
};

}  // namespace app
