#pragma once
// Copies of art pictures (and fills of one colour) into a picture the
// renderer reaches (see BlitPicture), held back and then drawn together, each worker of a pool
// taking its own bands of rows: every copy still lands in the order it was
// asked for, row by row, so the picture is the one the copies would have
// made one after the other. The renderer lands the copies before anything
// else draws into the same picture (SDL, the ambient light) and at the end
// of each frame. Rows of a copy that later copies replace whole (the clear
// under the sky, the sky under the hills' opaque rows) are not drawn
// (CoveredRows).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Render/BlitPicture.h"
#include "engine/Render/CoveredRows.h"

namespace engine {

class WorkerPool;

class DirectDrawQueue {
public:
    enum class Blend { Alpha, None, Add, Stretch, Tint };

    explicit DirectDrawQueue(WorkerPool& workers) : mWorkers(workers) {}

    // Rows per band; the bands go round the workers in turn, so a figure a
    // few bands tall is shared between them.
    static constexpr int kBandRows = 16;
    // Fewer pixels than this are drawn by the caller alone: waking the
    // workers would cost more than they save.
    static constexpr std::int64_t kShareFrom = 24'000;

    // Holds back the copy of (srcX, srcY, w, h) of the picture to (x, y) of
    // the target, within the target's clip rectangle.
    void Add(std::shared_ptr<const BlitPicture> picture, const BlitPicture::Target& target, int srcX, int srcY, int w,
             int h, int x, int y, Blend blend);
    // Holds back a blended copy with a tint (0xAARRGGBB) multiplied in
    // (BlitPicture::TintInto).
    void AddTinted(std::shared_ptr<const BlitPicture> picture, const BlitPicture::Target& target, int srcX, int srcY,
                   int w, int h, int x, int y, std::uint32_t tint);
    // Holds back stretching the part (srcX, srcY, srcW, srcH) of an opaque
    // picture over (x, y, w, h) of the target (BlitPicture::StretchInto).
    void AddStretch(std::shared_ptr<const BlitPicture> picture, const BlitPicture::Target& target, int srcX, int srcY,
                    int srcW, int srcH, int x, int y, int w, int h);
    // Holds back filling (x, y, w, h) of the target, within its clip, with
    // one colour (0xAARRGGBB).
    void AddFill(const BlitPicture::Target& target, int x, int y, int w, int h, std::uint32_t colour);
    bool empty() const { return mCopies.empty(); }
    // Whether the caller lands every copy alone (a frame that draws only a
    // few places again: waking the workers would cost more than they save).
    void SetAlone(bool alone) { mAlone = alone; }
    bool alone() const { return mAlone; }
    // Draws every copy held back, then forgets them.
    void Land();

private:
    struct Copy {
        std::shared_ptr<const BlitPicture> picture;  // none: a fill
        std::uint32_t colour;  // of a fill, or the tint of a tinted copy
        BlitPicture::Target target;
        int srcX, srcY, w, h, x, y;
        Blend blend;
        int srcW = 0, srcH = 0;  // stretches: the part of the picture stretched over (x, y, w, h)
    };
    // Finds, row by row, the first copy that shows (mCovered); false when
    // no copy hides another.
    bool FindCovered();
    // The rectangle of the target a copy replaces whole, if it does.
    static bool Replaces(const Copy& copy, int& x, int& y, int& w, int& h);
    // The rows of the copies in the bands of one job of jobs.
    void DrawBands(int job, int jobs) const;
    // The rows [top, bottom) of copy number index that show.
    void DrawShown(const Copy& copy, int index, int top, int bottom) const;
    static void Draw(const Copy& copy, const BlitPicture::Target& target);
    static void Fill(const BlitPicture::Target& target, int x, int y, int w, int h, std::uint32_t colour);

    WorkerPool& mWorkers;
    std::vector<Copy> mCopies;
    std::int64_t mPixels = 0;
    bool mAlone = false;
    // The landing's rows and, for each band, the least and the greatest of
    // its rows' first copies shown (all 0 when nothing is hidden).
    CoveredRows mCovered;
    bool mHides = false;
    std::vector<int> mBandFirstLeast, mBandFirstMost;
};

}  // namespace engine
