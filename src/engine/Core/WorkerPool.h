#pragma once
// A few threads that share a piece of work with the thread that asks for
// it: Run(jobs, work) calls work(0) .. work(jobs - 1), spread over the
// workers and the caller, and returns when every call has returned. The
// renderer splits its copies into the output picture this way, by rows.
//
// While the pool is kept awake (the renderer keeps it so while it draws a
// frame, whose runs come several at a time), the workers wait for the next
// run on the processor for a short while, then sleep; otherwise they sleep
// at once, so a game between frames leaves them asleep. Work given to Run
// must not call Run.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // workers: threads besides the caller (0: the caller does all the work).
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The threads that take part in a run: the workers and the caller.
    int threads() const { return static_cast<int>(mWorkers.size()) + 1; }
    void Run(int jobs, const std::function<void(int job)>& work);
    // Whether the workers wait awake between runs; waiting ones sleep as
    // soon as it is turned off.
    void KeepAwake(bool awake) { mAwake.store(awake); }

    // Workers worth starting on this machine, at most limit: one core is
    // left to the caller.
    static int WorkersForThisMachine(int limit);

    // How long a thread waits awake for the next run, or for the last jobs
    // of a run, before it sleeps.
    static constexpr std::chrono::microseconds kSpin{500};

private:
    void WorkerLoop();
    // Takes jobs of the current run until none is left.
    void TakeJobs(std::unique_lock<std::mutex>& lock);

    std::mutex mMutex;
    std::condition_variable mWake;  // a run began, or the pool is closing
    std::condition_variable mDone;  // the last job of a run returned
    const std::function<void(int)>* mWork = nullptr;
    int mJobs = 0;
    int mNextJob = 0;
    std::atomic<int> mUnfinished{0};
    // Counts the runs (and the closing); changed under the mutex, read
    // without it by the workers waiting awake.
    std::atomic<std::uint64_t> mRun{0};
    std::atomic<bool> mAwake{false};
    bool mClosing = false;
    std::vector<std::thread> mWorkers;
};

}  // namespace engine
