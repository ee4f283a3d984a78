/*
 * Keeps voices as timers instead of playing them. Play and PlayStream note the sound's length,
 * Update counts it down and removes voices that run out, and a voice counts as playing while it is
 * in the map. Looping voices stay until Stop.
 */
#include "engine/Audio/SilentBackend.h"

#include <iterator>

#include "engine/Audio/OggReader.h"

namespace engine {

int SilentBackend::Play(const std::shared_ptr<const Sound>& sound, bool loop, float volume, float) {
    if (!sound) return -1;
    const int id = mNext++;
    mVoices[id] = Voice{sound->seconds(), loop, volume};
    return id;
}

int SilentBackend::PlayStream(const std::filesystem::path& file, bool loop, float volume, float) {
    auto known = mLengths.find(file);
    // A failed read is kept too, as a negative length, so a bad file is opened only once.
    if (known == mLengths.end()) known = mLengths.emplace(file, OggReader::Duration(file)).first;
    const float seconds = known->second;
    if (seconds < 0.0f) return -1;
    const int id = mNext++;
    mVoices[id] = Voice{seconds, loop, volume};
    return id;
}

void SilentBackend::SetVoice(int voice, float volume, float) {
    auto found = mVoices.find(voice);
    if (found != mVoices.end()) found->second.volume = volume;
}

float SilentBackend::VoiceVolume(int voice) const {
    auto found = mVoices.find(voice);
    return found == mVoices.end() ? 0.0f : found->second.volume;
}

void SilentBackend::Update(float seconds) {
    for (auto it = mVoices.begin(); it != mVoices.end();) {
        Voice& voice = it->second;
        if (!voice.loop) voice.remaining -= seconds;
        // A sound of 0.5 s updated in steps of 0.2 s goes to 0.3, 0.1 and -0.1, and is erased in
        // the third step. erase returns the next entry, which keeps the iterator valid.
        it = (!voice.loop && voice.remaining <= 0.0f) ? mVoices.erase(it) : std::next(it);
    }
}

}  // namespace engine
