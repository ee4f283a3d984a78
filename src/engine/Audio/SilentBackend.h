#pragma once
// The backend of headless runs and of machines without an audio device:
// nothing is heard, but voices keep their volumes and end after their
// sound's length, so the game above behaves exactly as with sound.

#include <filesystem>
#include <map>

#include "engine/Audio/AudioBackend.h"

namespace engine {

class SilentBackend : public AudioBackend {
public:
    bool silent() const override { return true; }
    int Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume, float pan) override;
    // Reads only the file's length; a file that cannot be read plays nothing.
    int PlayStream(const std::filesystem::path& file, bool loop, float volume, float pan) override;
    void Stop(int voice) override { mVoices.erase(voice); }
    bool IsPlaying(int voice) const override { return mVoices.contains(voice); }
    void SetVoice(int voice, float volume, float pan) override;
    float VoiceVolume(int voice) const override;
    void Update(float seconds) override;

private:
    struct Voice {
        float remaining = 0.0f;
        bool loop = false;
        float volume = 1.0f;
    };
    std::map<int, Voice> mVoices;
    // Each streamed file's length, read once from its header.
    std::map<std::filesystem::path, float> mLengths;
    int mNext = 1;
};

}  // namespace engine
