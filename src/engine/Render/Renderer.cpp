/*
 * Draws one frame by sending every call through mBackend, a pointer moved between the direct,
 * accelerated and plain SDL backends and, while changes are tracked, a FrameRecord. RenderFrame
 * first draws the cameras that have a target texture, then the main camera's world, then the
 * screen layer. When recording, the calls are only noted down, and RedrawChanges compares them
 * with the previous record and replays the places that differ onto the real backend. Backends may
 * hold drawing back, so a Flush has to come before the target, the backend or the blending stage
 * changes. mOutput and mBackend are valid only for the present target, so SelectBackend follows
 * each successful SetTarget that is drawn through.
 */
#include "engine/Render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Art/ArtCache.h"
#include "engine/Art/SvgLibrary.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Window.h"
#include "engine/Render/Camera.h"
#include "engine/Render/FrameRecord.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/Renderable.h"
#include "engine/Render/ScreenDrawable.h"
#include "engine/Render/Sdl/AcceleratedRenderBackend.h"
#include "engine/Render/Sdl/DirectRenderBackend.h"
#include "engine/Render/Sdl/PanelCache.h"
#include "engine/Render/Sdl/RendererChoice.h"
#include "engine/Render/Sdl/SdlRenderBackend.h"
#include "engine/Render/Sdl/SdlTexture.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Text/TextRenderer.h"
#include "engine/Text/TextSystem.h"

