#pragma once
// Sound through SDL_mixer. Open() starts SDL's audio and the mixer; on a
// machine without an audio device it fails, and the caller falls back to
// the silent backend. Each sound becomes a Mix_Chunk once (converted to
// the device's format by SDL_mixer's WAV reader); a voice is a mixer
// channel plus a generation, because channels are reused when sounds end.

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Audio/AudioBackend.h"

namespace engine {

class MixerBackend : public AudioBackend {
public:
    // nullptr (with the reason in error) when no device could be opened.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;

    bool silent() const override { return false; }
    int Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume, float pan) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVoice(int voice, float volume, float pan) override;
    float VoiceVolume(int voice) const override;
    void SetPaused(bool paused) override;

    static constexpr int kChannels = 32;

private:
    MixerBackend() = default;
    Mix_Chunk* ChunkFor(const Sound& sound);
    // The channel a voice still owns, or -1.
    int ChannelOf(int voice) const;

    std::map<std::string, Mix_Chunk*> mChunks;
    int mOwner[kChannels] = {};  // voice id on each channel
    int mNextVoice = 1;
    bool mPaused = false;
};

}  // namespace engine
