#pragma once
// A handle on one playing (or ready) instance of an audio event, made by
// AudioSystem::CreateInstance. Copies refer to the same instance. Calls on
// an invalid handle (an unknown event path, a released instance that has
// ended, an audio system that was replaced) do nothing.
//
// Release() lets the instance go: it plays to its end (a loop until
// stopped) and is then freed; the handle becomes invalid then.

#include <string>

#include "engine/Core/Math.h"

namespace engine {

class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(long id) : mId(id) {}

    bool isValid() const;
    void Start();
    void Stop();
    void Release();
    bool isPlaying() const;

    // Clamped to the parameter's range; unknown names are reported once.
    void SetParameter(const std::string& name, float value);
    float GetParameter(const std::string& name) const;
    void Set3DPosition(Vector3 position);
    void SetVolume(float volume);
    // The volume the device plays it at now (bus, parameters, distance
    // included); 0 when not playing.
    float playingVolume() const;
    long id() const { return mId; }

private:
    long mId = 0;
};

}  // namespace engine
