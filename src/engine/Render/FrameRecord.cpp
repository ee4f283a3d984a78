/*
 * Records drawing calls as a flat list of commands, finds which pixels differ between two such
 * lists, and sends a list on to another backend. Begin empties the record, then each drawing call
 * goes through Add, with triangle corners kept in one shared array that commands refer to by
 * index. Changes walks two records in step, tracks the clip in force in each, gathers the
 * rectangles that differing commands touch and has Cover turn them into a few tile-aligned ones.
 * Replay takes one such rectangle at a time, or none for the full frame.
 */
#include "engine/Render/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Render/Texture.h"

namespace engine {
namespace {

// Rounding of a rectangle out to whole pixels, with a pixel to spare each
// way for the rounding of the drawers (SDL's stretch, its triangles).
PixelRect Around(float left, float top, float right, float bottom) {
    // Left 10.2 and right 20.5 give x0 = 9 and x1 = 22, so a width of 13. A box too large only
    // costs drawing; one too small would leave old pixels on the screen.
    const int x0 = static_cast<int>(std::floor(left)) - 1, y0 = static_cast<int>(std::floor(top)) - 1;
    const int x1 = static_cast<int>(std::ceil(right)) + 1, y1 = static_cast<int>(std::ceil(bottom)) + 1;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Empty(const PixelRect& r) { return r.w <= 0 || r.h <= 0; }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}


// The places as whole tiles of the output: each row's runs of touched
// tiles, runs of the same columns in rows that follow each other made one.
// Tiles grow until at most `most` rectangles cover the places.
std::vector<PixelRect> Cover(const std::vector<PixelRect>& places, PixelSize output, std::size_t most) {
    const PixelRect whole{0, 0, output.width, output.height};
    // Larger tiles merge neighbouring places, so a list too long at 32 pixels may fit at 64 or
    // 128. On 1920 x 1080 the first try has 60 columns and 34 rows, the last uses tiles of 1024.
    // An output of 32 pixels or less skips the loop and is returned whole.
    for (int tile = 32; tile < std::max(output.width, output.height); tile *= 2) {
        const int columns = (output.width + tile - 1) / tile, rows = (output.height + tile - 1) / tile;
        std::vector<std::uint8_t> touched(static_cast<std::size_t>(columns) * rows, 0);
        for (const PixelRect& place : places) {
            const PixelRect r = Intersection(place, whole);
            if (Empty(r)) continue;
            for (int ty = r.y / tile; ty <= (r.y + r.h - 1) / tile; ++ty) {
                for (int tx = r.x / tile; tx <= (r.x + r.w - 1) / tile; ++tx) touched[ty * columns + tx] = 1;
            }
        }
        std::vector<PixelRect> rects;
        std::vector<std::size_t> above;  // the runs of the row above, by index into rects
        bool fits = true;
        for (int ty = 0; ty < rows && fits; ++ty) {
            std::vector<std::size_t> here;
            for (int tx = 0; tx < columns; ++tx) {
                if (touched[ty * columns + tx] == 0) continue;
                int end = tx;
                while (end < columns && touched[ty * columns + end] != 0) ++end;
                const PixelRect run = Intersection({tx * tile, ty * tile, (end - tx) * tile, tile}, whole);
                auto same = std::find_if(above.begin(), above.end(), [&](std::size_t i) {
                    // A run joins a rectangle only when it has the same left edge and width and
                    // lies directly below it, so the result stays a rectangle and no two overlap.
                    return rects[i].x == run.x && rects[i].w == run.w && rects[i].y + rects[i].h == run.y;
                });
                if (same != above.end()) {
                    rects[*same].h += run.h;
                    here.push_back(*same);
                } else {
                    here.push_back(rects.size());
                    rects.push_back(run);
                }
                // The tile at end is untouched or past the row, so the loop's own ++tx may step
                // over it.
                tx = end;
            }
            above = std::move(here);
            fits = rects.size() <= most;
        }
        if (fits) return rects;
    }
    return {whole};
}

// Compares the bytes, so a NaN equals itself and an unchanged command does not count as changed
// each frame; 0.0 and -0.0 differ, which costs at most a needless redraw.
bool Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void FrameRecord::Begin(PixelSize output) {
    mOutput = output;
    mCommands.clear();
    mVertices.clear();
}

FrameRecord::Command& FrameRecord::Add(Kind kind, const Texture* texture) {
    // The fields a kind does not set keep their defaults, which lets Same compare them without
    // looking at the kind. The reference holds only until the next Add, which may move the list.
    Command& command = mCommands.emplace_back();
    command.kind = kind;
    command.texture = texture;
    // The serial is copied because Changes reads the older record when its texture pointers may no
    // longer be valid; 0 is kept for no texture.
    command.serial = texture != nullptr ? texture->serial() : 0;
    return command;
}

void FrameRecord::Clear(Color color) { Add(Kind::Clear, nullptr).color = color; }

void FrameRecord::FillRect(const ScreenRect& rect, Color color) {
    Command& command = Add(Kind::Fill, nullptr);
    command.rect = rect;
    command.color = color;
}

void FrameRecord::CopyTexture(const Texture& texture, const PixelRect& src, int x, int y, bool blend, float alpha) {
    Command& command = Add(Kind::Copy, &texture);
    command.pixels = src;
    command.x = x, command.y = y;
    command.blend = blend;
    command.alpha = alpha;
}

void FrameRecord::DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src, const ScreenRect& dst,
                              Color tint, bool blend) {
    Command& command = Add(Kind::Draw, &texture);
    command.hasSource = src.has_value();
    if (src) command.source = *src;
    command.rect = dst;
    command.color = tint;
    command.blend = blend;
}

void FrameRecord::DrawTextureEx(const Texture& texture, const ScreenRect& dst, double angle, Vector2 pivot, bool flipX,
                                bool flipY, Color tint, bool additive) {
    Command& command = Add(Kind::DrawEx, &texture);
    command.rect = dst;
    command.angle = angle;
    command.pivot = pivot;
    command.flipX = flipX, command.flipY = flipY;
    command.color = tint;
    command.additive = additive;
}

void FrameRecord::DrawGeometry(const std::vector<Vertex>& vertices, const Texture* texture) {
    Command& command = Add(Kind::Geometry, texture);
    // Taken before the insert, this is where the new vertices will begin. An index stays good when
    // mVertices grows and moves; a pointer would not.
    command.firstVertex = mVertices.size();
    command.vertexCount = vertices.size();
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
}

void FrameRecord::SetClip(const PixelRect* clip) {
    Command& command = Add(clip != nullptr ? Kind::Clip : Kind::NoClip, nullptr);
    if (clip != nullptr) command.pixels = *clip;
}

void FrameRecord::Multiply(Color light) { Add(Kind::Multiply, nullptr).color = light; }

void FrameRecord::BeginLit(Color light) { Add(Kind::BeginLit, nullptr).color = light; }

void FrameRecord::EndUnlit() { Add(Kind::EndUnlit, nullptr); }

// a belongs to this record and b to other; mixing them up would look up the vertices in the wrong
// array. The clip is not part of the answer, so Changes compares it separately.
bool FrameRecord::Same(const Command& a, const FrameRecord& other, const Command& b) const {
    if (a.kind != b.kind || a.serial != b.serial || a.blend != b.blend || a.flipX != b.flipX || a.flipY != b.flipY ||
        a.additive != b.additive || a.hasSource != b.hasSource || !(a.color == b.color) || !(a.rect == b.rect) ||
        !(a.pixels == b.pixels) || a.x != b.x || a.y != b.y || !Bits(a.alpha, b.alpha) || !Bits(a.angle, b.angle) ||
        !(a.pivot == b.pivot)) {
        return false;
    }
    if (a.hasSource && !(a.source == b.source)) return false;
    if (a.kind != Kind::Geometry) return true;
    // The start index is left out, since an earlier request with more triangles shifts it without
    // changing this drawing. The counts are compared first so that memcmp reads inside both
    // arrays; with 0 it is not called, as data() of an empty vector may be null.
    return a.vertexCount == b.vertexCount &&
           (a.vertexCount == 0 || std::memcmp(mVertices.data() + a.firstVertex, other.mVertices.data() + b.firstVertex,
                                              a.vertexCount * sizeof(Vertex)) == 0);
}

PixelRect FrameRecord::Reach(const Command& command) const {
    const PixelRect whole{0, 0, mOutput.width, mOutput.height};
    const ScreenRect& r = command.rect;
    switch (command.kind) {
        case Kind::Clear:
        case Kind::NoClip:
        case Kind::Multiply:
        case Kind::BeginLit:
        case Kind::EndUnlit: return whole;
        case Kind::Clip: return Intersection(command.pixels, whole);
        case Kind::Fill:
        case Kind::Draw: return Intersection(Around(r.x, r.y, r.x + r.w, r.y + r.h), whole);
        case Kind::Copy:
            return Intersection({command.x, command.y, command.pixels.w, command.pixels.h}, whole);
        case Kind::DrawEx: {
            // The corners turned about the pivot.
            const double turn = command.angle * 3.14159265358979323846 / 180.0;
            const double c = std::cos(turn), s = std::sin(turn);
            const double px = r.x + command.pivot.x, py = r.y + command.pivot.y;
            float left = r.x, top = r.y, right = r.x, bottom = r.y;
            bool first = true;
            for (const auto& [cx, cy] : {std::pair{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}}) {
                const double dx = cx - px, dy = cy - py;
                const auto x = static_cast<float>(px + dx * c - dy * s), y = static_cast<float>(py + dx * s + dy * c);
                left = first ? x : std::min(left, x), right = first ? x : std::max(right, x);
                top = first ? y : std::min(top, y), bottom = first ? y : std::max(bottom, y);
                first = false;
            }
            return Intersection(Around(left - 1.0f, top - 1.0f, right + 1.0f, bottom + 1.0f), whole);
        }
        case Kind::Geometry: {
            PixelRect reach;
            for (std::size_t v = 0; v + 3 <= command.vertexCount; v += 3) {
                reach = Union(reach, TriangleReach(command.firstVertex + v));
            }
            return reach;
        }
    }
    return whole;
}

PixelRect FrameRecord::TriangleReach(std::size_t first) const {
    // Reads three vertices from first, so callers go on only while v + 3 still fits the count. The
    // bounding box also takes in pixels beside slanted edges, which adds area but misses none.
    const Vector2 a = mVertices[first].position, b = mVertices[first + 1].position, c = mVertices[first + 2].position;
    const PixelRect whole{0, 0, mOutput.width, mOutput.height};
    return Intersection(Around(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                               std::max({a.y, b.y, c.y})),
                        whole);
}

std::vector<PixelRect> FrameRecord::Changes(const FrameRecord& before, const FrameRecord& now, std::size_t most) {
    const PixelRect whole{0, 0, now.mOutput.width, now.mOutput.height};
    if (before.mOutput != now.mOutput || before.mCommands.empty()) return {whole};
    // Places are drawn again over what they showed: a clear that keeps some
    // of it cannot be drawn again in part.
    for (const Command& command : now.mCommands) {
        if (command.kind == Kind::Clear && command.color.a < 1.0f) return {whole};
    }
    // Requests are paired by place in the list: all of them when the frames
    // ask for as many, else the same ones at the start and at the end, and
    // what lies between pairs with nothing.
    const std::vector<Command>& a = before.mCommands;
    const std::vector<Command>& b = now.mCommands;
    std::size_t head = std::min(a.size(), b.size()), tail = 0;
    if (a.size() != b.size()) {
        // Before A B C D and now A B X C D give head 2 and tail 2, leaving only X between.
        head = 0;
        while (head < a.size() && head < b.size() && now.Same(b[head], before, a[head])) ++head;
        // Taking head off the sizes keeps a command out of two pairs: A A against A A A has head
        // 2, and tail must stay 0.
        while (tail < a.size() - head && tail < b.size() - head &&
               now.Same(b[b.size() - 1 - tail], before, a[a.size() - 1 - tail])) {
            ++tail;
        }
    }
    // The clip in force in each frame: a request paired with its equal
    // still draws otherwise where the clips differ.
    PixelRect clipA = whole, clipB = whole;
    auto follow = [&](const Command& command, PixelRect& clip) {
        // Cutting to the output makes a clip that covers all of it equal to no clip.
        if (command.kind == Kind::Clip) clip = Intersection(command.pixels, whole);
        if (command.kind == Kind::NoClip) clip = whole;
    };
    std::vector<PixelRect> places;
    // The pixels a request changes in its frame, false when that is every
    // pixel (a clear, the light).
    auto reach = [&](const FrameRecord& record, const Command& command, const PixelRect& clip) {
        switch (command.kind) {
            case Kind::Clear:
            case Kind::Multiply:
            case Kind::BeginLit:
            case Kind::EndUnlit: return false;
            // A change of clip draws nothing itself; it shows in the places of the commands after
            // it, through clipA and clipB.
            case Kind::Clip:
            case Kind::NoClip: return true;
            case Kind::Geometry:
                // Particles come as one request: each triangle is a place.
                for (std::size_t v = 0; v + 3 <= command.vertexCount; v += 3) {
                    places.push_back(Intersection(record.TriangleReach(command.firstVertex + v), clip));
                }
                return true;
            default: places.push_back(Intersection(record.Reach(command), clip)); return true;
        }
    };
    auto pair = [&](std::size_t i, std::size_t j) {
        const bool same = now.Same(b[j], before, a[i]);
        const bool sameClip = clipA == clipB;
        // Even a clear or a change of light passes here when it is the same in both frames. Both
        // clips must still advance, or later commands would be judged under an old one.
        if (same && sameClip) {
            follow(a[i], clipA), follow(b[j], clipB);
            return true;
        }
        // An unequal pair marks where the old command drew, to uncover it, and where the new one
        // draws, each under its own clip. An equal pair under different clips marks its reach
        // within the box around both.
        const PixelRect eitherClip = Union(clipA, clipB);
        const bool ok = reach(before, a[i], same ? eitherClip : clipA) && reach(now, b[j], same ? eitherClip : clipB);
        follow(a[i], clipA), follow(b[j], clipB);
        return ok;
    };
    for (std::size_t i = 0; i < head; ++i) {
        if (!pair(i, i)) return {whole};
    }
    // Commands found only in the older frame: what they covered has to be drawn again without
    // them.
    for (std::size_t i = head; i < a.size() - tail; ++i) {
        if (!reach(before, a[i], clipA)) return {whole};
        follow(a[i], clipA);
    }
    for (std::size_t j = head; j < b.size() - tail; ++j) {
        if (!reach(now, b[j], clipB)) return {whole};
        follow(b[j], clipB);
    }
    // t counts down so that pairs come in drawing order: (2, 3) then (3, 4) for lists of 4 and 5
    // with tail 2. The clips depend on it, going on from what the middle commands left.
    for (std::size_t t = tail; t > 0; --t) {
        if (!pair(a.size() - t, b.size() - t)) return {whole};
    }
    std::erase_if(places, Empty);
    // Cover must not get an empty list, since for an output of 32 pixels or less it answers with
    // the whole.
    if (places.empty()) return {};
    return Cover(places, now.mOutput, most);
}

// Textures are used through their pointers here, so a record must be replayed while they still
// exist. Commands go out in recorded order, as blending depends on it.
void FrameRecord::Replay(RenderBackend& into, const PixelRect* area) const {
    auto clip = [&](const PixelRect* rect) {
        if (area == nullptr) {
            into.SetClip(rect);
            return;
        }
        // A recorded clip can only narrow the area, and no clip means the area itself, so a
        // replayed clip change never opens the backend beyond it.
        const PixelRect both = rect != nullptr ? Intersection(*rect, *area) : *area;
        into.SetClip(&both);
    };
    clip(nullptr);
    for (const Command& c : mCommands) {
        // What cannot reach the area is left out (clips still count).
        const bool drawing = c.kind == Kind::Fill || c.kind == Kind::Copy || c.kind == Kind::Draw || c.kind == Kind::DrawEx;
        if (area != nullptr && drawing && Empty(Intersection(Reach(c), *area))) continue;
        switch (c.kind) {
            case Kind::Clear:
                if (area == nullptr) {
                    into.Clear(c.color);
                } else {
                    // Opaque (Changes): a fill of the area is the same.
                    into.FillRect({static_cast<float>(area->x), static_cast<float>(area->y),
                                   static_cast<float>(area->w), static_cast<float>(area->h)},
                                  c.color);
                }
                break;
            case Kind::Fill: into.FillRect(c.rect, c.color); break;
            case Kind::Copy: into.CopyTexture(*c.texture, c.pixels, c.x, c.y, c.blend, c.alpha); break;
            case Kind::Draw:
                into.DrawTexture(*c.texture, c.hasSource ? std::optional<ScreenRect>(c.source) : std::nullopt, c.rect,
                                 c.color, c.blend);
                break;
            case Kind::DrawEx:
                into.DrawTextureEx(*c.texture, c.rect, c.angle, c.pivot, c.flipX, c.flipY, c.color, c.additive);
                break;
            case Kind::Geometry: {
                const auto first = mVertices.begin() + static_cast<std::ptrdiff_t>(c.firstVertex);
                if (area == nullptr) {
                    // DrawGeometry takes a whole vector, hence the copy; mScratch keeps its memory
                    // between commands. It is shared by every Replay of this record, so two must
                    // not run at once.
                    mScratch.assign(first, first + static_cast<std::ptrdiff_t>(c.vertexCount));
                } else {
                    // The triangles that reach the area, in their order.
                    mScratch.clear();
                    for (std::size_t v = 0; v + 3 <= c.vertexCount; v += 3) {
                        if (Empty(Intersection(TriangleReach(c.firstVertex + v), *area))) continue;
                        const auto corner = first + static_cast<std::ptrdiff_t>(v);
                        mScratch.insert(mScratch.end(), corner, corner + 3);
                    }
                }
                if (!mScratch.empty()) into.DrawGeometry(mScratch, c.texture);
                break;
            }
            case Kind::Clip: clip(&c.pixels); break;
            case Kind::NoClip: clip(nullptr); break;
            case Kind::Multiply: into.Multiply(c.color); break;
            case Kind::BeginLit: into.BeginLit(c.color); break;
            case Kind::EndUnlit: into.EndUnlit(); break;
        }
    }
    // Leaves into without a clip, not with the one it had. Flush is neither recorded nor called
    // here, so a backend that holds drawing back still needs one before its picture is read.
    into.SetClip(nullptr);
}

}  // namespace engine
