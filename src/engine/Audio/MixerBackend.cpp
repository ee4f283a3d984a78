/*
 * Connects the mixer to an SDL audio device. Open starts SDL's audio, opens the device with the
 * backend as the callback's user data and lets it run; from then on SDL calls Callback, which has
 * the mixer fill each block. Streams go to the feeder, which keeps them decoded, and to the mixer,
 * which plays them.
 */
#include "engine/Audio/MixerBackend.h"

#include "engine/Audio/OggStream.h"
#include "engine/Core/Log.h"

namespace engine {

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<MixerBackend> backend(new MixerBackend());
    SDL_AudioSpec want{};
    want.freq = Sound::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = Sound::kChannels;
    want.samples = kBlockFrames;
    want.callback = &MixerBackend::Callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert where needed, so Callback can rely on the format asked
    // for.
    backend->mDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (backend->mDevice == 0) {
        error = SDL_GetError();
        // With mDevice at 0 the destructor leaves SDL alone, so the subsystem is shut down here by
        // hand.
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; no callback comes before this.
    SDL_PauseAudioDevice(backend->mDevice, 0);
    return backend;
}

MixerBackend::~MixerBackend() {
    if (mDevice != 0) {
        // Closing ends the callbacks before the mixer they use is destroyed.
        SDL_CloseAudioDevice(mDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerBackend::Callback(void* self, Uint8* stream, int bytes) {
    // A frame is two 16-bit samples, 4 bytes: 2048 bytes are 512 frames.
    static_cast<MixerBackend*>(self)->mMixer.Mix(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
}

int MixerBackend::Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume, float pan) {
    return mMixer.Play(sound, loop, volume, pan);
}

int MixerBackend::PlayStream(const std::filesystem::path& file, bool loop, float volume, float pan) {
    std::shared_ptr<OggStream> stream = OggStream::Open(file, loop);
    if (!stream) return -1;
    // Add fills the ring before the voice starts, so the first block finds data. It must come
    // before the move below, which empties stream.
    mFeeder.Add(stream);
    return mMixer.PlayStream(std::move(stream), volume, pan);
}

void MixerBackend::SetPaused(bool paused) {
    if (mDevice != 0) SDL_PauseAudioDevice(mDevice, paused ? 1 : 0);
}

}  // namespace engine
