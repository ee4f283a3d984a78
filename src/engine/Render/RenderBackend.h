#pragma once
// How a Renderer's drawing reaches the picture it draws now. The renderer
// works out what to draw (cameras, sorting, clips, nine-slice cells, text
// blocks) and hands each primitive to the backend of its current output:
//
//   SdlRenderBackend     everything through SDL's renderer: a window with an
//                        accelerated renderer, and a render target (screen-
//                        shots, camera pictures off the software path);
//   DirectRenderBackend  a picture the engine reaches itself (the off-screen
//                        picture, a software window's surface): copies of art
//                        held back and landed together on several threads,
//                        SDL's software renderer for what they cannot do.
//
// Coordinates are pixels of the output, origin top-left, y down; colours
// are 0..1; a tint multiplies the texture's colours and alpha.

#include <optional>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"

namespace engine {

class Texture;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Fills the whole output with the colour, alpha included (no clip).
    virtual void Clear(Color color) = 0;
    // Blended unless opaque.
    virtual void FillRect(const ScreenRect& rect, Color color) = 0;
    // src of the texture pixel for pixel with its top-left corner at (x, y):
    // blended, or replacing what lies below; faded by alpha (a faded copy
    // always blends).
    virtual void CopyTexture(const Texture& texture, const PixelRect& src, int x, int y, bool blend, float alpha) = 0;
    // src (texture pixels; whole texture when empty) stretched over dst.
    virtual void DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src, const ScreenRect& dst,
                             Color tint, bool blend) = 0;
    // The whole texture over dst, turned by angle degrees (clockwise) about
    // pivot (from dst's top-left corner), mirrored, added to what lies below
    // when additive.
    virtual void DrawTextureEx(const Texture& texture, const ScreenRect& dst, double angle, Vector2 pivot, bool flipX,
                               bool flipY, Color tint, bool additive) = 0;
    // Triangles, three vertices each.
    virtual void DrawGeometry(const std::vector<Vertex>& vertices, const Texture* texture) = 0;
    // Restricts what follows to clip (nullptr: the whole output; an empty
    // rectangle: nothing).
    virtual void SetClip(const PixelRect* clip) = 0;
    // Multiplies the colour of everything drawn so far by light.
    virtual void Multiply(Color light) = 0;
    // The world's ambient light comes in three steps: BeginLit(light)
    // before the lit pictures, Multiply(light) after them, EndUnlit() after
    // the unlit ones drawn over them. A backend that multiplies its picture
    // does it all in Multiply; one that darkens in its vertices as it draws
    // and gathers the unlit into a light map uses the other two.
    virtual void BeginLit(Color /*light*/) {}
    virtual void EndUnlit() {}
    // Draws what the backend holds back: before the picture is read or
    // drawn into by other means.
    virtual void Flush() = 0;
};

}  // namespace engine
