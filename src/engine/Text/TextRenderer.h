#pragma once
// Draws text on one renderer. A text block (the text with its style and
// wrap width) is laid out and composed once from the glyph cache into one
// texture, with its colour runs baked in, and drawn as a single picture
// while it is in use: a label costs one blit a frame, not one per glyph.
// The block sits in its box by the style's anchor: each line aligned on its
// own (left, centre, right), the block as a whole (top, middle, bottom).
// The style's alpha is applied when drawing, so fades reuse the block.

#include <map>
#include <string>
#include <string_view>

#include "engine/Render/RenderTypes.h"
#include "engine/Render/Texture.h"
#include "engine/Text/GlyphCache.h"
#include "engine/Text/TextLayout.h"

struct SDL_Renderer;

namespace engine {

class TextRenderer {
public:
    explicit TextRenderer(SDL_Renderer* renderer) : mRenderer(renderer) {}

    // The composed block of the text and where it goes in box (whole
    // pixels, its own size), or nullptr when there is nothing to draw. The
    // caller draws it with the style's alpha.
    const Texture* Place(std::string_view text, const TextStyle& style, const ScreenRect& box, ScreenRect& where);
    // Once per rendered frame: drops blocks no frame has drawn for a while.
    void EndFrame();
    std::size_t blockCount() const { return mBlocks.size(); }
    GlyphCache& glyphs() { return mGlyphs; }

    static constexpr long kKeepFrames = 60;

private:
    struct Block {
        Texture texture;
        float width = 0.0f;   // the laid-out block
        float height = 0.0f;
        float originX = 0.0f;  // the texture's top-left from the block's
        float originY = 0.0f;
        long lastUsed = 0;
    };
    Block Compose(std::string_view text, const TextStyle& style, float wrapWidth);

    SDL_Renderer* mRenderer;
    GlyphCache mGlyphs;
    std::map<std::string, Block> mBlocks;
    long mFrame = 0;
};

}  // namespace engine
