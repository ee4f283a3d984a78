#pragma once
// The thread that keeps every playing OggStream decoded about a second
// ahead, so the audio callback never decodes and a stream starts without
// reading its whole file. Streams are held weakly: one that the mixer has
// let go of is dropped at the next round.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Audio/OggStream.h"

namespace engine {

class StreamFeeder {
public:
    StreamFeeder();
    ~StreamFeeder();
    StreamFeeder(const StreamFeeder&) = delete;
    StreamFeeder& operator=(const StreamFeeder&) = delete;

    // Decodes the stream's first part at once (on the caller's thread, a few
    // milliseconds), then keeps it filled.
    void Add(const std::shared_ptr<OggStream>& stream);

private:
    void Run();

    std::mutex mMutex;
    std::condition_variable mWake;
    std::vector<std::weak_ptr<OggStream>> mStreams;
    bool mQuit = false;
    std::thread mThread;
};

}  // namespace engine
