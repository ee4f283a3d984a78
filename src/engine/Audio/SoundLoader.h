#pragma once
// Makes the sound a source names: "synth:<name>" from the synthesizer, or a
// file under assets/audio (OGG Vorbis or WAV, by its extension). The audio
// system asks for each source once and keeps what it got; the content check
// asks for every source the event definitions name.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Audio/Sound.h"

namespace engine {

class SoundLoader {
public:
    // nullopt, with the fault in the log naming the source, when the source
    // cannot be made or read.
    static std::optional<Sound> Load(const std::string& source);
    // The same, for a source under another audio folder (tools, tests).
    static std::optional<Sound> Load(const std::string& source, const std::filesystem::path& audioFolder);
};

}  // namespace engine
