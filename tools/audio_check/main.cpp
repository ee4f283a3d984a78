// audio_check [--root DIR]
//
// Checks the game's sound content in DIR (by default the source tree):
// assets/audio/events.json parses; every event uses a listed bus; every
// "event:/..." path written in the game's code (src/) or its scene values
// (assets/, events.json aside) is defined there; and every sound an event
// plays (its "sound", each section's and each layer's) is made or read by
// the game's own loader: the file is present and decodes. Exit status: 0
// when all is well, 1 with one "error:" line per fault, 2 for a wrong
// command line.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/Audio/SoundLoader.h"
#include "engine/Core/Log.h"

namespace fs = std::filesystem;

namespace {

int gFaults = 0;

void Fault(const std::string& text) {
    std::cout << "error: " << text << "\n";
    ++gFaults;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "event:/..." string literal in the files under folder with one of
// the extensions, with the first file that names it.
void CollectPaths(const fs::path& root, const fs::path& folder, const std::set<std::string>& extensions,
                  const fs::path& skip, std::map<std::string, std::string>& paths) {
    if (!fs::is_directory(folder)) return;
    static const std::regex kLiteral("\"(event:/[^\"\\s]*)\"");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string()) && entry.path() != skip) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string text = ReadFile(file);
        for (std::sregex_iterator it(text.begin(), text.end(), kLiteral), end; it != end; ++it) {
            paths.emplace((*it)[1].str(), fs::relative(file, root).string());
        }
    }
}

// The sources an event definition plays.
std::vector<std::string> SourcesOf(const nlohmann::json& event) {
    std::vector<std::string> sources;
    if (auto sound = event.find("sound"); sound != event.end() && sound->is_string()) sources.push_back(*sound);
    for (const char* list : {"sections", "layers"}) {
        auto found = event.find(list);
        if (found == event.end() || !found->is_array()) continue;
        for (const auto& part : *found) {
            if (part.is_object() && part.contains("sound") && part["sound"].is_string()) sources.push_back(part["sound"]);
        }
    }
    return sources;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root = fs::path(HEARTHGLOW_SOURCE_ASSETS).parent_path();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) {
            root = argv[++i];
        } else {
            std::cerr << "usage: audio_check [--root DIR]\n  DIR holds src/ and assets/ (default: the source tree)\n";
            return 2;
        }
    }
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    const fs::path eventsFile = root / "assets/audio/events.json";
    nlohmann::json document = nlohmann::json::parse(ReadFile(eventsFile), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object() || !document.contains("events") || !document["events"].is_object()) {
        Fault("assets/audio/events.json is missing, not JSON, or has no \"events\" object");
        std::cout << gFaults << " fault(s)\n";
        return 1;
    }
    std::set<std::string> buses{"bus:/"};
    if (document.contains("buses") && document["buses"].is_array()) {
        for (const auto& bus : document["buses"]) {
            if (bus.is_string()) buses.insert(bus.get<std::string>());
        }
    }

    std::map<std::string, bool> decoded;  // source -> decodes
    const nlohmann::json& events = document["events"];
    for (const auto& [path, event] : events.items()) {
        if (!path.starts_with("event:/")) Fault("event '" + path + "' is not an event path (event:/...)");
        if (!event.is_object()) {
            Fault("event '" + path + "' is not an object");
            continue;
        }
        const std::string bus = event.value("bus", std::string("bus:/"));
        if (!buses.contains(bus)) Fault("event '" + path + "' uses the unlisted bus '" + bus + "'");
        const std::vector<std::string> sources = SourcesOf(event);
        if (sources.empty()) Fault("event '" + path + "' plays no sound");
        for (const std::string& source : sources) {
            auto known = decoded.find(source);
            if (known == decoded.end()) {
                const auto sound = engine::SoundLoader::Load(source, root / "assets/audio");
                known = decoded.emplace(source, sound && !sound->samples.empty()).first;
            }
            if (!known->second) Fault("event '" + path + "': the sound '" + source + "' is missing or does not decode");
        }
    }

    std::map<std::string, std::string> named;
    CollectPaths(root, root / "src", {".h", ".cpp"}, {}, named);
    CollectPaths(root, root / "assets", {".json"}, eventsFile, named);
    for (const auto& [path, file] : named) {
        if (!events.contains(path)) Fault(file + " names the event '" + path + "', which assets/audio/events.json does not define");
    }
    std::cout << events.size() << " events, " << decoded.size() << " sounds, " << named.size() << " paths named in code and scenes; "
              << gFaults << " fault(s)\n";
    return gFaults == 0 ? 0 : 1;
}
