#pragma once
// Where sounds are played: the mixer on an audio device (a real one, or
// SDL's dummy and disk drivers), or silence. The audio system above it
// knows events and buses; a backend knows only voices: a sound in memory
// playing once or looping, or a file streamed from disk, at a volume (0..1),
// a stereo pan (-1 left .. +1 right) and a low-pass amount (0 open .. 1).

#include <filesystem>
#include <memory>

#include "engine/Audio/Sound.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool silent() const = 0;
    // A voice id, or -1 when nothing could be played.
    virtual int Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume, float pan) = 0;
    virtual int PlayStream(const std::filesystem::path& file, bool loop, float volume, float pan) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVoice(int voice, float volume, float pan) = 0;
    virtual void SetFilter(int voice, float amount) { (void)voice, (void)amount; }
    // The volume the voice plays at now, as the device was told (0..1).
    virtual float VoiceVolume(int voice) const = 0;
    // Once a frame, with the frame's real time.
    virtual void Update(float seconds) { (void)seconds; }
    // Holds every voice where it is (the game went to the background) or lets
    // them go on; voices started while paused wait too.
    virtual void SetPaused(bool paused) { (void)paused; }
};

}  // namespace engine
