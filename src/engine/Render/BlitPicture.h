#pragma once
// A picture's own pixels, kept beside its texture and cut into runs, so that
// the renderer can copy it straight into a 32-bit picture it reaches (the
// off-screen picture, a software window's surface) for a fraction of what
// SDL's blitter costs: transparent runs are skipped, opaque runs are plain
// copies, and only the soft edges between them blend. The blend is SDL's own
// formula for a pixel-alpha copy (colour and alpha alike: source times alpha
// plus destination times its complement, each shifted down by eight bits),
// so a picture drawn this way and one drawn by SDL into a render target have
// the same pixels. Additive copies (glows) follow SDL's additive formula:
// the colour times its alpha (divided by 255) added to what lies below.
//
// A picture may be copied by several threads at once (into different rows).

#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

class BlitPicture {
public:
    // Straight-alpha pixels, 0xAARRGGBB, rows top to bottom.
    BlitPicture(std::vector<std::uint32_t> pixels, int width, int height);

    // Whether copies may use the processor's AVX2 where it has it (on from
    // the start; tests turn it off to check the path every processor has).
    static void AllowAvx2(bool allow);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const std::vector<std::uint32_t>& pixels() const { return mPixels; }

    // A 32-bit picture to draw into (0xAARRGGBB pixels) and the rectangle of
    // it that may be drawn on.
    struct Target {
        std::uint8_t* pixels = nullptr;
        int pitch = 0;
        int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    };
    // The part (srcX, srcY, w, h) of the picture, its top-left corner at
    // (x, y) of the target: blended by each pixel's alpha, or copied as it is.
    void BlendInto(const Target& target, int srcX, int srcY, int w, int h, int x, int y) const;
    void CopyInto(const Target& target, int srcX, int srcY, int w, int h, int x, int y) const;
    void AddInto(const Target& target, int srcX, int srcY, int w, int h, int x, int y) const;
    // BlendInto with a tint (0xAARRGGBB) multiplied in, by SDL's formulas
    // for a modulated blend: each channel times the tint's over 255, the
    // colour times its alpha over 255, then destination times the alpha's
    // complement over 255 added, colour and alpha alike.
    void TintInto(const Target& target, int srcX, int srcY, int w, int h, int x, int y, std::uint32_t tint) const;
    // The part (srcX, srcY, srcW, srcH) stretched over (x, y, w, h) of the
    // target, each pixel the nearest one of the part as SDL's stretch picks
    // it (16.16 steps from half a step in), copied as it is: for pictures
    // that are opaque throughout, where a blend would copy anyway.
    void StretchInto(const Target& target, int srcX, int srcY, int srcW, int srcH, int x, int y, int w, int h) const;

    // Clips a copy of (srcX, srcY, w, h) to (x, y) to the picture and the
    // target's clip rectangle, as every copy above does; false when nothing
    // is left.
    bool Clip(const Target& target, int& srcX, int& srcY, int& w, int& h, int& x, int& y) const;

private:
    struct Run {
        std::int32_t start;
        std::int32_t length;
        bool opaque;
    };
    // Clips the copy, then calls span(source, destination, count, opaque)
    // for each run of each row of it, the runs read from pixels (the
    // picture's own, or its premultiplied copy).
    template <typename Span>
    void ForEachRun(const std::vector<std::uint32_t>& pixels, const Target& target, int srcX, int srcY, int w, int h,
                    int x, int y, Span span) const;

    // Cuts the rows into runs, at the first copy that reads them (a picture
    // only ever copied whole or stretched, like a camera's, never is).
    void CutIntoRuns() const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint32_t> mPixels;
    mutable std::vector<Run> mRuns;               // the rows' runs of pixels that are not wholly transparent
    mutable std::vector<std::uint32_t> mRowRuns;  // where each row's runs begin in mRuns (height + 1 entries)
    mutable std::once_flag mRunsOnce;
    // The colours times their alpha, made at the first additive copy.
    mutable std::vector<std::uint32_t> mPremultiplied;
    mutable std::once_flag mPremultipliedOnce;
};

}  // namespace engine
