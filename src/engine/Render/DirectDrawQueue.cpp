#include "engine/Render/DirectDrawQueue.h"

#include <algorithm>

#include "engine/Core/WorkerPool.h"

namespace engine {

void DirectDrawQueue::Add(std::shared_ptr<const BlitPicture> picture, const BlitPicture::Target& target, int srcX,
                          int srcY, int w, int h, int x, int y, Blend blend) {
    if (!picture || w <= 0 || h <= 0) return;
    mPixels += static_cast<std::int64_t>(w) * h;
    mCopies.push_back({std::move(picture), 0, target, srcX, srcY, w, h, x, y, blend});
}

void DirectDrawQueue::AddTinted(std::shared_ptr<const BlitPicture> picture, const BlitPicture::Target& target,
                                int srcX, int srcY, int w, int h, int x, int y, std::uint32_t tint) {
    if (!picture || w <= 0 || h <= 0) return;
    mPixels += static_cast<std::int64_t>(w) * h;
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
    const int jobs = mAlone || mPixels < kShareFrom ? 1 : mWorkers.threads();
    if (jobs == 1) {
        for (const Copy& copy : mCopies) Draw(copy, copy.target);
    } else {
        mWorkers.Run(jobs, [this, jobs](int job) { DrawBands(job, jobs); });
    }
    mCopies.clear();
    mPixels = 0;
}

void DirectDrawQueue::Fill(const BlitPicture::Target& target, int x, int y, int w, int h, std::uint32_t colour) {
    const int left = std::max(x, target.clipX), right = std::min(x + w, target.clipX + target.clipW);
    const int top = std::max(y, target.clipY), bottom = std::min(y + h, target.clipY + target.clipH);
    for (int row = top; row < bottom; ++row) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch);
        std::fill(pixels + left, pixels + std::max(left, right), colour);
    }
}

void DirectDrawQueue::DrawBands(int job, int jobs) const {
    for (const Copy& copy : mCopies) {
        // The rows the copy may touch: its own, within the clip.
        const int top = std::max(copy.y, copy.target.clipY);
        const int bottom = std::min(copy.y + copy.h, copy.target.clipY + copy.target.clipH);
        if (bottom <= top) continue;
        const int firstBand = top / kBandRows, lastBand = (bottom - 1) / kBandRows;
        // The first band of this job at or after firstBand.
        int band = firstBand + ((job - firstBand % jobs) + jobs) % jobs;
        for (; band <= lastBand; band += jobs) {
            BlitPicture::Target rows = copy.target;
            rows.clipY = std::max(top, band * kBandRows);
            rows.clipH = std::min(bottom, (band + 1) * kBandRows) - rows.clipY;
            Draw(copy, rows);
        }
    }
}

void DirectDrawQueue::Draw(const Copy& copy, const BlitPicture::Target& target) {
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
