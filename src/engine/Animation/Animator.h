#pragma once
// Animation parameters of an object: named triggers, bools, floats and a
// playback speed. Firing a trigger chooses the clip of that name; the art
// layer reads currentClip() to pose the object's parts. Tests read the
// triggers fired so far.
//
// Bools and floats are set and read every frame by actors and views, so they
// live in small flat lists searched by the name's hash (AnimatorParameter)
// rather than in a map keyed by strings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Animation/AnimatorParameter.h"
#include "engine/Scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(AnimatorParameter name, bool value) { Slot(mBools, name) = value; }
    bool GetBool(AnimatorParameter name) const;
    void SetFloat(AnimatorParameter name, float value) { Slot(mFloats, name) = value; }
    float GetFloat(AnimatorParameter name) const;

    float speed = 1.0f;

    const std::string& currentClip() const { return mCurrentClip; }
    // Seconds of game time (times speed) since the current clip began.
    float clipTime() const { return mClipTime; }
    const std::vector<std::string>& firedTriggers() const { return mFired; }
    const std::string& lastTrigger() const;
    void ClearFiredTriggers() { mFired.clear(); }

    void Update() override;

private:
    // A parameter is known by its name's hash and length (AnimatorParameter).
    template <typename Value>
    struct Parameter {
        std::uint64_t hash;
        std::size_t length;
        Value value;
        bool Is(AnimatorParameter name) const { return hash == name.hash() && length == name.name().size(); }
    };

    // The parameter of that name, or null.
    template <typename Value>
    static const Parameter<Value>* Find(const std::vector<Parameter<Value>>& list, AnimatorParameter name) {
        for (const Parameter<Value>& parameter : list) {
            if (parameter.Is(name)) return &parameter;
        }
        return nullptr;
    }
    // The value of that name, made (false or 0) when it is new.
    template <typename Value>
    static Value& Slot(std::vector<Parameter<Value>>& list, AnimatorParameter name) {
        for (Parameter<Value>& parameter : list) {
            if (parameter.Is(name)) return parameter.value;
        }
        list.push_back({name.hash(), name.name().size(), Value{}});
        return list.back().value;
    }

    std::vector<Parameter<bool>> mBools;
    std::vector<Parameter<float>> mFloats;
    std::vector<std::string> mFired;
    std::string mCurrentClip = "Idle";
    float mClipTime = 0.0f;
};

}  // namespace engine
