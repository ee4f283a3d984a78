#include "engine/Core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int workers) {
    for (int i = 0; i < workers; ++i) mWorkers.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mClosing = true;
    }
    mWake.notify_all();
    for (std::thread& worker : mWorkers) worker.join();
}

int WorkerPool::WorkersForThisMachine(int limit) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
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
    mUnfinished = jobs;
    ++mRun;
    mWake.notify_all();
    TakeJobs(lock);
    mDone.wait(lock, [this] { return mUnfinished == 0; });
    mWork = nullptr;
}

void WorkerPool::WorkerLoop() {
    std::unique_lock<std::mutex> lock(mMutex);
    std::uint64_t seen = mRun;
    for (;;) {
        mWake.wait(lock, [&] { return mClosing || mRun != seen; });
        if (mClosing) return;
        seen = mRun;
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
        if (--mUnfinished == 0) mDone.notify_one();
    }
}

}  // namespace engine
