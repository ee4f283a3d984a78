/*
 * Keeps the trigger history and the clip clock: a trigger restarts the clip, and Update advances
 * its time. Reading an unset parameter gives false or 0 and adds no entry.
 */
#include "engine/Animation/Animator.h"

#include <algorithm>

#include "engine/Core/Time.h"

namespace engine {

void Animator::SetTrigger(const std::string& name) {
    mFired.push_back(name);
    // Keep the record bounded: tests look at recent triggers only.
    if (mFired.size() > 256) mFired.erase(mFired.begin(), mFired.begin() + 128);
    mCurrentClip = name;
    mClipTime = 0.0f;
}

// Takes back only the newest trigger; the clip it chose stays current.
void Animator::ResetTrigger(const std::string& name) {
    if (!mFired.empty() && mFired.back() == name) mFired.pop_back();
}

bool Animator::GetBool(AnimatorParameter name) const {
    const Parameter<bool>* found = Find(mBools, name);
    return found != nullptr && found->value;
}

float Animator::GetFloat(AnimatorParameter name) const {
    const Parameter<float>* found = Find(mFloats, name);
    return found == nullptr ? 0.0f : found->value;
}

const std::string& Animator::lastTrigger() const {
    static const std::string none;
    return mFired.empty() ? none : mFired.back();
}

void Animator::Update() { mClipTime += Time::deltaTime() * speed; }

}  // namespace engine
