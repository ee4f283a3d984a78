/*
 * Decodes a whole Vorbis file into interleaved stereo samples, or asks only for its length. Read
 * checks rate and channels first, then pulls blocks from libvorbisfile until it reports the end.
 * Once ov_fopen has succeeded, each way out must pass ov_clear, which frees the decoder and closes
 * the file.
 */
#include "engine/Audio/OggReader.h"

#include <vorbis/vorbisfile.h>

#include "engine/Core/Log.h"

namespace engine {

std::optional<Sound> OggReader::Read(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        Log::Error("cannot read the sound '", path.string(), "': not an OGG Vorbis file (or missing)");
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->rate != Sound::kRate || info->channels < 1 || info->channels > 2) {
        Log::Error("the sound '", path.string(), "' is not 44.1 kHz mono or stereo");
        ov_clear(&file);
        return std::nullopt;
    }
    const int channels = info->channels;
    Sound sound;
    sound.source = path.filename().string();
    // Only a hint for the reservation: the total is negative when the length cannot be told, and
    // the loop below finds the real end.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) sound.samples.reserve(static_cast<std::size_t>(total) * 2);
    char buffer[8192];
    int section = 0;
    for (;;) {
        // The arguments ask for little-endian, 2-byte, signed samples; the result is a count of
        // bytes, not of frames.
        const long bytes = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        // A hole is a gap in the data that decoding can get past; other negative results give the
        // file up.
        if (bytes == OV_HOLE) continue;
        if (bytes < 0) {
            Log::Error("the sound '", path.string(), "' is damaged");
            ov_clear(&file);
            return std::nullopt;
        }
        if (bytes == 0) break;
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        const long count = bytes / 2;
        for (long i = 0; i < count; i += channels) {
            sound.samples.push_back(samples[i]);
            // For mono this is the same sample again (i + 0), for stereo the right one (i + 1).
            sound.samples.push_back(samples[i + channels - 1]);
        }
    }
    ov_clear(&file);
    return sound;
}

float OggReader::Duration(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return -1.0f;
    // On failure this is a negative error code, which fits what Duration promises.
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    return static_cast<float>(seconds);
}

}  // namespace engine
