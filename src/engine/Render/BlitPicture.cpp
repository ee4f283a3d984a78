#include "engine/Render/BlitPicture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define HEARTHGLOW_AVX2 1
#endif

namespace engine {
namespace {

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(32)));
using PairBytes = std::uint8_t __attribute__((vector_size(8)));
using PairWords = std::uint16_t __attribute__((vector_size(16)));  // two pixels, a channel a word

// SDL's pixel-alpha blend of two pixels: for each channel
// (s * a >> 8) + (d * (255 - a) >> 8), with the alpha channel's own source
// factor 255 instead of a; a wholly opaque source pixel is copied and a
// wholly transparent one leaves the destination as it is, as SDL does.
void BlendTwo(const std::uint32_t* source, std::uint32_t* destination) {
    PairBytes sourceBytes, destinationBytes;
    std::memcpy(&sourceBytes, source, sizeof sourceBytes);
    std::memcpy(&destinationBytes, destination, sizeof destinationBytes);
    const PairWords s = __builtin_convertvector(sourceBytes, PairWords);
    const PairWords d = __builtin_convertvector(destinationBytes, PairWords);
    // Spreads each pixel's alpha over its four words; it is byte 3 of the pixel in little-endian
    // memory.
    const PairWords a = __builtin_shuffle(s, PairWords{3, 3, 3, 3, 7, 7, 7, 7});
    // For a byte, a ^ 255 equals 255 - a, and a product is at most 65025, so it fits a 16-bit
    // word. With s 200, a 128 and d 100 this gives 100 + 49 = 149.
    const PairWords blended = ((s * (a | PairWords{0, 0, 0, 255, 0, 0, 0, 255})) >> 8) + ((d * (a ^ 255)) >> 8);
    // The choice is made per word. The two special cases are needed because the shift by 8 loses a
    // little: 255 * 255 >> 8 is 254, so opaque white would darken and untouched pixels would fade
    // with every draw.
    const PairWords out = a == 255 ? s : a == 0 ? d : blended;
    const PairBytes packed = __builtin_convertvector(out, PairBytes);
    std::memcpy(destination, &packed, sizeof packed);
}

void BlendOne(std::uint32_t source, std::uint32_t& destination) {
    const std::uint32_t a = source >> 24;
    if (a == 0xFF) destination = source;
    if (a == 0 || a == 0xFF) return;
    const std::uint32_t d = destination, keep = 255u - a;
    // Red and blue side by side, then green, then alpha: no channel's
    // product reaches into its neighbour's bits.
    const std::uint32_t redBlue = (((source & 0xFF00FFu) * a >> 8) & 0xFF00FFu) + (((d & 0xFF00FFu) * keep >> 8) & 0xFF00FFu);
    const std::uint32_t green = (((source & 0xFF00u) * a >> 8) & 0xFF00u) + (((d & 0xFF00u) * keep >> 8) & 0xFF00u);
    const std::uint32_t alpha = (a * 255u >> 8) + ((d >> 24) * keep >> 8);
    destination = alpha << 24 | redBlue | green;
}

#if defined(__SSE2__)
// BlendTwo's formula four pixels at a time in SSE2 (every x86-64 processor
// has it): a soft edge's pixels cost a third of the instructions.
void BlendFour(const std::uint32_t* source, std::uint32_t* destination) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i alphaOnly = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destination));
    auto half = [&](__m128i sw, __m128i dw) {
        // Each pixel's alpha in its four words.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sw, 0xFF), 0xFF);
        const __m128i blended = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sw, _mm_or_si128(a, alphaOnly)), 8),
                                              _mm_srli_epi16(_mm_mullo_epi16(dw, _mm_xor_si128(a, full)), 8));
        const __m128i opaque = _mm_cmpeq_epi16(a, full), clear = _mm_cmpeq_epi16(a, zero);
        const __m128i mixed = _mm_andnot_si128(_mm_or_si128(opaque, clear), blended);
        return _mm_or_si128(_mm_or_si128(_mm_and_si128(opaque, sw), _mm_and_si128(clear, dw)), mixed);
    };
    const __m128i low = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destination), _mm_packus_epi16(low, high));
}
#endif

#if defined(HEARTHGLOW_AVX2)
// The same eight pixels at a time, on processors with AVX2 (most made since
// 2013), chosen when the program starts: a quarter of SSE2's instructions
// a pixel. The opaque and clear pixels are picked out by their alpha.
// Four pixels, a channel a word: source times alpha (255 for alpha's own),
// plus destination times alpha's complement, each shifted down.
__attribute__((target("avx2"))) inline __m256i BlendWords(__m256i sw, __m256i dw) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sw, 0xFF), 0xFF);
    const __m256i alphaOnly = _mm256_set1_epi64x(0x00FF000000000000);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sw, _mm256_or_si256(a, alphaOnly)), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(dw, _mm256_xor_si256(a, _mm256_set1_epi16(255))), 8));
}

