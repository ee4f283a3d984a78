#pragma once
// A picture the renderer can draw: the backend's own texture with its pixel
// size. Owns the backend's texture and destroys it with itself. Textures
// belong to the renderer that made them; code outside the renderer and the
// art cache only holds references handed out for the current frame.

#include <cstdint>
#include <memory>

#include "engine/Render/BlitPicture.h"

namespace engine {

// The backend's texture, known only to the backend's own code.
struct NativeTexture;

class Texture {
public:
    Texture() = default;
    Texture(NativeTexture* texture, int width, int height);
    // A picture that is a part of a page shared by many (an atlas), its
    // top-left corner at (x, y) of the page; the page is not owned.
    static Texture InPage(NativeTexture* page, int x, int y, int width, int height);
    // A picture of the software renderer (an SDL_Renderer under another
    // name) whose native texture is made from its pixels only when the
    // graphics library is asked to draw it: the engine copies most pictures
    // itself, and a texture each would double the art's memory.
    static Texture WhenDrawn(const void* renderer, std::shared_ptr<const BlitPicture> pixels);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    NativeTexture* native() const {
        if (mTexture == nullptr && mMaker != nullptr) Realize();
        return mTexture;
    }
    // Whether the native texture exists now (WhenDrawn: once drawn by it).
    bool realized() const { return mTexture != nullptr; }
    // Where the picture lies in its native texture (0, 0 unless in a page).
    int pageX() const { return mPageX; }
    int pageY() const { return mPageY; }
    // Tells this picture from every other one made in this run, and from
    // what it showed before it was drawn into again (MarkRedrawn): a frame
    // compared with the last (FrameRecord) knows by it whether a picture
    // drawn at the same place shows the same pixels.
    std::uint64_t serial() const { return mSerial; }
    // A render target drawn into anew.
    void MarkRedrawn();
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool valid() const { return mTexture != nullptr || mMaker != nullptr; }
    // The first row from which every row down to the bottom is wholly
    // opaque (height when none is): drawers of wide tiles copy those rows
    // without blending, which costs a fraction of a blended copy.
    int opaqueFrom() const { return mOpaqueFrom; }
    void SetOpaqueFrom(int row) { mOpaqueFrom = row; }
    // The smallest rectangle holding every pixel that is not wholly
    // transparent, in texture pixels (the whole texture when unknown): a
    // glow is mostly empty around its few lights.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Area content() const { return mContent.w > 0 ? mContent : Area{0, 0, mWidth, mHeight}; }
    void SetContent(Area area) { mContent = area; }
    // The picture's own pixels, for drawing it straight into a picture the
    // renderer reaches (nullptr when it has none: text, render targets).
    const BlitPicture* pixels() const { return mPixels.get(); }
    const std::shared_ptr<const BlitPicture>& sharedPixels() const { return mPixels; }
    void SetPixels(std::shared_ptr<const BlitPicture> pixels) { mPixels = std::move(pixels); }

private:
    void Realize() const;

    mutable NativeTexture* mTexture = nullptr;
    const void* mMaker = nullptr;  // the renderer that makes it when drawn (WhenDrawn)
    std::uint64_t mSerial = 0;
    int mPageX = 0, mPageY = 0;
    bool mOwned = true;
    int mWidth = 0;
    int mHeight = 0;
    int mOpaqueFrom = 0;
    Area mContent;
    std::shared_ptr<const BlitPicture> mPixels;
};

}  // namespace engine
