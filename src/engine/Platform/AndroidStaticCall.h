#pragma once
// Calls a static Java method that takes the current activity, as an Android
// store's utility classes expect (for example a store's "rate this game"
// call). Only the Android build reaches Java; elsewhere the call is not
// made, is logged, and lastCalled() keeps what was asked for, so that the
// game's buttons can be checked on the desktop.

#include <string>

namespace engine {

class AndroidStaticCall {
public:
    // True when the method was called. className uses '.' or '/' separators.
    static bool CallWithActivity(const std::string& className, const std::string& method);
    static const std::string& lastCalled() { return sLastCalled; }

private:
    static inline std::string sLastCalled;
};

}  // namespace engine
