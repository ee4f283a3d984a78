/*
 * Parses SVG files through librsvg, keeps them by art path and rasterizes them with cairo into
 * straight-alpha pixels. Both public drawing calls end in Draw, which takes the parsed document
 * from Load, renders it upright, turns that bitmap if an angle is given, then copies the pixels
 * out and converts their alpha. Load stores failures as well as successes, so a document with a
 * null handle marks an unreadable file until Clear empties the cache. Pointers returned by Load
 * are valid only until then.
 */
#include "engine/Art/SvgLibrary.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"

namespace engine {

// Owns one reference to the parsed handle and drops it on destruction. It must not be copied,
// since two copies would release the same reference twice.
struct SvgLibrary::Document {
    RsvgHandle* handle = nullptr;  // nullptr: the file failed; reported once
    Vector2 size{1.0f, 1.0f};
    ~Document() {
        if (handle != nullptr) g_object_unref(handle);
    }
};

namespace {

// Mirrors a picture in place, left to right and/or top to bottom.
void Mirror(Image& image, bool flipX, bool flipY) {
    // The row index is widened before the multiplication, so the offset of a large picture does
    // not overflow int.
    const auto row = [&image](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width; };
    if (flipX) {
        for (int y = 0; y < image.height; ++y) std::reverse(row(y), row(y) + image.width);
    }
    if (flipY) {
        // Only the upper half is walked, because each swap settles two rows; going the full height
        // would undo the flip. With height 5, rows 0 and 4 and rows 1 and 3 trade places and row 2
        // stays.
        for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y) + image.width, row(image.height - 1 - y));
    }
}

// Tries the pixel size first, then the viewBox when the document gives no usable one (percentage
// widths, for example), and ends at 1x1. Both results must be positive because Draw divides by
// them.
Vector2 DocumentSize(RsvgHandle* handle) {
    gdouble width = 0.0, height = 0.0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0.0 && height > 0.0) {
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength lengthW{}, lengthH{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthW, &hasHeight, &lengthH, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0.0 && viewBox.height > 0.0) {
        return {static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
    }
    return {1.0f, 1.0f};
}

}  // namespace

void Unpremultiply(std::uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i];
        const std::uint32_t a = p >> 24;
        // Fully transparent pixels carry no recoverable colour, and the division below would be by
        // zero.
        if (a == 0) {
            pixels[i] = 0;
            continue;
        }
        if (a == 255) continue;
        // Adding a / 2 rounds to nearest instead of down: with a = 128 and c = 64, (16320 + 64) /
        // 128 = 128. The cap keeps a channel larger than its alpha from spilling into the
        // neighbouring bits.
        auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        pixels[i] = (a << 24) | (channel((p >> 16) & 0xFF) << 16) | (channel((p >> 8) & 0xFF) << 8) | channel(p & 0xFF);
    }
}

// Defined here and not in the header because the map's unique_ptr needs the complete Document type
// to destroy its entries.
SvgLibrary::SvgLibrary() = default;
SvgLibrary::~SvgLibrary() = default;

SvgLibrary& SvgLibrary::Get() {
    static SvgLibrary library;
    return library;
}

void SvgLibrary::Clear() { mDocuments.clear(); }

// Never returns null. A file that fails is stored with a null handle and the default size, so
// later requests neither touch the disk nor log again.
SvgLibrary::Document* SvgLibrary::Load(std::string_view artPath) {
    auto found = mDocuments.find(artPath);
    if (found != mDocuments.end()) return found->second.get();
    auto document = std::make_unique<Document>();
    const std::filesystem::path path = Assets::Path("art") / std::filesystem::path(artPath);
    GError* error = nullptr;
    std::error_code exists;
    // The error_code overload makes a file system fault count as a missing file instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, exists)) {
        Log::Error("art '", path.string(), "' is missing; a placeholder is shown");
    } else if (RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error)) {
        document->handle = handle;
        document->size = DocumentSize(handle);
    } else {
        Log::Error("art '", path.string(), "' cannot be read (", error != nullptr ? error->message : "unknown fault",
                   "); a placeholder is shown");
    }
    if (error != nullptr) g_error_free(error);
    // Taken before the move empties document; the object itself stays where it is on the heap, so
    // the pointer remains good.
    Document* result = document.get();
    mDocuments.emplace(std::string(artPath), std::move(document));
    return result;
}

bool SvgLibrary::IsReadable(std::string_view artPath) { return Load(artPath)->handle != nullptr; }

Vector2 SvgLibrary::NaturalSize(std::string_view artPath) { return Load(artPath)->size; }

std::optional<Image> SvgLibrary::Rasterize(std::string_view artPath, int width, int height, bool flipX, bool flipY) {
    return Draw(artPath, width, height, {width, height}, 0.0f, flipX, flipY);
}

