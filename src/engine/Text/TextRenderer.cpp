/*
 * Draws each distinct text block once into a texture and hands that texture out again while the
 * block stays in use. Place looks the block up under a key made from the text and the style, calls
 * Compose on a miss, and works out where the texture goes in the box. Compose lays the text out,
 * measures the real extent of the glyphs, and paints their coverage into an image. EndFrame
 * advances the frame counter that Place stamps on blocks and drops those not placed for too long,
 * so it belongs after the frame's drawing.
 */
#include "engine/Text/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Art/ArtCache.h"
#include "engine/Art/Image.h"

namespace engine {
namespace {

// 0 = start, 0.5 = centre, 1 = end, for the anchor's columns and rows.
float Column(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// Relies on the anchors being numbered row by row, three to a row: value 5 gives column 1 (5 % 3 =
// 2) and row 0.5 (5 / 3 = 1).
float Row(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

// Whatever changes the composed pixels has to be in the key, or a stale block would be shown.
// Alpha and the anchor's row are left out because they matter only at drawing and placing, so a
// fading label keeps one block. Without wrapping, -1 replaces the width, so resizing the box does
// not compose again. The text comes last, where a '|' inside it cannot be mistaken for a
// separator.
std::string BlockKey(std::string_view text, const TextStyle& style, float wrapWidth) {
    std::ostringstream key;
    key << style.fontSize << '|' << style.color.r << ',' << style.color.g << ',' << style.color.b << '|'
        << Column(style.anchor) << '|' << style.lineSpacing << '|' << (style.wrap ? wrapWidth : -1.0f) << '|'
        << style.richText << style.rightToLeft << static_cast<int>(style.font) << '|'
        << (style.language ? static_cast<int>(*style.language) : -1) << '|' << text;
    return key.str();
}

// Paints coverage in colour over what is there, in straight alpha.
void Paint(Image& image, int left, int top, const GlyphBitmap& glyph, Color color) {
    for (int y = 0; y < glyph.height; ++y) {
        const int py = top + y;
        if (py < 0 || py >= image.height) continue;
        for (int x = 0; x < glyph.width; ++x) {
            const int px = left + x;
            const std::uint8_t coverage = glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x];
            if (px < 0 || px >= image.width || coverage == 0) continue;
            std::uint32_t& pixel = image.pixels[static_cast<std::size_t>(py) * image.width + px];
            const float a = coverage / 255.0f * color.a;
            // What remains visible of the old pixel. Full coverage at alpha 0.5 over an opaque
            // pixel gives a = 0.5, below = 0.5 and alpha = 1; a channel of 1 over 0 then becomes
            // 0.5, stored as 128.
            const float below = static_cast<float>(pixel >> 24) / 255.0f * (1.0f - a);
            const float alpha = a + below;
            auto mix = [&](float channel, int shift) {
                const float under = static_cast<float>((pixel >> shift) & 0xFF) / 255.0f;
                // Straight alpha needs the division by the combined alpha. It is above zero, since
                // empty coverage is skipped above and Compose skips glyphs with no alpha.
                const float value = (channel * a + under * below) / alpha;
                return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f) << shift;
            };
            // The pixel holds alpha in the top byte, then red, green and blue. It is assigned
            // once, after each mix has read the old value; writing channel by channel would
            // disturb the later ones.
            pixel = (static_cast<std::uint32_t>(alpha * 255.0f + 0.5f) << 24) | mix(color.r, 16) | mix(color.g, 8) |
                    mix(color.b, 0);
        }
    }
}

}  // namespace

TextRenderer::Block TextRenderer::Compose(std::string_view text, const TextStyle& style, float wrapWidth) {
    TextStyle opaque = style;
    opaque.color.a = 1.0f;  // the style's alpha is applied when drawing
    const LaidText laid = TextLayout::Layout(text, opaque, wrapWidth);
    Block block;
    block.width = laid.width;
    block.height = laid.height;
    // The glyphs' extent: overhangs and taller fallback fonts may reach
    // outside the laid-out block.
    float minX = 0.0f, minY = 0.0f, maxX = laid.width, maxY = laid.height;
    const float column = Column(style.anchor);
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const LaidLine& line = laid.lines[i];
        // Aligns the line within the block: a 60-wide line in a 100-wide centred block starts at
        // 20.
        const float lineLeft = (laid.width - line.width) * column;
        for (const LaidGlyph& glyph : line.glyphs) {
            const GlyphBitmap& bitmap = mGlyphs.Get(glyph.font, glyph.codePoint);
            const float x = lineLeft + glyph.x + bitmap.offsetX;
            // Centres each bitmap on the line. With a line height of 20, a fallback glyph 26 high
            // starts at -3, and the image grows upwards to hold it.
            const float y = laid.LineTop(i) + (laid.lineHeight - bitmap.height) * 0.5f;
            minX = std::min(minX, x), maxX = std::max(maxX, x + bitmap.width);
            minY = std::min(minY, y), maxY = std::max(maxY, y + bitmap.height);
        }
    }
    Image image;
    // At least one pixel each way, so text without visible glyphs still gives a valid image size.
    image.width = std::max(1, static_cast<int>(std::ceil(maxX - minX)));
    image.height = std::max(1, static_cast<int>(std::ceil(maxY - minY)));
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0u);
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const LaidLine& line = laid.lines[i];
        const float lineLeft = (laid.width - line.width) * column;
        for (const LaidGlyph& glyph : line.glyphs) {
            const GlyphBitmap& bitmap = mGlyphs.Get(glyph.font, glyph.codePoint);
            if (bitmap.width == 0 || glyph.color.a <= 0.0f) continue;
            // Must match the position formula of the measuring pass; subtracting minX and minY
            // moves the extent's corner to pixel 0, 0.
            const float x = lineLeft + glyph.x + bitmap.offsetX - minX;
            const float y = laid.LineTop(i) + (laid.lineHeight - bitmap.height) * 0.5f - minY;
            Paint(image, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), bitmap, glyph.color);
        }
    }
    // The software renderer copies the block itself (a blend or a faded
    // blend, SDL's formulas), without a landing of what was held back.
    block.texture = MakePicture(mRenderer, image);
    // Place adds this origin back, so glyphs reaching past the edge do not shift the text in its
    // box.
    block.originX = minX;
    block.originY = minY;
    return block;
}

