/*
 * Decodes a Vorbis file piece by piece through a ring shared by two threads. Fill writes samples
 * and then advances mWritten; Read copies them out and then advances mRead. Both counts run on
 * without wrapping, so their difference is the number of frames waiting, and a count modulo
 * kRingFrames gives the place in the ring. Each release store pairs with an acquire load on the
 * other side, so neither thread touches frames the other still works on.
 */
#include "engine/Audio/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/Audio/Sound.h"
#include "engine/Core/Log.h"

namespace engine {

// Defined here so that the header needs no vorbis include.
struct OggStream::File {
    OggVorbis_File vorbis;
};

std::unique_ptr<OggStream> OggStream::Open(const std::filesystem::path& path, bool loop) {
    auto file = std::make_unique<File>();
    if (ov_fopen(path.c_str(), &file->vorbis) != 0) {
        Log::Error("cannot open the sound '", path.string(), "': not an OGG Vorbis file (or missing)");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file->vorbis, -1);
    if (info == nullptr || info->rate != Sound::kRate || info->channels < 1 || info->channels > 2) {
        Log::Error("the sound '", path.string(), "' is not 44.1 kHz mono or stereo");
        // No stream owns the file yet, so its destructor cannot clear it.
        ov_clear(&file->vorbis);
        return nullptr;
    }
    std::unique_ptr<OggStream> stream(new OggStream());
    stream->mChannels = info->channels;
    stream->mFile = std::move(file);
    stream->mName = path.filename().string();
    stream->mLoop = loop;
    return stream;
}

OggStream::~OggStream() {
    if (mFile) ov_clear(&mFile->vorbis);
}

int OggStream::buffered() const { return static_cast<int>(mWritten.load(std::memory_order_acquire) - mRead.load(std::memory_order_acquire)); }

// mEnded is read first: Fill sets it after publishing the last frames, so whoever sees it set also
// counts those frames in buffered().
bool OggStream::finished() const { return mEnded.load(std::memory_order_acquire) && buffered() == 0; }

int OggStream::Fill() {
    // Relaxed is enough, as only Fill sets the flag.
    if (mEnded.load(std::memory_order_relaxed)) return 0;
    int added = 0;
    char buffer[4096 * 4];
    int section = 0;
    for (;;) {
        const std::uint64_t written = mWritten.load(std::memory_order_relaxed);
        // The acquire makes sure Read is done with the slots before they are written again.
        const int room = kRingFrames - static_cast<int>(written - mRead.load(std::memory_order_acquire));
        // Decode in pieces that always fit: a piece is at most 4096 frames.
        if (room < 4096) break;
        // 4096 frames are 8192 bytes in mono and 16384 in stereo, the whole buffer.
        const int wantBytes = std::min<int>(sizeof buffer, 4096 * 2 * mChannels);
        const long bytes = ov_read(&mFile->vorbis, buffer, wantBytes, 0, 2, 1, &section);
        if (bytes == OV_HOLE) continue;
        if (bytes < 0) {
            Log::Error("the sound '", mName, "' is damaged; it ends here");
            mEnded.store(true, std::memory_order_release);
            break;
        }
        if (bytes == 0) {
            // Rewinding within the same call puts the first frames right behind the last ones in
            // the ring. If the seek fails, the stream ends like one that does not loop.
            if (mLoop && ov_pcm_seek(&mFile->vorbis, 0) == 0) continue;
            mEnded.store(true, std::memory_order_release);
            break;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        const int frames = static_cast<int>(bytes / 2 / mChannels);
        for (int i = 0; i < frames; ++i) {
            // With 44102 frames written, the next goes to ring frame 2, so slot 4 and 5.
            const std::size_t slot = static_cast<std::size_t>((written + static_cast<std::uint64_t>(i)) % kRingFrames) * 2;
            mRing[slot] = samples[i * mChannels];
            mRing[slot + 1] = samples[i * mChannels + mChannels - 1];
        }
        // Published only after the samples are in place; sooner, Read could copy old ones.
        mWritten.store(written + static_cast<std::uint64_t>(frames), std::memory_order_release);
        added += frames;
    }
    return added;
}

int OggStream::Read(std::int16_t* out, int frames) {
    const std::uint64_t read = mRead.load(std::memory_order_relaxed);
    const int available = static_cast<int>(mWritten.load(std::memory_order_acquire) - read);
    // Never waits for the decoder: with 300 frames ready and 512 asked, it gives 300 and leaves
    // the rest of out untouched.
    const int count = std::min(frames, available);
    for (int i = 0; i < count; ++i) {
        const std::size_t slot = static_cast<std::size_t>((read + static_cast<std::uint64_t>(i)) % kRingFrames) * 2;
        out[2 * i] = mRing[slot];
        out[2 * i + 1] = mRing[slot + 1];
    }
    // Hands the slots back to Fill, so it must follow the copying.
    mRead.store(read + static_cast<std::uint64_t>(count), std::memory_order_release);
    return count;
}

}  // namespace engine
