#pragma once
// Runs every timed routine of the engine. Components start and stop routines
// through their own StartRoutine/StopRoutine; the engine calls ResumeDue once
// per frame after Update.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Routines/Routine.h"

namespace engine {

class Component;

struct RoutineEntry {
    std::uint64_t id = 0;
    Routine::Handle handle;
    Component* host = nullptr;
    bool running = false;        // its step is executing right now
    bool stopRequested = false;  // stopped during its own step
    bool finished = false;       // frame destroyed; the entry only waits to be freed
    int listRefs = 0;            // how many scheduler lists still point at it
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler* Current() { return sCurrent; }

    // Runs the routine up to its first wait. Returns an invalid handle when the
    // routine ended within that first step.
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component* host);
    bool IsRunning(RoutineHandle handle) const;

    // Resumes, in wait order, every routine whose wait is over.
    void ResumeDue();

    std::size_t LiveCount() const { return mById.size(); }

    // Called by the awaitables.
    void OnSuspend(RoutineEntry* entry);

private:
    bool IsDue(const RoutineEntry& entry) const;
    void Resume(RoutineEntry* entry);
    void Finish(RoutineEntry* entry);
    void FreeIfUnreferenced(RoutineEntry* entry);

    static inline RoutineScheduler* sCurrent = nullptr;
    std::uint64_t mNextId = 1;
    std::unordered_map<std::uint64_t, RoutineEntry*> mById;
    std::unordered_map<Component*, std::vector<RoutineEntry*>> mByHost;
    std::vector<RoutineEntry*> mWaiting;
    std::vector<RoutineEntry*> mDue;
    bool mResuming = false;
};

}  // namespace engine