namespace engine {
namespace {

// Threads besides the caller that share the copies into the picture: the
// busiest village drew fastest with five (seven were no faster).
constexpr int kMostDrawingWorkers = 5;

// Alpha is ignored. Multiplying by such a colour would change nothing, so DrawWorld skips the
// ambient step for it.
bool IsWhite(Color color) { return color.r >= 1.0f && color.g >= 1.0f && color.b >= 1.0f; }

// Bounds each side on its own: 16384x1 passes, while 16385x1 and 0x100 are refused.
bool PictureSizeOk(PixelSize size) {
    return size.width > 0 && size.height > 0 && size.width <= 16384 && size.height <= 16384;
}

}  // namespace

// A null pool marks a renderer that stands on its own: it makes its own workers and becomes
// Current(). mSdl is initialised first because the caches after it are built from its SDL
// renderer.
Renderer::Renderer(std::unique_ptr<SdlRenderBackend> sdl, std::shared_ptr<WorkerPool> workers)
    : mSdl(std::move(sdl)),
      mWorkers(workers ? workers : std::make_shared<WorkerPool>(WorkerPool::WorkersForThisMachine(kMostDrawingWorkers))),
      mArt(std::make_unique<ArtCache>(mSdl->sdl())),
      mText(std::make_unique<TextRenderer>(mSdl->sdl())),
      mPanels(std::make_unique<PanelCache>(mSdl->sdl())),
      mRecord(std::make_unique<FrameRecord>()),
      mLast(std::make_unique<FrameRecord>()) {
    // Exactly one of mDirect and mAccelerated is made, and later code tests these pointers to tell
    // the software path from the accelerated one.
    if (mSdl->software()) {
        mDirect = std::make_unique<DirectRenderBackend>(*mSdl, *mWorkers);
    } else {
        mAccelerated = std::make_unique<AcceleratedRenderBackend>(*mSdl);
    }
    // The backends must exist by now, both to be given the counters and to be chosen from.
    CountInto(&mCounting);
    SelectBackend();
    // The pool was copied into mWorkers, not moved, so this still tells a nested renderer from an
    // outer one. The outer renderer made last is the current one.
    if (!workers) sCurrent = this;
}

Renderer::~Renderer() {
    // A renderer made later may have taken the place, and it must stay current.
    if (sCurrent == this) sCurrent = nullptr;
    // Textures go before the SDL renderer that owns them.
    mPictureRenderers.clear();
    mText.reset();
    mPanels.reset();
    mArt.reset();
    // Both of these were built on *mSdl, so they go before it.
    mDirect.reset();
    mAccelerated.reset();
    mSdl.reset();
}

// Returns nullptr after logging when no SDL renderer could be made. The new Renderer gets no pool,
// so it makes one and becomes Current().
std::unique_ptr<Renderer> Renderer::CreateForWindow(Window& window, bool vsync, RendererSetting setting) {
    const RendererChoice::Made made = RendererChoice::ForWindow(window.sdl(), vsync, setting);
    if (made.renderer == nullptr) {
        Log::Error("cannot create a renderer for the window: ", SDL_GetError());
        return nullptr;
    }
    auto backend = std::make_unique<SdlRenderBackend>(made.renderer, window.sdl(), nullptr);
    Log::Info("renderer: ", backend->name(), made.reason.empty() ? "" : " (", made.reason, made.reason.empty() ? "" : ")");
    std::unique_ptr<Renderer> renderer(new Renderer(std::move(backend)));
    renderer->mReason = made.reason;
    // mRedrawAll starts out true, so the first tracked frame is still drawn whole.
    renderer->mTrackChanges = true;
    return renderer;
}

// Without a shared pool the result is an outer renderer that becomes Current(), although it is
// built by the same function as the nested ones.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(PixelSize size) { return CreateNested(size, nullptr); }

// Makes a surface and a software renderer that draws into it, then gives both to one
// SdlRenderBackend. Sides below 1 are raised to 1, so a size of 0x0 gives a 1x1 picture.
std::unique_ptr<Renderer> Renderer::CreateNested(PixelSize size, std::shared_ptr<WorkerPool> workers) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.width), std::max(1, size.height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error("cannot make an off-screen picture: ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error("cannot create the software renderer: ", SDL_GetError());
        // No backend has been given the surface yet, so it has to be freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto backend = std::make_unique<SdlRenderBackend>(renderer, nullptr, surface);
    return std::unique_ptr<Renderer>(new Renderer(std::move(backend), std::move(workers)));
}

// Rereads the output size and picks the backend for the present target: the direct one if it
// exists and the surface can be reached, else the accelerated one, else plain SDL. It must not run
// between BeginRecording and RedrawChanges, because it would replace the record as mBackend.
void Renderer::SelectBackend() {
    mOutput = mSdl->OutputSize();
    SDL_Surface* reachable = mDirect ? mSdl->ReachableSurface() : nullptr;
    RenderBackend* next = reachable != nullptr ? static_cast<RenderBackend*>(mDirect.get())
                          : mAccelerated         ? static_cast<RenderBackend*>(mAccelerated.get())
                                                 : mSdl.get();
    // What the old backend gathered has to land before the direct one is given another surface. If
    // the same backend stays, nothing is flushed here, which is why RenderFrame flushes before it
    // changes the target.
    if (mBackend != nullptr && mBackend != next) mBackend->Flush();
    if (mDirect) mDirect->SetSurface(reachable);
    mBackend = next;
}

void Renderer::SetVSync(bool on) { mSdl->SetVSync(on); }

void Renderer::SetRedrawChangesOnly(bool on) {
    mTrackChanges = on;
    // Frames drawn without tracking leave mLast as it was, so a comparison with it could miss what
    // they drew. One whole frame brings record and picture together again.
    mRedrawAll = true;
}

// Puts the record in the place of the real backend, so all drawing code works unchanged while its
// calls are only noted. mDrawing keeps the real backend until RedrawChanges puts it back.
void Renderer::BeginRecording() {
    mDrawing = mBackend;
    mRecord->Begin(mOutput);
    mBackend = mRecord.get();
}

// Ends the recording: finds the areas that differ from the last frame, replays the record for each
// of them, and leaves the result in mRedrawn for Present and DrawIntoPicture. An empty list means
// the picture already shows this frame and nothing is replayed.
void Renderer::RedrawChanges() {
    mBackend = mDrawing;
    mDrawing = nullptr;
    const PixelRect whole{0, 0, mOutput.width, mOutput.height};
    // The picture kept from the last frame: the window's (its surface,
    // made again when the window changes size) or the off-screen one.
    SDL_Surface* reachable = mSdl->ReachableSurface();
    // The pointer serves only as an identity to compare with mLastPicture. A different one means
    // the old pixels cannot be relied on, so the whole picture is drawn.
    const void* picture = reachable != nullptr ? static_cast<const void*>(reachable)
                          : mSdl->window() != nullptr ? static_cast<const void*>(mSdl->window())
                                                      : static_cast<const void*>(mSdl->surface());
    std::vector<PixelRect> changes{whole};
    if (!mRedrawAll && picture == mLastPicture) {
        changes = FrameRecord::Changes(*mLast, *mRecord);
        // Only a picture the engine reaches keeps what was drawn: an
        // accelerated window's next buffer must be drawn whole.
        if (!changes.empty() && mBackend != static_cast<RenderBackend*>(mDirect.get())) changes = {whole};
        // Most of the picture changed (a shower over the whole view, a
        // crowd in the mirror): one replay shared by the drawing threads
        // costs less than one for each place by this thread alone.
        std::int64_t changed = 0;
        // Summed in 64 bits, since many large areas together could pass the range of int.
        for (const PixelRect& area : changes) changed += static_cast<std::int64_t>(area.w) * area.h;
        // Half of the picture is the limit: at 1280x720, which is 921600 pixels, changes of 460800
        // pixels or more become one whole replay.
        if (changed * 2 >= static_cast<std::int64_t>(whole.w) * whole.h) changes = {whole};
    }
    // Places drawn again are drawn by this thread alone: each lands on its
    // own, and waking the drawing threads for so little would cost more
    // than they save.
    const bool alone = mDirect && !(changes.size() == 1 && changes.front() == whole);
    if (alone) mDirect->SetAlone(true);
    // A null area replays the record without limiting it to a place.
    for (const PixelRect& area : changes) mRecord->Replay(*mBackend, area == whole ? nullptr : &area);
    if (alone) {
        // Gathered copies must land while the direct backend is still set to work alone.
        mBackend->Flush();
        mDirect->SetAlone(false);
    }
    // Worked out before changes is moved away on the next line.
    mRedrawnWhole = changes.size() == 1 && changes.front() == whole;
    mRedrawn = std::move(changes);
    mRedrawAll = false;
    mLastPicture = picture;
    // This frame's record becomes the one to compare with, and the older one is used again by the
    // next BeginRecording.
    std::swap(mRecord, mLast);
}

// Points this renderer's backends at one set of counters. DrawIntoPicture uses it to make a nested
// renderer count into the outer frame.
void Renderer::CountInto(RenderStats* stats) {
    mSdl->CountInto(stats);
    if (mDirect) mDirect->CountInto(stats);
    if (mAccelerated) mAccelerated->CountInto(stats);
}

std::string Renderer::backendName() const { return mSdl->name(); }

// The order matters: camera pictures come first so that the main view can show them as they are in
// this frame, and recording starts only after them, because they do not belong to the output's
// record.
void Renderer::RenderFrame(const SceneManager& scenes) {
    // Null for the renderer's own output, and a texture when RenderToImage calls. The tracking,
    // the art budget and mRedrawn are left alone in the second case.
    SDL_Texture* output = mSdl->target();
    std::vector<Camera*> targets;
    Camera* main = nullptr;
    for (Camera* camera : scenes.FindObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->targetTexture) {
            targets.push_back(camera);
        } else if (main == nullptr) {
            // The first enabled camera without a target texture wins, whatever its depth. Further
            // ones are not drawn.
            main = camera;
        }
    }
    // Lower depth is drawn first, so a camera with a higher depth can show the picture of an
    // earlier one. Equal depths keep the order in which they were found.
    std::stable_sort(targets.begin(), targets.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Leftover drawing lands before the counters are set to zero, so it does not count towards
    // this frame.
    mBackend->Flush();
    ++mFrames;
    mCounting = {};
    ClearFrameStates();
    // The drawing threads wait awake between the frame's landings only.
    mWorkers->KeepAwake(true);
    for (Camera* camera : targets) {
        if (mDirect) {
            DrawIntoPicture(scenes, *camera);
            continue;
        }
        const Texture* picture = mSdl->TargetFor(*camera->targetTexture);
        mBackend->Flush();  // what was gathered for the last picture lands there
        // A camera whose texture cannot be made or drawn into is skipped, and the rest of the
        // frame goes on.
        if (picture == nullptr || !mSdl->SetTarget(SdlTextureOf(*picture))) continue;
        SelectBackend();
        DrawWorld(scenes, *camera, /*withAmbient=*/false);
        mBackend->Flush();
        camera->targetTexture->MarkRedrawn();
    }
    // The last camera's drawing must land in its own texture before the target goes back to the
    // output.
    mBackend->Flush();
    mSdl->SetTarget(output);
    SelectBackend();
    // The output itself, not a picture drawn for a screenshot.
    const bool recording = mTrackChanges && output == nullptr;
    if (output == nullptr) {
        // The art a frame needs grows with the screen's area.
        const double screens = std::max(1.0, static_cast<double>(mOutput.width) * mOutput.height / (1280.0 * 720.0));
        // The factor never falls below 1: a 1920x1080 output gets 2.25 times the default budget, a
        // 640x360 one exactly the default.
        mArt->SetBudget(static_cast<std::size_t>(static_cast<double>(ArtCache::kDefaultBudget) * screens));
    }
    if (recording) BeginRecording();
    if (main != nullptr) {
        DrawWorld(scenes, *main, /*withAmbient=*/true);
    } else {
        mBackend->Clear({0.0f, 0.0f, 0.0f, 1.0f});
    }
    DrawScreenLayer(scenes);
    if (recording) {
        RedrawChanges();
    } else if (output == nullptr) {
        // Without a record nothing is known about changes, so the whole output is reported and
        // Present shows all of it.
        mRedrawn = {{0, 0, mOutput.width, mOutput.height}};
        mRedrawnWhole = true;
    }
    mBackend->Flush();
    mArt->EndFrame();
    mPanels->EndFrame();
    ForgetUnusedPictureRenderers();
    mText->EndFrame();
    ClearFrameStates();
    mWorkers->KeepAwake(false);
    // Taken after the last Flush, so work that was held back until then is included.
    mLastStats = mCounting;
}

// The state objects stay in the map and are only emptied, so frameState() returns the same object
// in later frames.
void Renderer::ClearFrameStates() {
    for (auto& [kind, state] : mFrameStates) state->Clear();
}

// Draws the camera's view with a nested renderer kept for each RenderTexture, using the same
// recording as the main output. The picture is handed over only if something was redrawn, so a
// still view costs no new texture.
void Renderer::DrawIntoPicture(const SceneManager& scenes, const Camera& camera) {
    RenderTexture& picture = *camera.targetTexture;
    const PixelSize size = picture.size();
    if (!PictureSizeOk(size)) return;
    PictureRenderer& inner = mPictureRenderers[&picture];
    inner.lastUsed = mFrames;
    if (!inner.renderer || inner.renderer->outputSize() != size) {
        // Made again when the picture's size changes. Passing mWorkers shares the threads and also
        // keeps the nested renderer from becoming Current().
        inner.renderer = CreateNested(size, mWorkers);
        if (inner.renderer) {
            inner.renderer->mTrackChanges = true;
        }
    }
    if (!inner.renderer) return;
    Renderer& drawer = *inner.renderer;
    drawer.CountInto(&mCounting);  // the picture is part of this frame
    // The mirror's pictures are small: a fraction of the main budget.
    drawer.mArt->SetBudget(mArt->budget() / 4);
    // A picture shown by another texture than the one last handed over
    // (none yet, made again) is drawn whole.
    const Texture* shown = picture.KeptFor(mSdl->sdl());
    // Without this, an unchanged view would return early below and leave a texture that does not
    // show this renderer's surface.
    if (shown == nullptr || shown->serial() != inner.handedOver) drawer.RedrawAll();
    drawer.BeginRecording();
    drawer.DrawWorld(scenes, camera, /*withAmbient=*/false);
    drawer.RedrawChanges();
    drawer.mBackend->Flush();
    // SDL queues its own commands too, and they must reach the surface before Show reads it.
    SDL_RenderFlush(drawer.mSdl->sdl());
    drawer.mArt->EndFrame();
    drawer.ClearFrameStates();
    // Unchanged: the texture made last time still shows it.
    if (drawer.mRedrawn.empty()) return;
    mSdl->Show(picture, *drawer.mSdl->surface());
    const Texture* made = picture.KeptFor(mSdl->sdl());
    // Remembers which texture holds this surface, so the next frame can tell whether it is still
    // the one shown.
    inner.handedOver = made != nullptr ? made->serial() : 0;
}

// lastUsed is set each time DrawIntoPicture runs, so the age is counted in frames since the camera
// last drew. The map's keys are not dereferenced here, so an entry may outlast its RenderTexture.
void Renderer::ForgetUnusedPictureRenderers() {
    std::erase_if(mPictureRenderers,
                  [this](const auto& item) { return mFrames - item.second.lastUsed > ArtCache::kKeepFrames / 15; });
}

// Draws through whatever mBackend is now, so while recording even the clear and the ambient steps
// go into the record. mOutput must already match the target, since the camera's mapping is worked
// out from it.
void Renderer::DrawWorld(const SceneManager& scenes, const Camera& camera, bool withAmbient) {
    mDrawingCamera = &camera;
    mClips.clear();
    mBackend->SetClip(nullptr);
    const Color ambient = RenderSettings::ambientLight();
    const bool lit = withAmbient && !IsWhite(ambient);
    if (lit) mBackend->BeginLit(ambient);
    // Cleared after BeginLit and before Multiply, so the background darkens with the ambient light
    // as well.
    mBackend->Clear(camera.backgroundColor);
    const CameraMapping mapping = camera.MappingFor(mOutput);

    struct Entry {
        int layer;
        int order;
        Renderable* renderable;
    };
    std::vector<Entry> entries;
    for (Renderable* renderable : scenes.FindObjectsOfType<Renderable>()) {
        if (!renderable->isActiveAndEnabled()) continue;
        entries.push_back({SortingLayers::IndexOf(renderable->sortingLayerName), renderable->sortingOrder, renderable});
    }
    // Stable: equal layer and order keep creation order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Entry& entry : entries) {
        // The first pass draws lit renderables only. The two passes also run when the ambient
        // light is white, so an unlit renderable lands above every lit one, whatever their sorting
        // layers.
        if (!entry.renderable->unlit) entry.renderable->Draw(*this, mapping);
    }
    if (lit) {
        // All lit drawing has to be in the picture before it is multiplied, or pieces still held
        // back would stay at full brightness.
        mBackend->Flush();
        mBackend->Multiply(ambient);
    }
    for (const Entry& entry : entries) {
        if (entry.renderable->unlit) entry.renderable->Draw(*this, mapping);
    }
    if (lit) mBackend->EndUnlit();
    mDrawingCamera = nullptr;
}

