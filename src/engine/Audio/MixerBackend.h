#pragma once
// The mixer on an audio device. Open() starts SDL's audio and opens the
// default device for 16-bit stereo at 44.1 kHz in blocks of 512 frames
// (about 12 ms); SDL converts if the device wants another format. On a
// machine without an audio device it fails, and the caller falls back to the
// silent backend. SDL_AUDIODRIVER=disk writes the mix to a file instead
// (SDL_DISKAUDIOFILE), in real time.
//
// Sounds in memory play from the shared Sound; streamed files are decoded
// ahead by the stream feeder's thread.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/Mixer.h"
#include "engine/Audio/StreamFeeder.h"

namespace engine {

class MixerBackend : public AudioBackend {
public:
    // nullptr (with the reason in error) when no device could be opened.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;

    bool silent() const override { return false; }
    int Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume, float pan) override;
    int PlayStream(const std::filesystem::path& file, bool loop, float volume, float pan) override;
    void Stop(int voice) override { mMixer.Stop(voice); }
    bool IsPlaying(int voice) const override { return mMixer.IsPlaying(voice); }
    void SetVoice(int voice, float volume, float pan) override { mMixer.Set(voice, volume, pan); }
    void SetFilter(int voice, float amount) override { mMixer.SetFilter(voice, amount); }
    float VoiceVolume(int voice) const override { return mMixer.Volume(voice); }
    void SetPaused(bool paused) override;

    int voiceCount() const { return mMixer.voiceCount(); }

    static constexpr int kBlockFrames = 512;

private:
    MixerBackend() = default;
    static void Callback(void* self, Uint8* stream, int bytes);

    Mixer mMixer;
    StreamFeeder mFeeder;
    SDL_AudioDeviceID mDevice = 0;
};

}  // namespace engine
