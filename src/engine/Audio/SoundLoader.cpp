/*
 * Picks the maker of a sound by its source text: the synth: prefix goes to the synthesizer, other
 * sources are paths under the audio folder, read by their extension.
 */
#include "engine/Audio/SoundLoader.h"

#include "engine/Audio/OggReader.h"
#include "engine/Audio/SoundSynth.h"
#include "engine/Audio/WavReader.h"
#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"

namespace engine {

std::optional<Sound> SoundLoader::Load(const std::string& source) { return Load(source, Assets::Path("audio")); }

std::optional<Sound> SoundLoader::Load(const std::string& source, const std::filesystem::path& audioFolder) {
    if (source.starts_with("synth:")) {
        // The source is passed whole, prefix included.
        std::optional<Sound> sound = SoundSynth::ForSource(source);
        if (!sound) Log::Error("no synthesized sound '", source, "'");
        return sound;
    }
    const std::filesystem::path path = audioFolder / source;
    // The comparison is case-sensitive: "door.WAV" matches neither reader and ends in the error
    // below.
    if (path.extension() == ".wav") return WavReader::Read(path);
    if (path.extension() == ".ogg") return OggReader::Read(path);
    Log::Error("audio source '", source, "' is of no known kind (synth:, .ogg, .wav)");
    return std::nullopt;
}

}  // namespace engine