// Finds drawables by casting each active component, so any component type can take part by also
// deriving from ScreenDrawable. Equal screenOrder values keep the order in which they were found.
void Renderer::DrawScreenLayer(const SceneManager& scenes) {
    std::vector<ScreenDrawable*> drawables;
    for (Component* component : scenes.FindObjectsOfType<Component>()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* drawable = dynamic_cast<ScreenDrawable*>(component)) drawables.push_back(drawable);
    }
    std::stable_sort(drawables.begin(), drawables.end(),
                     [](ScreenDrawable* a, ScreenDrawable* b) { return a->screenOrder() < b->screenOrder(); });
    for (ScreenDrawable* drawable : drawables) {
        drawable->DrawScreen(*this);
        // Clips left pushed would cut off the drawables that follow, so they are dropped with a
        // warning.
        if (!mClips.empty()) {
            Log::Warning("a screen drawable left ", mClips.size(), " clip rectangles pushed");
            mClips.clear();
            ApplyClip();
        }
    }
}

// Shows the whole output when tracking is off or everything was redrawn, only the listed areas
// when some were, and nothing when the list is empty.
void Renderer::Present() {
    mBackend->Flush();
    if (!mTrackChanges || mRedrawnWhole) {
        mSdl->Present();
    } else if (!mRedrawn.empty()) {
        mSdl->Present(mRedrawn);
    }
    // Nothing changed: the window shows this frame already.
}

