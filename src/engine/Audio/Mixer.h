#pragma once
// The mixer: adds up the playing voices into the stereo output, in the
// audio device's callback (or a benchmark's loop). A voice plays a sound
// held in memory (once or looping) or an OggStream; it has a volume, a pan
// (-1 left .. +1 right, the centre at full level on both sides) and a
// low-pass amount (0 open .. 1 darkest). Changes of volume and pan glide
// over one callback's block, and a stopped voice fades out over a few
// milliseconds, so no change clicks. The sum passes a soft limiter: however
// many voices add up, the output bends below full scale instead of clipping.
//
// Thread-safe: the game's thread starts, changes and stops voices while the
// audio thread mixes; one mutex guards the voices, held for one block.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Audio/OggStream.h"
#include "engine/Audio/Sound.h"

namespace engine {

class Mixer {
public:
    // A voice id (never 0 or reused), or -1 for no sound.
    int Play(std::shared_ptr<const Sound> sound, bool loop, float volume, float pan);
    int PlayStream(std::shared_ptr<OggStream> stream, float volume, float pan);
    void Stop(int voice);
    bool IsPlaying(int voice) const;
    void Set(int voice, float volume, float pan);
    void SetFilter(int voice, float amount);
    float Volume(int voice) const;
    int voiceCount() const;

    // Mixes frames stereo frames into out (interleaved 16-bit).
    void Mix(std::int16_t* out, int frames);

    // Where the limiter starts to bend the sum.
    static constexpr float kKnee = 0.9f;

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<const Sound> sound;
        std::shared_ptr<OggStream> stream;
        std::size_t frame = 0;  // next frame of sound
        bool loop = false;
        bool stopping = false;
        float volume = 1.0f, pan = 0.0f, filter = 0.0f;
        float gainL = 0.0f, gainR = 0.0f;  // applied at the end of the last block
        float coefficient = 1.0f;          // low-pass, 1 = open
        float lowL[2] = {}, lowR[2] = {};
    };
    int Add(Voice voice);
    Voice* Find(int id);
    const Voice* Find(int id) const;
    // Mixes one voice into the sum; false when it has ended.
    bool MixVoice(Voice& voice, float* sum, int frames);

    mutable std::mutex mMutex;
    std::vector<Voice> mVoices;
    std::vector<float> mSum;
    std::vector<std::int16_t> mRead;
    int mNextId = 1;
};

}  // namespace engine
