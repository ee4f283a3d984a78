#pragma once
// The SVG documents under assets/art, parsed once each (librsvg) and drawn
// with cairo at whatever pixel size is asked. A file that is missing or
// cannot be parsed is reported once, naming it, and answers nothing; callers
// show a placeholder. Cairo draws premultiplied alpha; Rasterize returns
// straight alpha, which is what SDL textures blend with.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Art/Image.h"
#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"

namespace engine {

class SvgLibrary {
public:
    SvgLibrary();
    ~SvgLibrary();
    SvgLibrary(const SvgLibrary&) = delete;
    SvgLibrary& operator=(const SvgLibrary&) = delete;

    static SvgLibrary& Get();

    // Art path relative to assets/art ("props/campfire.svg"), optionally
    // mirrored (a mirrored copy drawn once is cheaper than mirroring every
    // frame in a software renderer).
    std::optional<Image> Rasterize(std::string_view artPath, int width, int height, bool flipX = false,
                                   bool flipY = false);
    // The picture at width x height, mirrored first when flipX, then turned
    // by degrees clockwise on screen about its centre, drawn into the
    // smallest box that holds it (TurnedBox). A figure's limbs are drawn
    // this way once per angle instead of being turned at every frame, which
    // a software renderer pays for dearly.
    std::optional<Image> RasterizeTurned(std::string_view artPath, int width, int height, float degrees,
                                         bool flipX = false);
    // The size of that box: the turned picture's bounds and a pixel of
    // margin for the edge smoothing. Its centre is the picture's centre.
    static PixelSize TurnedBox(int width, int height, float degrees);
    // The document's own size in SVG user units; {1, 1} when unreadable.
    Vector2 NaturalSize(std::string_view artPath);
    bool IsReadable(std::string_view artPath);
    // Every .svg under assets/art, as art paths, sorted.
    static std::vector<std::string> ListArt();
    // Forgets parsed documents (tests, a content reload).
    void Clear();

private:
    struct Document;
    Document* Load(std::string_view artPath);
    // The picture at width x height, turned by degrees about its centre,
    // into a box of that size centred on it.
    std::optional<Image> Draw(std::string_view artPath, int width, int height, PixelSize box, float degrees, bool flipX,
                              bool flipY);

    std::map<std::string, std::unique_ptr<Document>, std::less<>> mDocuments;
};

// Converts cairo's premultiplied ARGB32 words into straight alpha in place.
void Unpremultiply(std::uint32_t* pixels, std::size_t count);

}  // namespace engine