// Runs a normal RenderFrame with a temporary texture as the target and reads its pixels back. Both
// failure and success pass through the restoring lines at the end.
std::optional<Image> Renderer::RenderToImage(const SceneManager& scenes, PixelSize size) {
    if (!PictureSizeOk(size)) {
        Log::Error("cannot draw a picture of ", size.width, "x", size.height);
        return std::nullopt;
    }
    SDL_Renderer* sdl = mSdl->sdl();
    SDL_Texture* target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (target == nullptr) {
        Log::Error("cannot make a ", size.width, "x", size.height, " picture to draw into: ", SDL_GetError());
        return std::nullopt;
    }
    SDL_Texture* previous = mSdl->target();
    std::optional<Image> picture;
    if (!mSdl->SetTarget(target)) {
        Log::Error("cannot draw into a picture: ", SDL_GetError());
    } else {
        SelectBackend();
        RenderFrame(scenes);
        picture = Image{size.width, size.height, {}};
        picture->pixels.resize(static_cast<std::size_t>(size.width) * size.height);
        // The row length is four bytes a pixel, matching the 32-bit ARGB values in the image.
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels.data(), size.width * 4) != 0) {
            Log::Error("cannot read the picture back: ", SDL_GetError());
            picture.reset();
        } else {
            // The screen is opaque, whatever SDL's blending left in the alpha
            // channel of the picture drawn into (soft edges, translucent glows).
            for (std::uint32_t& pixel : picture->pixels) pixel |= 0xFF000000u;
        }
    }
    // The old target goes back before the temporary texture is destroyed, and SelectBackend then
    // brings mOutput and mBackend back in line with it.
    mSdl->SetTarget(previous);
    SDL_DestroyTexture(target);
    SelectBackend();
    return picture;
}

