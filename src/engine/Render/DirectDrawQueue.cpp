/*
 * Holds back copies and fills, then draws them in the order they were added, leaving out rows that
 * later ones replace. The Add methods only record and count pixels; Land picks the number of jobs,
 * lets FindCovered mark the hidden rows, and draws. DrawBands splits the work by bands of rows and
 * narrows each copy's clip rectangle to the rows it should touch, so Draw needs to know nothing of
 * bands or hiding. The jobs share the copy list and the coverage results, and only read them.
 */
#include "engine/Render/DirectDrawQueue.h"

#include <algorithm>

#include "engine/Core/WorkerPool.h"

namespace engine {

void DirectDrawQueue::Add(std::shared_ptr<const BlitPicture> picture, const BlitPicture::Target& target, int srcX,
                          int srcY, int w, int h, int x, int y, Blend blend) {
    if (!picture || w <= 0 || h <= 0) return;
    // Counts the area before clipping, so a copy largely outside the clip still weighs in fully
    // when Land chooses between one job and several. The cast comes first so that the product is
    // computed in 64 bits.
    mPixels += static_cast<std::int64_t>(w) * h;
    mCopies.push_back({std::move(picture), 0, target, srcX, srcY, w, h, x, y, blend});
}

void DirectDrawQueue::AddTinted(std::shared_ptr<const BlitPicture> picture, const BlitPicture::Target& target,
                                int srcX, int srcY, int w, int h, int x, int y, std::uint32_t tint) {
    if (!picture || w <= 0 || h <= 0) return;
    mPixels += static_cast<std::int64_t>(w) * h;
    // The tint travels in the colour field, which Draw hands on to TintInto.
    mCopies.push_back({std::move(picture), tint, target, srcX, srcY, w, h, x, y, Blend::Tint});
}

void DirectDrawQueue::AddStretch(std::shared_ptr<const BlitPicture> picture, const BlitPicture::Target& target,
                                 int srcX, int srcY, int srcW, int srcH, int x, int y, int w, int h) {
    if (!picture || w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) return;
    mPixels += static_cast<std::int64_t>(w) * h;
    mCopies.push_back({std::move(picture), 0, target, srcX, srcY, w, h, x, y, Blend::Stretch, srcW, srcH});
}

void DirectDrawQueue::AddFill(const BlitPicture::Target& target, int x, int y, int w, int h, std::uint32_t colour) {
    if (w <= 0 || h <= 0) return;
    mPixels += static_cast<std::int64_t>(w) * h;
    mCopies.push_back({nullptr, colour, target, 0, 0, w, h, x, y, Blend::None});
}

void DirectDrawQueue::Land() {
    if (mCopies.empty()) return;
    // The condition covers both tests: a queue set alone, or one below kShareFrom, gets one job.
    // One copy of 200 x 100 is 20,000 pixels and stays with the caller; 200 x 120 is 24,000 and is
    // shared.
    const int jobs = mAlone || mPixels < kShareFrom ? 1 : mWorkers.threads();
    // Must come before any drawing, because DrawBands reads mHides and the band limits from every
    // job.
    mHides = FindCovered();
    if (jobs == 1 && !mHides) {
        for (const Copy& copy : mCopies) Draw(copy, copy.target);
    } else if (jobs == 1) {
        DrawBands(0, 1);
    } else {
        mWorkers.Run(jobs, [this, jobs](int job) { DrawBands(job, jobs); });
    }
    mCopies.clear();
    mPixels = 0;
}

// Puts the clipped rectangle into x, y, w and h. They are changed even when the answer is false,
// so use them only after true.
bool DirectDrawQueue::Replaces(const Copy& copy, int& x, int& y, int& w, int& h) {
    const BlitPicture::Target& target = copy.target;
    int srcX = copy.srcX, srcY = copy.srcY;
    x = copy.x, y = copy.y, w = copy.w, h = copy.h;
    if (!copy.picture || copy.blend == Blend::Stretch) {
        // A fill, or a stretch of an opaque picture (over the whole
        // rectangle, whatever part of the picture is left): the rectangle
        // within the clip.
        if (copy.picture && (std::min(copy.srcX + copy.srcW, copy.picture->width()) <= std::max(copy.srcX, 0) ||
                             std::min(copy.srcY + copy.srcH, copy.picture->height()) <= std::max(copy.srcY, 0))) {
            // No part of the source lies within the picture, so the stretch must not count as
            // covering anything. With a picture 64 wide, srcX 64 and srcW 32, min(96, 64) <= 64
            // holds.
            return false;
        }
        const int left = std::max(x, target.clipX), right = std::min(x + w, target.clipX + target.clipW);
        const int top = std::max(y, target.clipY), bottom = std::min(y + h, target.clipY + target.clipH);
        x = left, y = top, w = right - left, h = bottom - top;
        return w > 0 && h > 0;
    }
    // A copy as it is: the part of the picture within the clip.
    return copy.blend == Blend::None && copy.picture->Clip(target, srcX, srcY, w, h, x, y);
}

bool DirectDrawQueue::FindCovered() {
    // Only within one picture, and only when something replaces pixels.
    const std::uint8_t* pixels = mCopies.front().target.pixels;
    int left = 0, right = 0, bottom = 0;
    bool replacing = false;
    for (const Copy& copy : mCopies) {
        // Rows are compared by number alone, which means something only within one picture, so a
        // second target turns hiding off for the whole landing.
        if (copy.target.pixels != pixels) return false;
        const BlitPicture::Target& t = copy.target;
        if (&copy == &mCopies.front()) left = t.clipX, right = t.clipX + t.clipW;
        left = std::min(left, t.clipX), right = std::max(right, t.clipX + t.clipW);
        bottom = std::max(bottom, t.clipY + t.clipH);
        replacing = replacing || !copy.picture || copy.blend == Blend::None || copy.blend == Blend::Stretch;
    }
    if (!replacing || bottom <= 0) return false;
    // The columns span the clips of all copies together. A row closed over that width is hidden
    // for every copy, however narrow its own clip.
    mCovered.Reset(bottom, left, right);
    // Goes from last to first, as CoveredRows needs. Copy 0 is left out because nothing comes
    // before it, and a first of 0 already means that nothing is hidden.
    for (int index = static_cast<int>(mCopies.size()) - 1; index > 0 && !mCovered.complete(); --index) {
        int x, y, w, h;
        if (Replaces(mCopies[index], x, y, w, h)) mCovered.Cover(index, x, y, w, h);
    }
    // Rounds up so that a partial last band counts: 40 rows make 3 bands, the last with 8 rows.
    const int bands = (bottom + kBandRows - 1) / kBandRows;
    mBandFirstLeast.assign(bands, 0);
    mBandFirstMost.assign(bands, 0);
    bool hides = false;
    for (int band = 0; band < bands; ++band) {
        int least = mCovered.firstShown(band * kBandRows), most = least;
        for (int row = band * kBandRows + 1; row < std::min(bottom, (band + 1) * kBandRows); ++row) {
            least = std::min(least, mCovered.firstShown(row)), most = std::max(most, mCovered.firstShown(row));
        }
        // If a band's rows first show copies 3 and 5, copies below 3 are skipped there, copies 3
        // and 4 are checked row by row, and copies from 5 on are drawn whole.
        mBandFirstLeast[band] = least, mBandFirstMost[band] = most;
        hides = hides || most > 0;
    }
    return hides;
}

void DirectDrawQueue::Fill(const BlitPicture::Target& target, int x, int y, int w, int h, std::uint32_t colour) {
    const int left = std::max(x, target.clipX), right = std::min(x + w, target.clipX + target.clipW);
    const int top = std::max(y, target.clipY), bottom = std::min(y + h, target.clipY + target.clipH);
    for (int row = top; row < bottom; ++row) {
        // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
        auto* pixels = reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch);
        // The max turns a rectangle wholly outside the clip's columns into an empty range instead
        // of a reversed one.
        std::fill(pixels + left, pixels + std::max(left, right), colour);
    }
}

