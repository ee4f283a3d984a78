/*
 * Sums the playing voices into one block of 16-bit stereo. Play and PlayStream build a voice and
 * hand it to Add; Stop, Set and SetFilter only change what a voice is heading for, and the next
 * Mix moves it there. Mix takes the lock once, lets MixVoice add each voice to a float sum, drops
 * the voices that report their end, then limits and rounds the sum. Find and MixVoice count on the
 * caller holding mMutex.
 */
#include "engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

// The pan law: the centre keeps both sides at full level, a side fades the
// other out along a quarter circle.
void PanGains(float volume, float pan, float& left, float& right) {
    // Pan becomes an angle from 0 to a quarter turn; the factor sqrt 2 lifts the centre to 1 and
    // min holds the nearer side there. At pan 0.5 the angle is 67.5 degrees: left gets 1.414 *
    // 0.383 = 0.54, right stays at 1.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.5f * kHalfPi;
    left = volume * std::min(1.0f, std::numbers::sqrt2_v<float> * std::cos(angle));
    right = volume * std::min(1.0f, std::numbers::sqrt2_v<float> * std::sin(angle));
}

// The one-pole coefficient for a low-pass amount: open at 0, about 900 Hz
// at 0.6, about 110 Hz at 1.
float Coefficient(float amount) {
    // Exactly 1 here, not nearly 1, lets MixVoice skip the filter for an open voice.
    if (amount <= 0.001f) return 1.0f;
    // At 0.5 the cutoff is 20000 * 0.0755, about 1510 Hz, and the coefficient about 0.19.
    const float cutoff = 20000.0f * std::pow(0.0057f, std::clamp(amount, 0.0f, 1.0f));
    return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoff / Sound::kRate);
}

// Above the knee tanh starts with slope 1, so the curve joins without a corner, and it levels off
// at 1: an input of 1.0 gives 0.9 + 0.1 * 0.76 = 0.976.
float Limit(float x) {
    const float magnitude = std::abs(x);
    if (magnitude <= Mixer::kKnee) return x;
    const float bent = Mixer::kKnee + (1.0f - Mixer::kKnee) * std::tanh((magnitude - Mixer::kKnee) / (1.0f - Mixer::kKnee));
    return x < 0.0f ? -bent : bent;
}

}  // namespace

int Mixer::Add(Voice voice) {
    std::lock_guard lock(mMutex);
    voice.id = mNextId++;
    PanGains(voice.volume, voice.pan, voice.gainL, voice.gainR);  // starts at its level: the sound's own attack
    voice.coefficient = Coefficient(voice.filter);
    mVoices.push_back(std::move(voice));
    return mVoices.back().id;
}

int Mixer::Play(std::shared_ptr<const Sound> sound, bool loop, float volume, float pan) {
    // An empty looping sound would never fill a block, and MixVoice's copy loop would not end.
    if (!sound || sound->samples.empty()) return -1;
    Voice voice;
    voice.sound = std::move(sound);
    voice.loop = loop;
    voice.volume = volume;
    voice.pan = pan;
    return Add(std::move(voice));
}

int Mixer::PlayStream(std::shared_ptr<OggStream> stream, float volume, float pan) {
    if (!stream) return -1;
    Voice voice;
    voice.stream = std::move(stream);
    voice.volume = volume;
    voice.pan = pan;
    return Add(std::move(voice));
}

// The pointer holds only while mMutex is held: Add may reallocate the vector and Mix moves voices
// within it.
Mixer::Voice* Mixer::Find(int id) {
    for (Voice& voice : mVoices) {
        if (voice.id == id) return &voice;
    }
    return nullptr;
}

const Mixer::Voice* Mixer::Find(int id) const {
    for (const Voice& voice : mVoices) {
        if (voice.id == id) return &voice;
    }
    return nullptr;
}

// Only marks the voice. IsPlaying and Volume treat it as gone at once, while the next Mix fades it
// to zero and removes it.
void Mixer::Stop(int voice) {
    std::lock_guard lock(mMutex);
    if (Voice* found = Find(voice)) found->stopping = true;
}

bool Mixer::IsPlaying(int voice) const {
    std::lock_guard lock(mMutex);
    const Voice* found = Find(voice);
    return found != nullptr && !found->stopping;
}

// Sets targets only; the applied gains stay where they are until MixVoice glides them over the
// next block.
void Mixer::Set(int voice, float volume, float pan) {
    std::lock_guard lock(mMutex);
    if (Voice* found = Find(voice)) {
        found->volume = std::clamp(volume, 0.0f, 1.0f);
        found->pan = std::clamp(pan, -1.0f, 1.0f);
    }
}

void Mixer::SetFilter(int voice, float amount) {
    std::lock_guard lock(mMutex);
    if (Voice* found = Find(voice)) found->filter = std::clamp(amount, 0.0f, 1.0f);
}