__attribute__((target("avx2"))) inline __m256i BlendEight(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // Unpacking and packing within each half of the register keep the
    // pixels in their order.
    const __m256i blended = _mm256_packus_epi16(BlendWords(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                                BlendWords(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
    const __m256i alpha = _mm256_and_si256(s, alphaBits);
    const __m256i out = _mm256_blendv_epi8(blended, s, _mm256_cmpeq_epi32(alpha, alphaBits));
    return _mm256_blendv_epi8(out, d, _mm256_cmpeq_epi32(alpha, zero));
}

// A whole span: eight pixels at a time, and the last few (most soft edges
// are short) in one go through a mask, which reads and writes only them.
__attribute__((target("avx2"))) void BlendSpanAvx2(const std::uint32_t* source, std::uint32_t* destination, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* to = reinterpret_cast<__m256i*>(destination + i);
        _mm256_storeu_si256(to, BlendEight(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)),
                                           _mm256_loadu_si256(to)));
    }
    if (i == count) return;
    const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    auto* to = reinterpret_cast<int*>(destination + i);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(source + i), lanes);
    _mm256_maskstore_epi32(to, lanes, BlendEight(s, _mm256_maskload_epi32(to, lanes)));
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif
std::atomic<bool> sAvx2Allowed{true};

void BlendSpan(const std::uint32_t* source, std::uint32_t* destination, int count) {
    int i = 0;
#if defined(HEARTHGLOW_AVX2)
    if (kHasAvx2 && sAvx2Allowed.load(std::memory_order_relaxed)) {
        BlendSpanAvx2(source, destination, count);
        return;
    }
#endif
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) BlendFour(source + i, destination + i);
#endif
    for (; i + 2 <= count; i += 2) BlendTwo(source + i, destination + i);
    if (i < count) BlendOne(source[i], destination[i]);
}

// SDL's additive copy: the colour channels of the source, times its alpha
// over 255 (premultiplied beforehand), added to the destination's and held
// at 255; the destination keeps its alpha.
void AddSpan(const std::uint32_t* premultiplied, std::uint32_t* destination, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Bytes s, d;
        std::memcpy(&s, premultiplied + i, sizeof s);
        std::memcpy(&d, destination + i, sizeof d);
        // Widened to 16 bits, since two bytes can add up to 510.
        const Words sum = __builtin_convertvector(s, Words) + __builtin_convertvector(d, Words);
        // The zero limits clear the alpha words here; the destination's own alpha is put back
        // below.
        const Words limit = {255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0};
        Words held = sum > limit ? limit : sum;
        const Words alpha = __builtin_convertvector(d, Words) &
                            Words{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
        held = (held & Words{255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0}) | alpha;
        const Bytes out = __builtin_convertvector(held, Bytes);
        std::memcpy(destination + i, &out, sizeof out);
    }
    // The up to three pixels left over, by the same rule: 200 + 100 is held at 255.
    for (; i < count; ++i) {
        const std::uint32_t s = premultiplied[i], d = destination[i];
        std::uint32_t out = d & 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            out |= std::min(((s >> shift) & 0xFF) + ((d >> shift) & 0xFF), 255u) << shift;
        }
        destination[i] = out;
    }
}

}  // namespace

void BlitPicture::AllowAvx2(bool allow) { sAvx2Allowed.store(allow); }

BlitPicture::BlitPicture(std::vector<std::uint32_t> pixels, int width, int height)
    : mWidth(width), mHeight(height), mPixels(std::move(pixels)) {}

