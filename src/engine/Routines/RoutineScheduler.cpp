#include "engine/Routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

namespace engine {

namespace detail {
void BeginWait(Routine::Handle handle, RoutineWait wait) {
    Routine::promise_type& promise = handle.promise();
    wait.beganOnFrame = Time::frameCount();
    promise.wait = std::move(wait);
    if (RoutineScheduler* scheduler = RoutineScheduler::Current(); scheduler && promise.entry) {
        scheduler->OnSuspend(promise.entry);
    }
}
}  // namespace detail

WaitAwaitable WaitForSeconds::operator co_await() const {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::GameSeconds);
    wait.until = Time::time() + seconds;
    return {std::move(wait)};
}

WaitAwaitable WaitForSecondsRealtime::operator co_await() const {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::RealSeconds);
    wait.until = Time::unscaledTime() + seconds;
    return {std::move(wait)};
}

WaitAwaitable WaitForRoutine::operator co_await() const {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::OtherRoutine);
    wait.other = routine;
    return {std::move(wait)};
}

RoutineScheduler::RoutineScheduler() { sCurrent = this; }

RoutineScheduler::~RoutineScheduler() {
    std::vector<RoutineEntry*> live;
    for (auto& [id, entry] : mById) live.push_back(entry);
    for (RoutineEntry* entry : live) {
        // Marked first: a destructor in the frame may stop another routine,
        // and must not destroy a frame twice.
        if (entry->finished) continue;
        entry->finished = true;
        entry->handle.destroy();
    }
    mById.clear();
    mByHost.clear();
    // Every entry is either live (collected above) or finished and still
    // referenced by the waiting list; free each exactly once.
    std::unordered_set<RoutineEntry*> all(live.begin(), live.end());
    all.insert(mWaiting.begin(), mWaiting.end());
    for (RoutineEntry* entry : all) delete entry;
    if (sCurrent == this) sCurrent = nullptr;
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto* entry = new RoutineEntry;
    entry->id = mNextId++;
    entry->handle = handle;
    entry->host = host;
    handle.promise().entry = entry;
    mById.emplace(entry->id, entry);
    HostRoutines& routines = mByHost[host];
    entry->hostPrev = routines.last;
    if (routines.last != nullptr) routines.last->hostNext = entry;
    routines.last = entry;
    if (routines.first == nullptr) routines.first = entry;
    const RoutineHandle result{entry->id};
    Resume(entry);  // may finish and free the entry: do not touch it after this
    return result;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto found = mById.find(handle.id);
    if (found == mById.end()) return;
    RoutineEntry* entry = found->second;
    if (entry->running) {
        entry->stopRequested = true;  // its own step is on the stack: end it at its next wait
    } else {
        Finish(entry);
    }
}

void RoutineScheduler::StopAll(Component* host) {
    auto found = mByHost.find(host);
    if (found == mByHost.end()) return;
    // Ids, not entries: a frame destroyed here may stop (and so unlink) others.
    std::vector<std::uint64_t> ids;
    for (RoutineEntry* entry = found->second.first; entry != nullptr; entry = entry->hostNext) ids.push_back(entry->id);
    for (std::uint64_t id : ids) Stop(RoutineHandle{id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto found = mById.find(handle.id);
    return found != mById.end() && !found->second->stopRequested;
}

void RoutineScheduler::OnSuspend(RoutineEntry* entry) {
    ++entry->listRefs;
    mWaiting.push_back(entry);
}

bool RoutineScheduler::IsDue(const RoutineEntry& entry) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    if (wait.beganOnFrame >= Time::frameCount()) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::GameSeconds: return Time::time() >= wait.until;
        case RoutineWait::Kind::RealSeconds: return Time::unscaledTime() >= wait.until;
        case RoutineWait::Kind::Condition: return !wait.condition || wait.condition();
        case RoutineWait::Kind::OtherRoutine: return !IsRunning(wait.other);
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    if (mResuming) return;
    mResuming = true;
    // First split off every routine that is due, in the order in which they
    // began waiting; those resumed then queue behind the ones still waiting.
    // The list is taken out before the scan: a WaitUntil condition may start
    // or stop routines, and one that begins waiting meanwhile goes last.
    mScan.clear();
    mScan.swap(mWaiting);
    mDue.clear();
    mStillWaiting.clear();
    for (RoutineEntry* entry : mScan) {
        if (entry->finished) {
            --entry->listRefs;
            FreeIfUnreferenced(entry);
        } else if (IsDue(*entry)) {
            mDue.push_back(entry);
        } else {
            mStillWaiting.push_back(entry);
        }
    }
    mStillWaiting.insert(mStillWaiting.end(), mWaiting.begin(), mWaiting.end());
    mWaiting.swap(mStillWaiting);
    for (RoutineEntry* entry : mDue) {
        if (!entry->finished) Resume(entry);
        --entry->listRefs;
        FreeIfUnreferenced(entry);
    }
    mDue.clear();
    mResuming = false;
}

void RoutineScheduler::Resume(RoutineEntry* entry) {
    entry->running = true;
    entry->handle.resume();
    entry->running = false;
    if (entry->handle.done()) {
        if (auto exception = entry->handle.promise().exception) {
            try {
                std::rethrow_exception(exception);
            } catch (const std::exception& error) {
                Log::Error("a routine ended with an exception: ", error.what());
            } catch (...) {
                Log::Error("a routine ended with an unknown exception");
            }
        }
        Finish(entry);
    } else if (entry->stopRequested) {
        Finish(entry);
    }
}

void RoutineScheduler::Finish(RoutineEntry* entry) {
    if (entry->finished) return;
    entry->finished = true;
    entry->handle.destroy();
    mById.erase(entry->id);
    if (auto host = mByHost.find(entry->host); host != mByHost.end()) {
        HostRoutines& routines = host->second;
        (entry->hostPrev != nullptr ? entry->hostPrev->hostNext : routines.first) = entry->hostNext;
        (entry->hostNext != nullptr ? entry->hostNext->hostPrev : routines.last) = entry->hostPrev;
        entry->hostPrev = entry->hostNext = nullptr;
        if (routines.first == nullptr) mByHost.erase(host);
    }
    FreeIfUnreferenced(entry);
}

void RoutineScheduler::FreeIfUnreferenced(RoutineEntry* entry) {
    if (entry->finished && entry->listRefs == 0 && !entry->running) delete entry;
}

}  // namespace engine
