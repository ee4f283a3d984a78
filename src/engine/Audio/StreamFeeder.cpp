#include "engine/Audio/StreamFeeder.h"

#include <chrono>

namespace engine {

StreamFeeder::StreamFeeder() : mThread([this] { Run(); }) {}

StreamFeeder::~StreamFeeder() {
    {
        std::lock_guard lock(mMutex);
        mQuit = true;
    }
    mWake.notify_all();
    mThread.join();
}

void StreamFeeder::Add(const std::shared_ptr<OggStream>& stream) {
    if (!stream) return;
    std::lock_guard lock(mMutex);
    // Filled under the lock, so the feeder's thread never fills it at the same time.
    stream->Fill();
    mStreams.push_back(stream);
}

void StreamFeeder::Run() {
    std::unique_lock lock(mMutex);
    while (!mQuit) {
        for (std::size_t i = 0; i < mStreams.size();) {
            std::shared_ptr<OggStream> stream = mStreams[i].lock();
            if (!stream || stream->finished()) {
                mStreams[i] = mStreams.back();
                mStreams.pop_back();
                continue;
            }
            stream->Fill();
            ++i;
        }
        // A second of ring drains in a second; a tenth of that between rounds keeps it full.
        mWake.wait_for(lock, std::chrono::milliseconds(20));
    }
}

}  // namespace engine
