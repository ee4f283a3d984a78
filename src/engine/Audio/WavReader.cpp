/*
 * Loads a WAV through SDL, converts it in a work buffer when its format differs, and copies the
 * result into a Sound. SDL's own buffer is freed on every path after a successful load.
 */
#include "engine/Audio/WavReader.h"

#include <SDL.h>

#include <cstring>

#include "engine/Core/Log.h"

namespace engine {

std::optional<Sound> WavReader::Read(const std::filesystem::path& path) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &buffer, &length) == nullptr) {
        Log::Error("cannot read the sound '", path.string(), "': ", SDL_GetError());
        return std::nullopt;
    }
    SDL_AudioCVT convert{};
    const int built = SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_S16SYS, Sound::kChannels,
                                        Sound::kRate);
    if (built < 0) {
        Log::Error("cannot convert the sound '", path.string(), "': ", SDL_GetError());
        SDL_FreeWAV(buffer);
        return std::nullopt;
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate size,
    // len_mult times the input. The file's bytes are copied in before conversion.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(1, convert.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&convert) != 0) {
        Log::Error("cannot convert the sound '", path.string(), "': ", SDL_GetError());
        return std::nullopt;
    }
    // A built value of 0 means the file already has the target format; the bytes are then used as
    // loaded and len_cvt is not consulted.
    const int bytes = built > 0 ? convert.len_cvt : static_cast<int>(length);
    Sound sound;
    sound.source = path.filename().string();
    sound.samples.resize(static_cast<std::size_t>(bytes) / 2);
    std::memcpy(sound.samples.data(), work.data(), sound.samples.size() * 2);
    return sound;
}

}  // namespace engine
