#pragma once
// One frame's drawing kept as the list of what was asked of the backend, so
// that the next frame can be compared with it. A window keeps showing the
// last frame: a frame that asks for the same drawing needs none, and one
// that differs in a few places needs only those places drawn again (and, on
// a picture the engine reaches, shown again). An idle menu where only the
// fire moves then costs the fire's corner of the screen.
//
// The record is itself a backend: the renderer draws into it, then asks
// where this frame differs from the last one recorded (Changes) and replays
// it into the real backend clipped to each of those places. A place outside
// them is drawn by the same requests in the same order, of pictures known
// by their serial to hold the same pixels, so it would come out the same.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Render/RenderBackend.h"
#include "engine/Render/RenderTypes.h"

namespace engine {

class FrameRecord final : public RenderBackend {
public:
    // Forgets what was recorded and begins a frame of that size.
    void Begin(PixelSize output);
    std::size_t size() const { return mCommands.size(); }
    PixelSize output() const { return mOutput; }

    // The places where now draws other pixels than before did, as at most
    // `most` rectangles of whole tiles of the output: none when the frames ask for the
    // same drawing, the whole output when they cannot be compared (other
    // sizes, a clear that is not opaque).
    static std::vector<PixelRect> Changes(const FrameRecord& before, const FrameRecord& now, std::size_t most = 24);
    // Draws what was recorded into the backend, within area (nullptr: all
    // of it). Nothing is held back by the record itself.
    void Replay(RenderBackend& into, const PixelRect* area) const;

    void Clear(Color color) override;
    void FillRect(const ScreenRect& rect, Color color) override;
    void CopyTexture(const Texture& texture, const PixelRect& src, int x, int y, bool blend, float alpha) override;
    void DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src, const ScreenRect& dst, Color tint,
                     bool blend) override;
    void DrawTextureEx(const Texture& texture, const ScreenRect& dst, double angle, Vector2 pivot, bool flipX, bool flipY,
                       Color tint, bool additive) override;
    void DrawGeometry(const std::vector<Vertex>& vertices, const Texture* texture) override;
    void SetClip(const PixelRect* clip) override;
    void Multiply(Color light) override;
    void BeginLit(Color light) override;
    void EndUnlit() override;
    void Flush() override {}

private:
    enum class Kind : std::uint8_t { Clear, Fill, Copy, Draw, DrawEx, Geometry, Clip, NoClip, Multiply, BeginLit, EndUnlit };
    struct Command {
        Kind kind = Kind::Clear;
        bool blend = false, flipX = false, flipY = false, additive = false, hasSource = false;
        const Texture* texture = nullptr;  // valid while the frame is drawn only
        std::uint64_t serial = 0;          // compared instead of the texture
        Color color;                       // clear, fill, tint, light
        ScreenRect rect;                   // fill, destination
        ScreenRect source;                 // of Draw when hasSource
        PixelRect pixels;                  // source of Copy, the clip of Clip
        int x = 0, y = 0;
        float alpha = 1.0f;
        double angle = 0.0;
        Vector2 pivot;
        std::size_t firstVertex = 0, vertexCount = 0;
    };
    bool Same(const Command& a, const FrameRecord& other, const Command& b) const;
    // The pixels the command may change (whole output for clears and the
    // light; a clip's rectangle for a change of clip).
    PixelRect Reach(const Command& command) const;
    // The pixels the triangle of mVertices from first may change.
    PixelRect TriangleReach(std::size_t first) const;
    Command& Add(Kind kind, const Texture* texture);

    PixelSize mOutput;
    std::vector<Command> mCommands;
    std::vector<Vertex> mVertices;
    mutable std::vector<Vertex> mScratch;  // one request's vertices, replayed
};

}  // namespace engine
