#pragma once
// The application going to the background and coming back: a phone's home
// button, an incoming call, a tablet's app switcher. The platform notices it
// from SDL's application events, holds the sound and stops running frames
// while away, and announces both moves so that the game can open its pause
// screen: whoever returns finds the game waiting, not a village overrun.

#include "engine/Core/Event.h"

namespace engine {

class AppLifecycle {
public:
    static bool inBackground() { return sInBackground; }

    // Raised once per move, on the main thread, between frames.
    static inline Event<> OnEnterBackground;
    static inline Event<> OnEnterForeground;

    // The platform's side: a move to the state already held does nothing.
    static void SetInBackground(bool inBackground) {
        if (inBackground == sInBackground) return;
        sInBackground = inBackground;
        if (inBackground) {
            OnEnterBackground.Raise();
        } else {
            OnEnterForeground.Raise();
        }
    }

private:
    static inline bool sInBackground = false;
};

}  // namespace engine
