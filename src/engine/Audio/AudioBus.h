#pragma once
// A mixer bus by path ("bus:/Music", "bus:/UI"...). Buses nest by path:
// "bus:/" is the master, "bus:/Music/Menu" sits under "bus:/Music". An
// event plays at its bus's volume times every enclosing bus's; a muted bus
// silences its events and those of the buses under it, and nothing else.

#include <string>

namespace engine {

class AudioBus {
public:
    explicit AudioBus(std::string path) : mPath(std::move(path)) {}

    const std::string& path() const { return mPath; }
    void SetMute(bool mute) { mMute = mute; }
    bool mute() const { return mMute; }
    void SetVolume(float volume) { mVolume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
    float volume() const { return mVolume; }

    // "bus:/Music/Menu" -> "bus:/Music" -> "bus:/" -> "" (none above the master).
    static std::string ParentPath(const std::string& path);

private:
    std::string mPath;
    bool mMute = false;
    float mVolume = 1.0f;
};

}  // namespace engine