bool Renderer::SaveScreenshot(const SceneManager& scenes, const std::filesystem::path& path, PixelSize size) {
    std::optional<Image> picture = RenderToImage(scenes, size);
    if (!picture) return false;
    // This surface uses the image's pixels without copying them, so picture has to live until the
    // surface is freed. Freeing the surface leaves those pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels.data(), picture->width, picture->height, 32,
                                                              picture->width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("cannot write the screenshot '", path.string(), "': ", IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

std::optional<Image> Renderer::ReadOffscreen() {
    if (mSdl->surface() == nullptr) return std::nullopt;
    // Two queues are emptied in order: first the engine's backend, which may pass work on to SDL,
    // then SDL's own.
    mBackend->Flush();
    SDL_RenderFlush(mSdl->sdl());
    return ImageOf(*mSdl->surface());
}

void Renderer::FillRect(const ScreenRect& rect, Color color) { mBackend->FillRect(rect, color); }

void Renderer::CopyTexture(const Texture& texture, const PixelRect& src, int x, int y, bool blend, float alpha) {
    if (!texture.valid() || src.w <= 0 || src.h <= 0) return;
    mBackend->CopyTexture(texture, src, x, y, blend, alpha);
}

void Renderer::DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src, const ScreenRect& dst,
                           Color tint, bool blend) {
    if (!texture.valid()) return;
    mBackend->DrawTexture(texture, src, dst, tint, blend);
}

// Cuts source and target into a 3x3 grid with four edges on each axis. The software path first
// asks for a composed panel, and otherwise the cells are drawn one by one.
void Renderer::DrawNineSlice(const Texture& texture, const NineSliceBorders& borders, const ScreenRect& dst, Color tint,
                             float borderScale) {
    if (!texture.valid()) return;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // Source columns and rows of the nine cells.
    const float sx[4] = {0.0f, borders.left, tw - borders.right, tw};
    const float sy[4] = {0.0f, borders.top, th - borders.bottom, th};
    // Corners shrink together when the box is smaller than the two borders.
    const float fitX = std::min(1.0f, dst.w / std::max(1.0f, (borders.left + borders.right) * borderScale));
    // With borders of 16 and 16 at scale 1, a box 24 high gives 24 / 32 = 0.75, so each border
    // becomes 12 and the middle row vanishes. The lower bound of 1 prevents a division by zero
    // when there are no borders.
    const float fitY = std::min(1.0f, dst.h / std::max(1.0f, (borders.top + borders.bottom) * borderScale));
    const float left = borders.left * borderScale * fitX, right = borders.right * borderScale * fitX;
    const float top = borders.top * borderScale * fitY, bottom = borders.bottom * borderScale * fitY;
    // Cell edges on whole pixels: cells that each round on their own leave
    // hairline gaps between them.
    const float dx[4] = {std::round(dst.x), std::round(dst.x + left), std::round(dst.x + dst.w - right),
                         std::round(dst.x + dst.w)};
    const float dy[4] = {std::round(dst.y), std::round(dst.y + top), std::round(dst.y + dst.h - bottom),
                         std::round(dst.y + dst.h)};
    PanelCache::Cells cells;
    // Taken from the rounded edges, so it can differ by a pixel from dst.w: x 10.4 and width 24.2
    // give edges 10 and 35, a width of 25.
    cells.width = static_cast<int>(dx[3] - dx[0]);
    cells.height = static_cast<int>(dy[3] - dy[0]);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const ScreenRect source{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const int cell = row * 3 + column;
            cells.source[cell] = ToPixelRect(source);
            // Measured from the panel's own corner, so the cells do not depend on where the box
            // stands on the screen.
            cells.target[cell] = {static_cast<int>(dx[column] - dx[0]), static_cast<int>(dy[row] - dy[0]),
                                  static_cast<int>(dx[column + 1] - dx[column]), static_cast<int>(dy[row + 1] - dy[row])};
        }
    }
    // An accelerated renderer draws the nine cells as triangles of one batch.
    if (const Texture* panel = mAccelerated ? nullptr : mPanels->Find(texture, cells, tint)) {
        // The tint was already given to Find, so it is not passed a second time.
        DrawTexture(*panel, std::nullopt, {dx[0], dy[0], static_cast<float>(cells.width), static_cast<float>(cells.height)});
        return;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const ScreenRect source{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const ScreenRect target{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            // Zero borders or a box too small for its middle leave empty cells, and these are
            // skipped.
            if (source.w <= 0.0f || source.h <= 0.0f || target.w <= 0.0f || target.h <= 0.0f) continue;
            DrawTexture(texture, source, target, tint);
        }
    }
}

std::size_t Renderer::composedPanels() const { return mPanels->composed(); }

std::size_t Renderer::geometryPictures() const { return mDirect ? mDirect->geometryPictures() : 0; }

// Each entry is stored already intersected with the one below, so the top alone is the whole clip.
// With 0,0 100x100 pushed, adding 50,50 100x100 stores 50,50 50x50.
void Renderer::PushClip(const ScreenRect& rect) {
    PixelRect clip = ToPixelRect(rect);
    if (!mClips.empty()) {
        SDL_Rect both{}, last = ToSdl(mClips.back()), next = ToSdl(clip);
        // Rectangles that do not meet store an empty clip. It is still pushed, so the matching
        // PopClip removes this entry and not its parent.
        if (SDL_IntersectRect(&last, &next, &both) == SDL_FALSE) both = {clip.x, clip.y, 0, 0};
        clip = {both.x, both.y, both.w, both.h};
    }
    mClips.push_back(clip);
    ApplyClip();
}

void Renderer::PopClip() {
    if (mClips.empty()) {
        Log::Warning("PopClip without a matching PushClip");
        return;
    }
    mClips.pop_back();
    ApplyClip();
}

// The pointer leads into mClips, whose storage can move as it grows, so the clip is set again
// after each push and pop.
void Renderer::ApplyClip() { mBackend->SetClip(mClips.empty() ? nullptr : &mClips.back()); }

Vector2 Renderer::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) const {
    return TextSystem::Measure(text, style, wrapWidth);
}

