#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "engine/Core/WorkerPool.h"

namespace {

// Every job of every run is done once, whoever does it, and the run returns
// only after all of them: runs one after the other, more jobs than threads,
// fewer, one, none, and a pool without workers.
TEST(WorkerPoolTest, EveryJobOfARunIsDoneOnceBeforeTheRunReturns) {
    for (int workers : {0, 1, 3}) {
        engine::WorkerPool pool(workers);
        EXPECT_EQ(pool.threads(), workers + 1);
        for (int jobs : {0, 1, 2, 4, 9}) {
            for (int run = 0; run < 200; ++run) {
                std::vector<std::atomic<int>> done(static_cast<std::size_t>(jobs));
                pool.Run(jobs, [&](int job) { done[static_cast<std::size_t>(job)].fetch_add(1); });
                for (int job = 0; job < jobs; ++job) {
                    ASSERT_EQ(done[static_cast<std::size_t>(job)].load(), 1) << workers << " workers, job " << job;
                }
            }
        }
    }
}

TEST(WorkerPoolTest, TheWorkersShareTheWork) {
    engine::WorkerPool pool(2);
    std::set<std::thread::id> seen;
    for (int run = 0; run < 200 && seen.size() < 2; ++run) {
        std::mutex mutex;
        pool.Run(6, [&](int) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            std::lock_guard<std::mutex> lock(mutex);
            seen.insert(std::this_thread::get_id());
        });
    }
    EXPECT_GE(seen.size(), 2u);
}

}  // namespace
