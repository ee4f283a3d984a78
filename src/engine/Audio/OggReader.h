#pragma once
// Reads OGG Vorbis files with libvorbisfile: a whole file into a Sound (the
// short one-shots), or only its length. The game's files are 44.1 kHz; a
// mono file is spread to both sides; another rate is refused, named in the
// log, since the mixer does not resample.

#include <filesystem>
#include <optional>

#include "engine/Audio/Sound.h"

namespace engine {

class OggReader {
public:
    static std::optional<Sound> Read(const std::filesystem::path& path);
    // The file's length in seconds, or a negative number when it cannot be read.
    static float Duration(const std::filesystem::path& path);
};

}  // namespace engine
