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
    // The host's routines in start order, linked through the entries so that
    // one ends in constant time however many its host runs.
    RoutineEntry* hostPrev = nullptr;
    RoutineEntry* hostNext = nullptr;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler* Current() { return sCurrent; }

    // Runs the routine up to its first wait. The handle stays valid (and
    // harmless) when the routine ended within that first step; IsRunning
    // then answers false.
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
    struct HostRoutines {
        RoutineEntry* first = nullptr;
        RoutineEntry* last = nullptr;
    };
    std::unordered_map<Component*, HostRoutines> mByHost;
    std::vector<RoutineEntry*> mWaiting;  // in the order in which they began waiting
    // ResumeDue's working lists, kept to spare an allocation per frame.
    std::vector<RoutineEntry*> mScan;
    std::vector<RoutineEntry*> mDue;
    std::vector<RoutineEntry*> mStillWaiting;
    bool mResuming = false;
};

}  // namespace engine
