#pragma once
// Animation parameters of an object: named triggers, bools, floats and a
// playback speed. Firing a trigger chooses the clip of that name; the art
// layer reads currentClip() to pose the object's parts. Tests read the
// triggers fired so far.

#include <map>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { mBools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { mFloats[name] = value; }
    float GetFloat(const std::string& name) const;

    float speed = 1.0f;

    const std::string& currentClip() const { return mCurrentClip; }
    // Seconds of game time (times speed) since the current clip began.
    float clipTime() const { return mClipTime; }
    const std::vector<std::string>& firedTriggers() const { return mFired; }
    const std::string& lastTrigger() const;
    void ClearFiredTriggers() { mFired.clear(); }

    void Update() override;

private:
    std::map<std::string, bool> mBools;
    std::map<std::string, float> mFloats;
    std::vector<std::string> mFired;
    std::string mCurrentClip = "Idle";
    float mClipTime = 0.0f;
};

}  // namespace engine