// Each job walks the whole list in order but draws only bands whose number modulo jobs equals its
// own. No two jobs write the same row, and within a row the copies keep their order.
void DirectDrawQueue::DrawBands(int job, int jobs) const {
    for (std::size_t index = 0; index < mCopies.size(); ++index) {
        const Copy& copy = mCopies[index];
        // The rows the copy may touch: its own, within the clip.
        const int top = std::max(copy.y, copy.target.clipY);
        const int bottom = std::min(copy.y + copy.h, copy.target.clipY + copy.target.clipH);
        if (bottom <= top) continue;
        const int firstBand = top / kBandRows, lastBand = (bottom - 1) / kBandRows;
        // The first band of this job at or after firstBand.
        int band = firstBand + ((job - firstBand % jobs) + jobs) % jobs;
        // With 4 jobs, job 1 and firstBand 6, the start is 6 + (1 - 2 + 4) % 4 = 9, and 9 % 4 is 1
        // again.
        for (; band <= lastBand; band += jobs) {
            const int from = std::max(top, band * kBandRows), to = std::min(bottom, (band + 1) * kBandRows);
            const int i = static_cast<int>(index);
            // The band limits are read only when mHides is set; otherwise they may be left over
            // from an earlier landing.
            if (!mHides || i >= mBandFirstMost[band]) {
                BlitPicture::Target rows = copy.target;
                // Only the clip's rows shrink; the copy keeps its own position and source, so the
                // pieces drawn in separate bands join up exactly.
                rows.clipY = from;
                rows.clipH = to - from;
                Draw(copy, rows);
            } else if (i >= mBandFirstLeast[band]) {
                DrawShown(copy, i, from, to);
            }
            // Else later copies replace the whole band: nothing of it shows.
        }
    }
}

