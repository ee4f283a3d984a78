#pragma once
// A long sound (music, an ambience layer) decoded a little ahead of the
// mixer instead of all at once: the stream feeder's thread decodes into a
// ring buffer of about a second and the audio callback reads from it. One
// thread writes and one reads, so the ring needs no lock: the write and read
// counts are atomics, each written by one side only.
//
// A looping stream starts over at the end of the file without a gap, so a
// loop cut at a bar line sounds seamless; a stream that does not loop is
// finished once its last frame has been read.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class OggStream {
public:
    static constexpr int kRingFrames = 44100;

    // nullptr (reported) when the file cannot be opened as 44.1 kHz Vorbis.
    static std::unique_ptr<OggStream> Open(const std::filesystem::path& path, bool loop);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Feeder side: decodes while the ring has room; the frames added.
    int Fill();
    // Callback side: up to frames stereo frames into out (interleaved); the
    // frames given. Fewer than asked means the decoder is behind or the end.
    int Read(std::int16_t* out, int frames);
    // Nothing more will come: the file ended (without looping) and the ring is empty.
    bool finished() const;
    // Frames waiting in the ring.
    int buffered() const;
    const std::string& name() const { return mName; }

private:
    OggStream() = default;
    struct File;
    std::unique_ptr<File> mFile;
    std::string mName;
    bool mLoop = false;
    int mChannels = 2;
    std::vector<std::int16_t> mRing = std::vector<std::int16_t>(static_cast<std::size_t>(kRingFrames) * 2);
    std::atomic<std::uint64_t> mWritten{0};  // frames, by the feeder
    std::atomic<std::uint64_t> mRead{0};     // frames, by the callback
    std::atomic<bool> mEnded{false};
};

}  // namespace engine
