/*
 * Encodes a sound held in memory to an OGG Vorbis file. Samples go through the encoder in chunks,
 * come out as packets, and are gathered into pages that are written in order, after the three
 * header packets. An empty chunk tells the encoder that the input is over.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <ctime>

namespace audiotool {

// An empty right buffer selects mono; otherwise right must be at least as long as left, whose size
// sets the frame count. Returns false if the file cannot be opened, the encoder rejects the
// settings or closing fails.
bool WriteOgg(const std::string& path, const Made& sound, float quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const int channels = sound.right.empty() ? 1 : 2;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kRate, quality) != 0) {
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "hearthglow tools/audio");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 20260101);  // a fixed serial: the same input makes the same file
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out at once, because Vorbis requires audio data to begin on a
    // fresh page.
    while (ogg_stream_flush(&stream, &page) != 0) {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
    }
    const std::size_t frames = sound.left.size();
    std::size_t done = 0;
    bool ended = false;
    while (!ended) {
        // Becomes 0 once all frames are handed over: 5000 frames give 4096, 904, then 0.
        const int n = static_cast<int>(std::min<std::size_t>(4096, frames - done));
        if (n > 0) {
            // The library lends this memory, one array per channel, and vorbis_analysis_wrote
            // reports how much of it was filled.
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            for (int i = 0; i < n; ++i) {
                buffer[0][i] = sound.left[done + static_cast<std::size_t>(i)];
                if (channels == 2) buffer[1][i] = sound.right[done + static_cast<std::size_t>(i)];
            }
            done += static_cast<std::size_t>(n);
        }
        vorbis_analysis_wrote(&dsp, n);
        // One chunk may complete several blocks or none, so each stage is drained before more
        // input is given.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
                    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
                    if (ogg_page_eos(&page) != 0) ended = true;
                }
            }
        }
        if (n == 0 && !ended) {
            // vorbis_analysis_wrote(0) marks the end; the last pages follow above.
            while (ogg_stream_flush(&stream, &page) != 0) {
                std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
                std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
            }
            ended = true;
        }
    }
    // Cleared in reverse order of setup, since the encoder state refers to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Closing writes out bytes still buffered, so a failure there also counts.
    return std::fclose(file) == 0;
}

}  // namespace audiotool
