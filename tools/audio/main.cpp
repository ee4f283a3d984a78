// render_audio [--out DIR] [--soundfont FILE] [--score FILE] [--only PREFIX]
//
// Makes every sound file of the game: the one-shots and ambience loops by
// synthesis (Effects.cpp, Ambience.cpp) and the soundtrack's pieces from the
// note data in music.json through FluidSynth (Music.cpp). Each file is
// brought to its bus's loudness and written as OGG Vorbis under DIR
// (default: the source tree's assets/audio). See tools/audio/README.md.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "Ambience.h"
#include "Effects.h"
#include "Music.h"
#include "OggWriter.h"

namespace fs = std::filesystem;
using namespace audiotool;

namespace {

float Rms(const Made& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t i = from; i < std::min(s.left.size(), from + count); ++i, ++n) {
        const float r = s.right.empty() ? s.left[i] : s.right[i];
        sum += 0.5 * (s.left[i] * s.left[i] + r * r);
    }
    return n == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(n)));
}

float Peak(const Made& s) {
    float peak = 0.0f;
    for (float v : s.left) peak = std::max(peak, std::abs(v));
    for (float v : s.right) peak = std::max(peak, std::abs(v));
    return peak;
}

// The loudness a file is brought to: the RMS (dBFS) of the whole file for
// loops, of its loudest 50 ms for one-shots; and the peak it may not pass.
struct Target {
    float rmsDb;
    bool wholeFile;
    float quality;
};

Target TargetFor(const std::string& name) {
    if (name.starts_with("music/")) return {-20.0f, true, 0.1f};
    if (name.starts_with("ambience/rain") || name.starts_with("ambience/snowstorm")) return {-23.0f, true, 0.0f};
    if (name.starts_with("ambience/")) return {-26.0f, true, 0.0f};
    if (name.starts_with("sfx/ui_")) return {-20.0f, false, 0.3f};
    if (name.find("announcement") != std::string::npos) return {-13.0f, false, 0.2f};
    return {-15.0f, false, 0.2f};
}

void Normalise(const std::string& name, Made& sound) {
    const Target target = TargetFor(name);
    float level = 0.0f;
    if (target.wholeFile) {
        level = Rms(sound, 0, sound.left.size());
    } else {
        const std::size_t window = static_cast<std::size_t>(Frames(0.05f));
        for (std::size_t i = 0; i < sound.left.size(); i += window / 2) level = std::max(level, Rms(sound, i, window));
    }
    if (level <= 0.0f) return;
    float gain = std::pow(10.0f, target.rmsDb / 20.0f) / level;
    const float peakCap = 0.89f;  // -1 dBFS
    gain = std::min(gain, peakCap / std::max(1e-6f, Peak(sound)));
    for (float& v : sound.left) v *= gain;
    for (float& v : sound.right) v *= gain;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path tool = AUDIO_TOOL_DIR;
    fs::path out = tool.parent_path().parent_path() / "assets" / "audio";
    std::string soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2", score = (tool / "music.json").string(), only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg == "--soundfont" && i + 1 < argc) soundfont = argv[++i];
        else if (arg == "--score" && i + 1 < argc) score = argv[++i];
        else if (arg == "--only" && i + 1 < argc) only = argv[++i];
        else {
            std::cerr << "usage: render_audio [--out DIR] [--soundfont FILE] [--score FILE] [--only PREFIX]\n";
            return 2;
        }
    }
    std::map<std::string, Made> all;
    if (only.empty() || only.starts_with("sfx")) all.merge(MakeEffects());
    if (only.empty() || only.starts_with("ambience")) all.merge(MakeAmbience());
    if (only.empty() || only.starts_with("music")) all.merge(MakeMusic(score, soundfont));
    int failed = 0;
    for (auto& [name, sound] : all) {
        if (!only.empty() && !name.starts_with(only)) continue;
        Normalise(name, sound);
        const fs::path file = out / (name + ".ogg");
        fs::create_directories(file.parent_path());
        if (!WriteOgg(file.string(), sound, TargetFor(name).quality)) {
            std::cerr << "render_audio: cannot write " << file << "\n";
            ++failed;
            continue;
        }
        std::cout << name << ".ogg  " << static_cast<float>(sound.left.size()) / kRate << " s  " << fs::file_size(file) / 1024 << " KiB\n";
    }
    return failed == 0 ? 0 : 1;
}
