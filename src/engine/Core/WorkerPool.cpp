#include "engine/Core/WorkerPool.h"

#include <algorithm>
#include <chrono>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {
namespace {

// Waits a little while on the processor for a condition that comes soon
// (the next run of a frame, the last job of this one): waking a sleeping
// thread costs tens of microseconds. It yields the processor as it waits:
// on a busy machine a pause instead left the thread it waits for without a
// core (a busy frame took half again as long). False when the time ran out
// or stay() turned false.
template <typename Condition, typename Stay>
bool SpinFor(std::chrono::microseconds limit, Condition condition, Stay stay) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (int i = 0;; ++i) {
        if (condition()) return true;
        if ((i & 63) == 63 && (!stay() || std::chrono::steady_clock::now() >= until)) return false;
        std::this_thread::yield();
    }
}

}  // namespace

WorkerPool::WorkerPool(int workers) {
    for (int i = 0; i < workers; ++i) mWorkers.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mClosing = true;
        ++mRun;  // the workers waiting awake look up
    }
    mWake.notify_all();
    for (std::thread& worker : mWorkers) worker.join();
}

int WorkerPool::WorkersForThisMachine(int limit) {
    // The cores this process may run on (a container or taskset may give
    // it fewer than the machine has).
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
    return std::clamp(cores - 1, 0, std::max(0, limit));
}

void WorkerPool::Run(int jobs, const std::function<void(int job)>& work) {
    if (jobs <= 0) return;
    if (mWorkers.empty() || jobs == 1) {
        for (int job = 0; job < jobs; ++job) work(job);
        return;
    }
    std::unique_lock<std::mutex> lock(mMutex);
    mWork = &work;
    mJobs = jobs;
    mNextJob = 0;
    mUnfinished.store(jobs);
    ++mRun;
    mWake.notify_all();
    TakeJobs(lock);
    lock.unlock();
    // The others' last jobs end soon after the caller's.
    if (!SpinFor(kSpin, [this] { return mUnfinished.load() == 0; }, [] { return true; })) {
        lock.lock();
        mDone.wait(lock, [this] { return mUnfinished.load() == 0; });
        lock.unlock();
    }
    lock.lock();
    mWork = nullptr;
}

void WorkerPool::WorkerLoop() {
    std::uint64_t seen = 0;
    for (;;) {
        // Runs come in bursts (several a frame): while the pool is kept
        // awake a worker waits a little while for the next one before it
        // sleeps.
        if (mAwake.load()) SpinFor(kSpin, [&] { return mRun.load() != seen; }, [this] { return mAwake.load(); });
        std::unique_lock<std::mutex> lock(mMutex);
        mWake.wait(lock, [&] { return mClosing || mRun != seen; });
        if (mClosing) return;
        seen = mRun.load();
        TakeJobs(lock);
    }
}

void WorkerPool::TakeJobs(std::unique_lock<std::mutex>& lock) {
    while (mWork != nullptr && mNextJob < mJobs) {
        const int job = mNextJob++;
        const std::function<void(int)>& work = *mWork;
        lock.unlock();
        work(job);
        lock.lock();
        if (mUnfinished.fetch_sub(1) == 1) mDone.notify_one();
    }
}

}  // namespace engine