// Gathers neighbouring rows where the copy shows into one Draw call, rather than one call per row.
// If rows 2 to 4 of 0 to 7 are hidden, it draws 0 to 1 and then 5 to 7.
void DirectDrawQueue::DrawShown(const Copy& copy, int index, int top, int bottom) const {
    for (int row = top; row < bottom;) {
        if (index < mCovered.firstShown(row)) {
            ++row;
            continue;
        }
        int end = row + 1;
        while (end < bottom && index >= mCovered.firstShown(end)) ++end;
        BlitPicture::Target rows = copy.target;
        rows.clipY = row;
        rows.clipH = end - row;
        Draw(copy, rows);
        row = end;
    }
}

void DirectDrawQueue::Draw(const Copy& copy, const BlitPicture::Target& target) {
    // A fill has no picture, so it must be dealt with before the pointer is followed; its
    // Blend::None would otherwise lead to CopyInto.
    if (!copy.picture) {
        Fill(target, copy.x, copy.y, copy.w, copy.h, copy.colour);
        return;
    }
    const BlitPicture& picture = *copy.picture;
    switch (copy.blend) {
        case Blend::Alpha: picture.BlendInto(target, copy.srcX, copy.srcY, copy.w, copy.h, copy.x, copy.y); break;
        case Blend::None: picture.CopyInto(target, copy.srcX, copy.srcY, copy.w, copy.h, copy.x, copy.y); break;
        case Blend::Add: picture.AddInto(target, copy.srcX, copy.srcY, copy.w, copy.h, copy.x, copy.y); break;
        case Blend::Tint:
            picture.TintInto(target, copy.srcX, copy.srcY, copy.w, copy.h, copy.x, copy.y, copy.colour);
            break;
        case Blend::Stretch:
            picture.StretchInto(target, copy.srcX, copy.srcY, copy.srcW, copy.srcH, copy.x, copy.y, copy.w, copy.h);
            break;
    }
}

}  // namespace engine