void BlitPicture::CutIntoRuns() const {
    const int width = mWidth, height = mHeight;
    // Long opaque runs become plain copies and long transparent ones are
    // skipped; whatever lies between (soft edges, short runs) is one mixed
    // run that blends pixel by pixel, which handles all three kinds.
    constexpr int kLongRun = 12;
    mRowRuns.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        mRowRuns.push_back(static_cast<std::uint32_t>(mRuns.size()));
        const std::uint32_t* row = &mPixels[static_cast<std::size_t>(y) * width];
        // A mixed run leaves out the transparent pixels at its ends.
        auto addMixed = [&](int from, int to) {
            while (from < to && (row[from] >> 24) == 0) ++from;
            while (to > from && (row[to - 1] >> 24) == 0) --to;
            if (to > from) mRuns.push_back({from, to - from, false});
        };
        int x = 0, mixedFrom = -1;
        while (x < width) {
            const std::uint32_t alpha = row[x] >> 24;
            int end = x + 1;
            if (alpha == 0 || alpha == 0xFF) {
                while (end < width && (row[end] >> 24) == alpha) ++end;
            }
            const bool longRun = (alpha == 0 || alpha == 0xFF) && end - x >= kLongRun;
            if (!longRun) {
                if (mixedFrom < 0) mixedFrom = x;
            } else {
                if (mixedFrom >= 0) addMixed(mixedFrom, x);
                mixedFrom = -1;
                if (alpha == 0xFF) mRuns.push_back({x, end - x, true});
            }
            x = end;
        }
        if (mixedFrom >= 0) addMixed(mixedFrom, width);
    }
    mRowRuns.push_back(static_cast<std::uint32_t>(mRuns.size()));
}

// Cuts the rectangle in place and returns false when nothing is left. The caller's position and
// size are changed, so the draw loops must use the values as they stand afterwards.
bool BlitPicture::Clip(const Target& target, int& srcX, int& srcY, int& w, int& h, int& x, int& y) const {
    // Within the picture first, then within the target's clip rectangle.
    auto trim = [](int& from, int& length, int& at, int low, int high) {
        // A cut at the low side moves the matching coordinate by the same amount, so source and
        // target pixels stay paired. With srcX -3, w 10 and x 5, the picture's edge leaves srcX 0,
        // w 7, x 8; a clip starting at 10 then leaves srcX 2, w 5, x 10.
        if (from < low) {
            length -= low - from;
            at += low - from;
            from = low;
        }
        length = std::min(length, high - from);
    };
    trim(srcX, w, x, 0, mWidth);
    trim(srcY, h, y, 0, mHeight);
    trim(x, w, srcX, target.clipX, target.clipX + target.clipW);
    trim(y, h, srcY, target.clipY, target.clipY + target.clipH);
    return w > 0 && h > 0;
}

template <typename Span>
void BlitPicture::ForEachRun(const std::vector<std::uint32_t>& pixels, const Target& target, int srcX, int srcY, int w,
                             int h, int x, int y, Span span) const {
    if (!Clip(target, srcX, srcY, w, h, x, y)) return;
    std::call_once(mRunsOnce, [this] { CutIntoRuns(); });
    const int srcRight = srcX + w;
    for (int row = 0; row < h; ++row) {
        const int from = srcY + row;
        const std::uint32_t* source = &pixels[static_cast<std::size_t>(from) * mWidth];
        auto* destination = reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y + row) * target.pitch) +
                            (x - srcX);
        for (std::uint32_t r = mRowRuns[from]; r < mRowRuns[from + 1]; ++r) {
            const Run& run = mRuns[r];
            const int begin = std::max(run.start, srcX), end = std::min(run.start + run.length, srcRight);
            if (end > begin) span(source + begin, destination + begin, end - begin, run.opaque);
        }
    }
}

void BlitPicture::BlendInto(const Target& target, int srcX, int srcY, int w, int h, int x, int y) const {
    ForEachRun(mPixels, target, srcX, srcY, w, h, x, y,
               [](const std::uint32_t* source, std::uint32_t* destination, int count, bool opaque) {
                   if (opaque) {
                       std::memcpy(destination, source, static_cast<std::size_t>(count) * 4);
                   } else {
                       BlendSpan(source, destination, count);
                   }
               });
}

// Ignores alpha and runs: every pixel in the clipped rectangle is replaced, transparent ones
// included.
void BlitPicture::CopyInto(const Target& target, int srcX, int srcY, int w, int h, int x, int y) const {
    if (!Clip(target, srcX, srcY, w, h, x, y)) return;
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* source = &mPixels[static_cast<std::size_t>(srcY + row) * mWidth + srcX];
        std::uint8_t* destination = target.pixels + static_cast<std::ptrdiff_t>(y + row) * target.pitch + x * 4;
        std::memcpy(destination, source, static_cast<std::size_t>(w) * 4);
    }
}

