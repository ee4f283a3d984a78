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

void Animator::ResetTrigger(const std::string& name) {
    if (!mFired.empty() && mFired.back() == name) mFired.pop_back();
}

bool Animator::GetBool(const std::string& name) const {
    auto found = mBools.find(name);
    return found != mBools.end() && found->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto found = mFloats.find(name);
    return found == mFloats.end() ? 0.0f : found->second;
}

const std::string& Animator::lastTrigger() const {
    static const std::string none;
    return mFired.empty() ? none : mFired.back();
}

void Animator::Update() { mClipTime += Time::deltaTime() * speed; }

}  // namespace engine
