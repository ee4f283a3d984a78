#include "engine/Audio/MixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"

namespace engine {

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(Sound::kRate, AUDIO_S16SYS, Sound::kChannels, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [source, chunk] : mChunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const Sound& sound) {
    auto found = mChunks.find(sound.source);
    if (found != mChunks.end()) return found->second;
    const std::vector<std::uint8_t> wav = sound.ToWav();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr) Log::Error("cannot prepare sound '", sound.source, "': ", Mix_GetError());
    mChunks.emplace(sound.source, chunk);
    return chunk;
}

int MixerBackend::ChannelOf(int voice) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (mOwner[channel] == voice) return Mix_Playing(channel) != 0 ? channel : -1;
    }
    return -1;
}

int MixerBackend::Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume, float pan) {
    if (!sound) return -1;
    Mix_Chunk* chunk = ChunkFor(*sound);
    if (chunk == nullptr) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        Log::Warning("no free audio channel for '", sound->source, "'");
        return -1;
    }
    if (mPaused) Mix_Pause(channel);
    const int voice = mNextVoice++;
    mOwner[channel] = voice;
    SetVoice(voice, volume, pan);
    return voice;
}

void MixerBackend::SetPaused(bool paused) {
    if (paused == mPaused) return;
    mPaused = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void MixerBackend::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

bool MixerBackend::IsPlaying(int voice) const { return ChannelOf(voice) >= 0; }

void MixerBackend::SetVoice(int voice, float volume, float pan) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // A balance control: the centre keeps both sides at full level.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
}

float MixerBackend::VoiceVolume(int voice) const {
    const int channel = ChannelOf(voice);
    return channel < 0 ? 0.0f : static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

}  // namespace engine
