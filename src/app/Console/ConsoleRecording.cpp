#include "app/Console/ConsoleRecording.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

namespace app {
namespace {

// Create writes this and Load compares it, so changing it makes existing recordings unreadable.
constexpr const char* kKind = "hearthglow console";

// Pads to 16 digits, so 255 gives 00000000000000ff; the 17th byte holds the terminator.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The whole text must be digits and exactly 16 long. A refused text may still have changed out:
// "ff" stores 255 and then fails on its length.
bool ParseHex(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, out, 16);
    return result.ec == std::errc{} && result.ptr == end && text.size() == 16;
}

bool UnHex(const std::string& text, std::string& out) {
    if (text.size() % 2 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        auto result = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // Both characters must be used: "7g" reads as 7 but stops after one character and is
        // refused. "7b7d" gives {}.
        if (result.ec != std::errc{} || result.ptr != text.data() + i + 2) return false;
        out += static_cast<char>(value);
    }
    return true;
}

}  // namespace

std::uint64_t AnswerDigest(std::string_view answer) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : answer) {
        // The cast keeps bytes above 0x7f from being sign-extended where char is signed, which
        // would change the upper bits of the hash and make digests differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::optional<Recording> Recording::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the recording '" + path.string() + "'";
        return std::nullopt;
    }
    auto fault = [&](std::size_t number, const std::string& what) {
        error = path.string() + ":" + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    Recording recording;
    std::string text;
    std::size_t number = 0;
    while (std::getline(in, text)) {
        ++number;
        const nlohmann::json line = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        // A failed parse yields a discarded value, which is not an object, so broken JSON and
        // blank lines are refused here too.
        if (!line.is_object()) return fault(number, "not a JSON object");
        if (number == 1) {
            if (line.value("recording", std::string{}) != kKind) return fault(number, "not a console recording");
            const auto seed = line.find("seed");
            const auto dt = line.find("dt");
            if (seed == line.end() || !seed->is_number_unsigned()) return fault(number, "no seed");
            if (dt == line.end() || !dt->is_number() || !(dt->get<double>() > 0.0) || dt->get<double>() > 1.0) {
                return fault(number, "no frame time (dt) above 0 and at most 1");
            }
            // The version and freshDataDir may be absent and then read as empty and true; the seed
            // and dt are required.
            recording.start.version = line.value("version", std::string{});
            recording.start.seed = seed->get<std::uint64_t>();
            recording.start.frameTime = static_cast<float>(dt->get<double>());
            recording.start.freshDataDir = line.value("freshDataDir", true);
            continue;
        }
        const auto input = line.find("in");
        const auto inputHex = line.find("inHex");
        const auto bytes = line.find("bytes");
        const auto digest = line.find("digest");
        RecordedCommand command;
        // A string under "in" wins; "inHex" is read only without one, and the fault below covers
        // both being unusable.
        if (input != line.end() && input->is_string()) {
            command.line = input->get<std::string>();
        } else if (inputHex == line.end() || !inputHex->is_string() || !UnHex(inputHex->get<std::string>(), command.line)) {
            return fault(number, "no \"in\" line");
        }
        // A size must be a whole number without a sign: 23 passes, while -1 and 23.0 are refused.
        if (bytes == line.end() || !bytes->is_number_unsigned()) return fault(number, "no answer size");
        if (digest == line.end() || !digest->is_string() || !ParseHex(digest->get<std::string>(), command.digest)) {
            return fault(number, "no answer digest");
        }
        command.bytes = bytes->get<std::size_t>();
        recording.commands.push_back(std::move(command));
    }
    // Only a file without lines is refused here; a header with no commands after it is a valid,
    // empty recording.
    if (number == 0) return fault(1, "the recording is empty");
    return recording;
}

std::unique_ptr<ConsoleRecorder> ConsoleRecorder::Create(const std::filesystem::path& path, const RecordingStart& start,
                                                         std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write the recording '" + path.string() + "'";
        return nullptr;
    }
    nlohmann::ordered_json header = {{"recording", kKind},
                                     {"version", start.version},
                                     {"seed", start.seed},
                                     // The float's exact value: it reads back as the same float.
                                     {"dt", static_cast<double>(start.frameTime)},
                                     {"freshDataDir", start.freshDataDir}};
    std::fprintf(file, "%s\n", header.dump().c_str());
    // Flushed at once, so the header is already in the file if the game stops before its first
    // answer.
    std::fflush(file);
    // The constructor is private, which std::make_unique cannot reach. From here the recorder owns
    // the file and closes it when destroyed.
    return std::unique_ptr<ConsoleRecorder>(new ConsoleRecorder(file));
}

// The file is never null, as Create returns before building a recorder when the open fails.
ConsoleRecorder::~ConsoleRecorder() { std::fclose(mFile); }

void ConsoleRecorder::Add(const std::string& line, const std::string& answer) {
    nlohmann::ordered_json entry = {{"in", line}, {"bytes", answer.size()}, {"digest", Hex(AnswerDigest(answer))}};
    std::string text;
    try {
        text = entry.dump();
    } catch (const nlohmann::json::type_error&) {
        // Not UTF-8: kept byte for byte in hexadecimal, so that the replay
        // sends the same bytes and is refused the same way.
        std::string hex;
        // Hex gives 16 digits and the last two are the byte: 0xff becomes 00000000000000ff, then
        // ff. UnHex reads these pairs back.
        for (const char c : line) hex += Hex(static_cast<unsigned char>(c)).substr(14);
        // The text under "in" would make dump throw again, so it has to go before the second try.
        entry.erase("in");
        entry["inHex"] = hex;
        text = entry.dump();
    }
    std::fprintf(mFile, "%s\n", text.c_str());
    std::fflush(mFile);
}

}  // namespace app
