#pragma once
// A console session kept as a file, so that a fault seen in a long game can
// be played again exactly (--record FILE, --replay FILE).
//
// The file is JSON lines. The first line says what the session started
// from: the game's version, the seed, the frame time, and whether the data
// folder was new. Then one line per command, in order: the line as it was
// read and the size and digest (64-bit FNV-1a) of the answer, so that a
// replay can tell, answer by answer, that it gives the same bytes without
// the file holding every snapshot of a 50-day game:
//
//   {"recording":"hearthglow console","version":"0.1.0","seed":0,"dt":0.016666668,"freshDataDir":true}
//   {"in":"{\"cmd\":\"frames\",\"n\":5}","bytes":23,"digest":"9d2c5a..."}
//
// Each line is written and flushed as its answer goes out, so a recording
// cut short by a crash still holds every command up to the crash.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct RecordingStart {
    std::string version;
    std::uint64_t seed = 0;
    float frameTime = 1.0f / 60.0f;
    bool freshDataDir = true;
};

struct RecordedCommand {
    std::string line;
    std::size_t bytes = 0;
    std::uint64_t digest = 0;
};

struct Recording {
    RecordingStart start;
    std::vector<RecordedCommand> commands;

    // Reads a recording; nullopt with the reason (file and line) on a fault.
    static std::optional<Recording> Load(const std::filesystem::path& path, std::string& error);
};

// The 64-bit FNV-1a digest of an answer, as a recording keeps it.
std::uint64_t AnswerDigest(std::string_view answer);

class ConsoleRecorder {
public:
    // Starts the file (replacing one there); nullptr with the reason on a fault.
    static std::unique_ptr<ConsoleRecorder> Create(const std::filesystem::path& path, const RecordingStart& start,
                                                   std::string& error);
    ~ConsoleRecorder();
    ConsoleRecorder(const ConsoleRecorder&) = delete;
    ConsoleRecorder& operator=(const ConsoleRecorder&) = delete;

    void Add(const std::string& line, const std::string& answer);

private:
    explicit ConsoleRecorder(std::FILE* file) : mFile(file) {}
    std::FILE* mFile;
};

}  // namespace app