void BlitPicture::TintInto(const Target& target, int srcX, int srcY, int w, int h, int x, int y,
                           std::uint32_t tint) const {
    const std::uint32_t tintA = tint >> 24, tintR = (tint >> 16) & 0xFF, tintG = (tint >> 8) & 0xFF, tintB = tint & 0xFF;
    // The opaque flag goes unused, since a translucent tint makes opaque pixels translucent as
    // well.
    ForEachRun(mPixels, target, srcX, srcY, w, h, x, y,
               [=](const std::uint32_t* source, std::uint32_t* destination, int count, bool) {
                   for (int i = 0; i < count; ++i) {
                       const std::uint32_t s = source[i], d = destination[i];
                       const std::uint32_t a = (s >> 24) * tintA / 255;
                       if (a == 0) continue;
                       std::uint32_t red = ((s >> 16) & 0xFF) * tintR / 255, green = ((s >> 8) & 0xFF) * tintG / 255,
                                     blue = (s & 0xFF) * tintB / 255;
                       // Colours are scaled by the combined alpha first, so the blend below only
                       // adds what is kept of the destination. Red 200 with a 128 becomes 100;
                       // over a red of 100 it adds 127 * 100 / 255 = 49, giving 149. The first
                       // part is at most a and the second at most keep, so no channel spills into
                       // the next.
                       if (a < 255) red = red * a / 255, green = green * a / 255, blue = blue * a / 255;
                       const std::uint32_t keep = 255 - a;
                       destination[i] = (a + keep * (d >> 24) / 255) << 24 | (red + keep * ((d >> 16) & 0xFF) / 255) << 16 |
                                        (green + keep * ((d >> 8) & 0xFF) / 255) << 8 | (blue + keep * (d & 0xFF) / 255);
                   }
               });
}

void BlitPicture::StretchInto(const Target& target, int srcX, int srcY, int srcW, int srcH, int x, int y, int w,
                              int h) const {
    // The part cut to the picture (stretched over the whole rectangle all
    // the same, as SDL does), the target to its clip.
    const int srcRight = std::min(srcX + srcW, mWidth), srcBottom = std::min(srcY + srcH, mHeight);
    srcX = std::max(srcX, 0), srcY = std::max(srcY, 0);
    srcW = srcRight - srcX, srcH = srcBottom - srcY;
    if (srcW <= 0 || srcH <= 0 || w <= 0 || h <= 0) return;
    const int left = std::max(x, target.clipX), right = std::min(x + w, target.clipX + target.clipW);
    const int top = std::max(y, target.clipY), bottom = std::min(y + h, target.clipY + target.clipH);
    if (right <= left || bottom <= top) return;
    const std::uint32_t stepX = (static_cast<std::uint32_t>(srcW) << 16) / static_cast<std::uint32_t>(w);
    const std::uint32_t stepY = (static_cast<std::uint32_t>(srcH) << 16) / static_cast<std::uint32_t>(h);
    const std::uint32_t* lastRow = nullptr;
    std::uint32_t lastFromY = 0;
    for (int row = top; row < bottom; ++row) {
        const std::uint32_t fromY = (stepY / 2 + static_cast<std::uint32_t>(row - y) * stepY) >> 16;
        auto* destination = reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch);
        if (lastRow != nullptr && fromY == lastFromY) {
            // Stretched taller than it is: the row above came from the same
            // row of the picture.
            std::memcpy(destination + left, lastRow + left, static_cast<std::size_t>(right - left) * 4);
            continue;
        }
        const std::uint32_t* source = &mPixels[static_cast<std::size_t>(srcY + static_cast<int>(fromY)) * mWidth + srcX];
        std::uint32_t position = stepX / 2 + static_cast<std::uint32_t>(left - x) * stepX;
        for (int column = left; column < right; ++column, position += stepX) destination[column] = source[position >> 16];
        lastRow = destination;
        lastFromY = fromY;
    }
}

void BlitPicture::AddInto(const Target& target, int srcX, int srcY, int w, int h, int x, int y) const {
    // Draws from several threads wait here until one of them has filled the copy. It is filled
    // only once, so it would not follow a later change to mPixels.
    std::call_once(mPremultipliedOnce, [this] {
        mPremultiplied.resize(mPixels.size());
        for (std::size_t i = 0; i < mPixels.size(); ++i) {
            const std::uint32_t p = mPixels[i], a = p >> 24;
            std::uint32_t out = p & 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) out |= (a == 255 ? (p >> shift) & 0xFF : ((p >> shift) & 0xFF) * a / 255) << shift;
            mPremultiplied[i] = out;
        }
    });
    // The runs made from mPixels fit here too: the pixels they leave out are transparent,
    // premultiply to zero and would add nothing.
    ForEachRun(mPremultiplied, target, srcX, srcY, w, h, x, y,
               [](const std::uint32_t* source, std::uint32_t* destination, int count, bool) {
                   AddSpan(source, destination, count);
               });
}

}  // namespace engine
