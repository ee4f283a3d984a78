#pragma once
// Reads a WAV file into a Sound, converted to the sound format
// (16-bit stereo, 44.1 kHz) by SDL. A missing or unreadable file is
// reported, naming it, and answers nullopt.

#include <filesystem>
#include <optional>

#include "engine/Audio/Sound.h"

namespace engine {

class WavReader {
public:
    static std::optional<Sound> Read(const std::filesystem::path& path);
};

}  // namespace engine