const Texture* TextRenderer::Place(std::string_view text, const TextStyle& style, const ScreenRect& box,
                                   ScreenRect& where) {
    // where is left untouched whenever nullptr is returned. Hidden text does not refresh its block
    // either, so a long-hidden label is composed again.
    if (text.empty() || style.color.a <= 0.0f) return nullptr;
    const float wrapWidth = style.wrap ? box.w : 0.0f;
    const std::string key = BlockKey(text, style, wrapWidth);
    auto found = mBlocks.find(key);
    if (found == mBlocks.end()) found = mBlocks.emplace(key, Compose(text, style, wrapWidth)).first;
    Block& block = found->second;
    // Stamped before the validity check, so a block whose texture could not be made also stays
    // cached and is not composed again on each call.
    block.lastUsed = mFrame;
    if (!block.texture.valid()) return nullptr;
    // Aligns the laid-out size, not the texture's: a 100-wide block centred in a 200-wide box
    // starts 50 in, before the origin is added.
    const float left = box.x + (box.w - block.width) * Column(style.anchor) + block.originX;
    const float top = box.y + (box.h - block.height) * Row(style.anchor) + block.originY;
    // Whole pixels: the block is drawn at its own size, never resampled.
    where = {std::round(left), std::round(top), static_cast<float>(block.texture.width()),
             static_cast<float>(block.texture.height())};
    // Points into mBlocks, so it must not be used after EndFrame has dropped the block.
    return &block.texture;
}

void TextRenderer::EndFrame() {
    ++mFrame;
    // A block last placed in frame 10 survives until mFrame exceeds 10 + kKeepFrames.
    std::erase_if(mBlocks, [this](const auto& item) { return mFrame - item.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