float Mixer::Volume(int voice) const {
    std::lock_guard lock(mMutex);
    const Voice* found = Find(voice);
    return found == nullptr || found->stopping ? 0.0f : found->volume;
}

int Mixer::voiceCount() const {
    std::lock_guard lock(mMutex);
    return static_cast<int>(std::count_if(mVoices.begin(), mVoices.end(), [](const Voice& v) { return !v.stopping; }));
}

bool Mixer::MixVoice(Voice& voice, float* sum, int frames) {
    // The source's frames for this block, as 16-bit stereo.
    int got = 0;
    const std::int16_t* source = nullptr;
    if (voice.stream) {
        got = voice.stream->Read(mRead.data(), frames);
        source = mRead.data();
    } else {
        const std::vector<std::int16_t>& samples = voice.sound->samples;
        const std::size_t length = samples.size() / 2;
        // A loop may wrap several times in one block: a sound of 100 frames fills 512 with five
        // whole passes and 12 frames more, leaving voice.frame at 12.
        while (got < frames) {
            if (voice.frame >= length) {
                if (!voice.loop) break;
                voice.frame = 0;
            }
            const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(frames - got), length - voice.frame);
            std::copy_n(samples.data() + voice.frame * 2, take * 2, mRead.data() + static_cast<std::size_t>(got) * 2);
            voice.frame += take;
            got += static_cast<int>(take);
        }
        source = mRead.data();
    }

    // A stopping voice keeps zero targets, so the same ramp that smooths volume changes also fades
    // it out.
    float targetL = 0.0f, targetR = 0.0f;
    if (!voice.stopping) PanGains(voice.volume, voice.pan, targetL, targetR);
    // Divided by the whole block, so a full block of frames lands on the target with its last
    // frame.
    const float stepL = (targetL - voice.gainL) / static_cast<float>(frames);
    const float stepR = (targetR - voice.gainR) / static_cast<float>(frames);
    const float targetCoefficient = Coefficient(voice.filter);
    // The filter runs if either end of the ramp is below 1. At a coefficient of 1 a stage passes
    // its input straight through, so switching the filter in from open does not jump.
    const bool filtered = targetCoefficient < 1.0f || voice.coefficient < 1.0f;
    const float stepC = (targetCoefficient - voice.coefficient) / static_cast<float>(frames);
    float gainL = voice.gainL, gainR = voice.gainR, c = voice.coefficient;
    constexpr float kScale = 1.0f / 32768.0f;
    for (int i = 0; i < got; ++i) {
        float left = source[2 * i] * kScale;
        float right = source[2 * i + 1] * kScale;
        if (filtered) {
            // Two one-pole stages: 12 dB an octave above the cutoff.
            voice.lowL[0] += c * (left - voice.lowL[0]);
            voice.lowL[1] += c * (voice.lowL[0] - voice.lowL[1]);
            voice.lowR[0] += c * (right - voice.lowR[0]);
            voice.lowR[1] += c * (voice.lowR[0] - voice.lowR[1]);
            left = voice.lowL[1];
            right = voice.lowR[1];
            c += stepC;
        }
        gainL += stepL;
        gainR += stepR;
        sum[2 * i] += left * gainL;
        sum[2 * i + 1] += right * gainR;
    }
    voice.gainL = targetL;
    voice.gainR = targetR;
    voice.coefficient = targetCoefficient;
    // The order matters: a stopped voice ends even if its source has more, and a stream that came
    // up short stays until it is finished, so a late decoder does not end it.
    if (voice.stopping) return false;  // faded out over this block
    if (voice.stream) return !voice.stream->finished();
    // A one-shot whose length is an exact multiple of the block stays one block longer: 1024
    // frames in blocks of 512 end on the third call, which gets nothing.
    return got == frames || voice.loop;
}

void Mixer::Mix(std::int16_t* out, int frames) {
    // MixVoice divides by frames, so zero must not get through.
    if (frames <= 0) return;
    std::lock_guard lock(mMutex);
    const auto samples = static_cast<std::size_t>(frames) * 2;
    // The buffers only grow, so blocks of a steady size allocate nothing after the first. MixVoice
    // relies on mRead holding a whole block.
    if (mSum.size() < samples) {
        mSum.resize(samples);
        mRead.resize(samples);
    }
    std::fill_n(mSum.begin(), samples, 0.0f);
    for (std::size_t i = 0; i < mVoices.size();) {
        if (MixVoice(mVoices[i], mSum.data(), frames)) {
            ++i;
        } else {
            // The last voice takes the freed place, and i stays put so that it is still mixed in
            // this block. Order is free to change because voices are found by id.
            mVoices[i] = std::move(mVoices.back());
            mVoices.pop_back();
        }
    }
    for (std::size_t i = 0; i < samples; ++i) {
        // Limit never exceeds 1 in magnitude, so the product stays within 32767 and fits the
        // 16-bit sample.
        out[i] = static_cast<std::int16_t>(std::lround(Limit(mSum[i]) * 32767.0f));
    }
}

}  // namespace engine
