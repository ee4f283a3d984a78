#pragma once
// The seat of one kind of one-way notice from the rules to a higher layer: a
// message to show, a task to offer, a music cue, an achievement. The rules
// (World, Characters, Actions) never include the panels, the music or the
// games service; they call a small interface that derives from Notice, and
// the higher layer's component implements it and takes the seat while it
// exists (Listen in Awake, StopListening in OnDestroy).
//
// Find() gives the listener; when the seat is empty it says once per kind in
// the log what is missing and who asked, and gives null. The caller then
// carries on without it: these notices are one-way and nobody depends on
// their results.

#include <string_view>

#include "engine/Core/Log.h"

namespace game {

template <class Interface>
class Notice {
public:
    static Interface* Find(std::string_view asker) {
        if (sListener == nullptr && !sReported) {
            sReported = true;
            engine::Log::Warning(asker, " finds no ", Interface::kListenerName,
                                 " in the scene; its notices go unheard");
        }
        return sListener;
    }
    static Interface* Listener() { return sListener; }

protected:
    Notice() = default;
    ~Notice() = default;
    void Listen() { sListener = static_cast<Interface*>(this); }
    void StopListening() {
        if (sListener == static_cast<Interface*>(this)) sListener = nullptr;
    }

private:
    static inline Interface* sListener = nullptr;
    static inline bool sReported = false;
};

}  // namespace game