// Uses the absolute cosine and sine, so the bounds hold for an angle in any quadrant. For 100x50
// at 30 degrees the width is 86.6 + 25 = 111.6, rounded up to 112, plus one pixel on each side =
// 114; the height is 50 + 43.3 = 93.3, giving 96.
PixelSize SvgLibrary::TurnedBox(int width, int height, float degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    return {static_cast<int>(std::ceil(width * c + height * s)) + 2, static_cast<int>(std::ceil(width * s + height * c)) + 2};
}

std::optional<Image> SvgLibrary::RasterizeTurned(std::string_view artPath, int width, int height, float degrees,
                                                 bool flipX) {
    return Draw(artPath, width, height, TurnedBox(width, height, degrees), degrees, flipX, false);
}

std::optional<Image> SvgLibrary::Draw(std::string_view artPath, int width, int height, PixelSize box, float degrees,
                                      bool flipX, bool flipY) {
    // librsvg cannot draw an element with group opacity under a mirroring
    // transform (it fails with InvalidSize), so a mirrored picture is drawn
    // unmirrored, turned the other way, and its pixels are mirrored after.
    if (flipX || flipY) {
        // One mirror reverses the sense of a turn, so a picture wanted at 30 degrees is drawn at
        // -30 and comes out right once mirrored. Two mirrors equal a half turn, which leaves the
        // sense alone, so the angle is kept. Passing false for both flips ends the recursion after
        // one level.
        std::optional<Image> image = Draw(artPath, width, height, box, flipX != flipY ? -degrees : degrees, false, false);
        if (image) Mirror(*image, flipX, flipY);
        return image;
    }
    Document* document = Load(artPath);
    // An unreadable file gives no message here, since Load has already reported it.
    if (document->handle == nullptr || width <= 0 || height <= 0 || box.width <= 0 || box.height <= 0) {
        return std::nullopt;
    }
    GError* error = nullptr;
    // The picture fills the asked size: scale the document's own viewport
    // instead of letting librsvg letterbox it into a different aspect.
    cairo_surface_t* upright = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo hands back an error surface, not null, when creation fails, so the status has to be
    // asked; such a surface can still be destroyed normally.
    bool drawn = cairo_surface_status(upright) == CAIRO_STATUS_SUCCESS;
    if (drawn) {
        cairo_t* cr = cairo_create(upright);
        const double naturalW = document->size.x, naturalH = document->size.y;
        // The axes scale separately: a 50x100 document asked for at 200x200 is stretched 4 times
        // across and 2 times down. The viewport below is therefore given in the document's own
        // units.
        cairo_scale(cr, width / naturalW, height / naturalH);
        const RsvgRectangle viewport{0.0, 0.0, naturalW, naturalH};
        drawn = rsvg_handle_render_document(document->handle, cr, &viewport, &error);
        cairo_destroy(cr);
        cairo_surface_flush(upright);
    }
    cairo_surface_t* surface = upright;
    if (drawn && degrees != 0.0f) {
        // librsvg fails on group opacity under a turn as under a mirror, so
        // the upright picture is turned as pixels, by cairo's filtered paint
        // about its centre, which sits at the box's centre.
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
        cairo_t* cr = cairo_create(surface);
        // Cairo applies these to the picture in reverse order of the calls: its centre is moved to
        // the origin, turned there, then placed at the box's centre. Positive angles turn
        // clockwise because y points down.
        cairo_translate(cr, box.width * 0.5, box.height * 0.5);
        cairo_rotate(cr, degrees * std::numbers::pi / 180.0);
        cairo_translate(cr, -width * 0.5, -height * 0.5);
        cairo_set_source_surface(cr, upright, 0.0, 0.0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        // The turned copy now holds the picture, and surface is the only one left to release on
        // the paths below.
        cairo_surface_destroy(upright);
        drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    }
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::Error("cannot make a ", box.width, "x", box.height, " picture for art '", artPath, "'");
        cairo_surface_destroy(surface);
        if (error != nullptr) g_error_free(error);
        return std::nullopt;
    }
    std::optional<Image> image;
    if (!drawn) {
        Log::Error("art '", artPath, "' failed to draw: ", error != nullptr ? error->message : "unknown fault");
    } else {
        image.emplace();
        image->width = box.width;
        image->height = box.height;
        image->pixels.resize(static_cast<std::size_t>(box.width) * box.height);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < box.height; ++y) {
            std::memcpy(&image->pixels[static_cast<std::size_t>(y) * box.width],
                        data + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(box.width) * 4);
        }
        Unpremultiply(image->pixels.data(), image->pixels.size());
    }
    if (error != nullptr) g_error_free(error);
    cairo_surface_destroy(surface);
    return image;
}

std::vector<std::string> SvgLibrary::ListArt() {
    std::vector<std::string> paths;
    const std::filesystem::path root = Assets::Path("art");
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return paths;
    // The error_code forms keep the walk from throwing when a directory cannot be opened; the walk
    // then stops and the paths found so far are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") {
            // Forward slashes on every platform, the form in which art paths are written.
            paths.push_back(std::filesystem::relative(it->path(), root).generic_string());
        }
    }
    // Directory iteration has no defined order, so sorting is what makes the list repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace engine
