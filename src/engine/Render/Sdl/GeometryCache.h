#pragma once
// Opaque untextured triangles drawn again and again unchanged (the sky's
// gradient behind the main menu), drawn once by SDL's software renderer into
// a picture of the output's size and from then on copied as a picture. SDL
// fills such triangles a pixel at a time, interpolating their colours (about
// 12 ms a frame for a gradient filling 1280x720 here); a copy of the picture
// costs a fraction of a millisecond. The picture holds exactly SDL's pixels:
// opaque triangles leave the same colours whether drawn over the output or
// over nothing, and the pixels they do not cover stay transparent.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Render/BlitPicture.h"
#include "engine/Render/RenderTypes.h"

namespace engine {

class GeometryCache {
public:
    // The picture of these triangles on an output of that size, once they
    // are asked for a second time; nullptr the first time, and always for
    // triangles that are not all opaque. The picture is drawn whole: its
    // copy is cut by the clip of the moment, so a frame drawn again in
    // parts (FrameRecord) copies the same picture.
    std::shared_ptr<const BlitPicture> Find(const std::vector<Vertex>& vertices, PixelSize output);
    std::size_t pictures() const;

    // Kept at once; the one asked for least recently goes first.
    static constexpr std::size_t kMostEntries = 4;

private:
    struct Entry {
        std::vector<Vertex> vertices;
        PixelSize output;
        std::shared_ptr<const BlitPicture> picture;  // none until asked for again
        long lastAsked = 0;
    };
    static std::shared_ptr<const BlitPicture> Draw(const Entry& entry);

    std::vector<Entry> mEntries;
    long mAsked = 0;
};

}  // namespace engine