void Renderer::DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box) {
    ScreenRect where;
    const Texture* block = mText->Place(text, style, box, where);
    // Only the style's alpha is applied here. The white tint leaves the block's own colours as
    // they are.
    if (block != nullptr) mBackend->DrawTexture(*block, std::nullopt, where, {1.0f, 1.0f, 1.0f, style.color.a}, true);
}

const Texture& Renderer::ArtTexture(std::string_view artPath, PixelSize size) { return mArt->Get(artPath, size); }

Vector2 Renderer::ArtNaturalSize(std::string_view artPath) { return SvgLibrary::Get().NaturalSize(artPath); }

void Renderer::DrawGeometry(const std::vector<Vertex>& vertices, const Texture* texture) {
    if (vertices.empty()) return;
    mBackend->DrawGeometry(vertices, texture);
}

void Renderer::DrawTextureEx(const Texture& texture, const ScreenRect& dst, double angle, Vector2 pivot, bool flipX,
                             bool flipY, Color tint, bool additive) {
    // Without a turn the pivot has no effect, so an upright, unflipped, blended picture takes the
    // plain path.
    if (angle == 0.0 && !flipX && !flipY && !additive) {
        DrawTexture(texture, std::nullopt, dst, tint);
        return;
    }
    mBackend->DrawTextureEx(texture, dst, angle, pivot, flipX, flipY, tint, additive);
}

}  // namespace engine
