#pragma once
// Draws the game: the world through the main camera, then the ambient light,
// then the screen layer. One Renderer exists per output: a window (through
// the SDL renderer SDL picks for it) or an off-screen picture (SDL's software
// renderer on a surface, for headless runs and screenshots). The renderer
// decides what is drawn; a backend (RenderBackend) draws it into the picture
// of the moment: the direct backend where the engine reaches the picture's
// pixels itself (the off-screen picture, a software window), the SDL backend
// everywhere else (an accelerated window, render targets).
//
// A frame (RenderFrame):
//   1. every enabled Camera with a target RenderTexture draws the world into
//      it (no ambient light: the picture is lit where it is shown); with
//      SDL's software renderer an off-screen renderer of the picture's size
//      draws it (so the engine's own copies serve it too) and the picture
//      is handed over, else SDL draws into a target texture;
//   2. the main camera clears to its background colour and draws every
//      Renderable of the loaded scenes sorted by sorting layer, then order,
//      then creation; the ambient light colour (RenderSettings) multiplies
//      what was drawn; renderables marked unlit follow;
//   3. every active ScreenDrawable component, by screenOrder then creation
//      order, draws in screen pixels through the calls below.
//
// Screen-space calls (for ScreenDrawable and the interface toolkit): pixel
// coordinates of the current output, origin top-left, y down. Colours are
// engine::Color in 0..1; a tint multiplies the texture's colours and alpha.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Art/Image.h"
#include "engine/Core/Math.h"
#include "engine/Core/WorkerPool.h"
#include "engine/Render/RenderFrameState.h"
#include "engine/Render/RenderTypes.h"
#include "engine/Render/RendererSetting.h"
#include "engine/Render/Texture.h"
#include "engine/Text/TextStyle.h"

namespace engine {

class AcceleratedRenderBackend;
class ArtCache;
class Camera;
class DirectRenderBackend;
class FrameRecord;
class PanelCache;
class RenderBackend;
class RenderTexture;
class SceneManager;
class SdlRenderBackend;
class TextRenderer;
class Window;

class Renderer {
public:
    // Draws into the window, with the renderer the setting and the device
    // choose (RendererChoice). With vsync the present waits for the display.
    static std::unique_ptr<Renderer> CreateForWindow(Window& window, bool vsync,
                                                     RendererSetting setting = RendererSetting::Automatic);
    // Draws off-screen with the software renderer into a picture of that size.
    static std::unique_ptr<Renderer> CreateOffscreen(PixelSize size);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer the game draws with, or nullptr when none exists yet.
    static Renderer* Current() { return sCurrent; }

    // ---- Frames -----------------------------------------------------------
    // Draws one whole frame of the loaded scenes into the output.
    void RenderFrame(const SceneManager& scenes);
    // Shows the frame (windows); nothing off-screen.
    void Present();
    // Draws the current frame at any size into a picture, opaque; nothing
    // (with a diagnostic) when it cannot.
    std::optional<Image> RenderToImage(const SceneManager& scenes, PixelSize size);
    // RenderToImage, written as a PNG file; false with a diagnostic.
    [[nodiscard]] bool SaveScreenshot(const SceneManager& scenes, const std::filesystem::path& path, PixelSize size);
    // The off-screen picture as drawn so far (CreateOffscreen); nothing for
    // a window.
    std::optional<Image> ReadOffscreen();
    void SetVSync(bool on);
    // Whether a frame draws only what changed since the last one drawn so
    // (FrameRecord): a frame asking for the same drawing draws and shows
    // nothing, one that differs in a few places draws and shows those. On
    // for windows and for the pictures of cameras; off by default for the
    // off-screen picture (benchmarks, tests).
    void SetRedrawChangesOnly(bool on);
    // The next frame is drawn and shown whole (the window was uncovered,
    // its picture lost).
    void RedrawAll() { mRedrawAll = true; }
    // What the last frame drew: none of the output (nothing changed), the
    // places that changed, or the whole output.
    const std::vector<PixelRect>& lastRedrawn() const { return mRedrawn; }

    // ---- Screen space -----------------------------------------------------
    // The size in pixels of the picture being drawn now.
    PixelSize outputSize() const { return mOutput; }
    void FillRect(const ScreenRect& rect, Color color);
    // Draws src (texture pixels; whole texture when empty) into dst; without
    // blend the picture replaces what lies below (opaque pictures).
    void DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src, const ScreenRect& dst, Color tint = {},
                     bool blend = true);
    // Copies src of the texture pixel for pixel with its top-left corner at
    // (x, y): blended, or as it is (rows known to be opaque, a picture that
    // covers what lies below: the cheapest copy there is), faded by alpha.
    void CopyTexture(const Texture& texture, const PixelRect& src, int x, int y, bool blend = true, float alpha = 1.0f);
    // Corners keep their size times borderScale, edges and centre stretch.
    // A panel that keeps its size is composed once and then copied whole
    // (PanelCache).
    void DrawNineSlice(const Texture& texture, const NineSliceBorders& borders, const ScreenRect& dst, Color tint = {},
                       float borderScale = 1.0f);
    // Panels held composed (tests).
    std::size_t composedPanels() const;
    // What the last whole frame drawn cost (RenderFrame, with the camera
    // pictures drawn for it).
    const RenderStats& lastFrameStats() const { return mLastStats; }
    // SDL's name of the renderer drawing ("software", "opengl") and why it
    // was chosen (windows; empty off-screen).
    std::string backendName() const;
    const std::string& choiceReason() const { return mReason; }
    // Triangles held drawn as pictures by the software path (tests).
    std::size_t geometryPictures() const;
    // Restricts drawing to rect, intersected with the clip already pushed.
    void PushClip(const ScreenRect& rect);
    void PopClip();

    // The size of the laid-out text block; with style.wrap, lines break to
    // fit wrapWidth.
    Vector2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0.0f) const;
    // Draws text inside box at the style's anchor (wrapping at box.w when
    // style.wrap). Rich-text tags, fonts and right-to-left lines as TextStyle says.
    void DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box);

    // The SVG under assets/art at that pixel size, rasterized on first use
    // and cached; a missing or broken file gives a visible placeholder.
    const Texture& ArtTexture(std::string_view artPath, PixelSize size);
    // The SVG's own size in its user units (for aspect ratios); {1, 1} when
    // the file cannot be read.
    Vector2 ArtNaturalSize(std::string_view artPath);

    // ---- World space (for Renderable components) ---------------------------
    // The camera whose picture is being drawn now; nullptr in the screen layer.
    const Camera* drawingCamera() const { return mDrawingCamera; }
    ArtCache& art() { return *mArt; }
    // Whether turned and tinted pictures cost nothing more to draw than
    // plain ones (an accelerated renderer: the turn is in the geometry, the
    // tint in the vertices), so drawers ask for upright, untinted art and
    // turn and tint it as they draw (DrawTextureEx) instead of asking for
    // pictures made turned or tinted.
    bool turnsInGeometry() const { return mAccelerated != nullptr; }
    // This renderer's state of that kind for the frame being drawn, made on
    // first use and cleared as each frame begins and ends.
    template <class State>
    State& frameState() {
        static_assert(std::is_base_of_v<RenderFrameState, State>);
        std::unique_ptr<RenderFrameState>& slot = mFrameStates[std::type_index(typeid(State))];
        if (!slot) slot = std::make_unique<State>();
        return static_cast<State&>(*slot);
    }
    // Triangles with per-vertex colours (gradients, particles), three
    // vertices each.
    void DrawGeometry(const std::vector<Vertex>& vertices, const Texture* texture = nullptr);
    // A texture turned by angle degrees (clockwise on screen) about pivot,
    // a point relative to dst's top-left corner. Additive drawing adds the
    // picture's light to what lies below (glows, light pools).
    void DrawTextureEx(const Texture& texture, const ScreenRect& dst, double angle, Vector2 pivot, bool flipX, bool flipY,
                       Color tint, bool additive = false);

private:
    // workers: shared with the renderer this one draws pictures for, or
    // nullptr for a pool of its own; nested renderers never become Current().
    Renderer(std::unique_ptr<SdlRenderBackend> sdl, std::shared_ptr<WorkerPool> workers = nullptr);
    static std::unique_ptr<Renderer> CreateNested(PixelSize size, std::shared_ptr<WorkerPool> workers);
    // Step 1 in the software renderer: the camera's view drawn off-screen
    // and handed to its RenderTexture.
    void DrawIntoPicture(const SceneManager& scenes, const Camera& camera);
    // The pictures' renderers not used for a while go.
    void ForgetUnusedPictureRenderers();

    // After the picture drawn into changes: its size, and the backend that
    // draws into it (what the last one held back lands first).
    void SelectBackend();
    void DrawWorld(const SceneManager& scenes, const Camera& camera, bool withAmbient);
    void DrawScreenLayer(const SceneManager& scenes);
    void ApplyClip();
    void ClearFrameStates();
    // From the start of the main output's drawing to its end: what is
    // drawn goes to the record, then what changed lands (RedrawChanges).
    void BeginRecording();
    void RedrawChanges();

    static inline Renderer* sCurrent = nullptr;
    // Declared first: the backends outlive the textures of the caches below.
    std::unique_ptr<SdlRenderBackend> mSdl;
    std::shared_ptr<WorkerPool> mWorkers;
    std::unique_ptr<DirectRenderBackend> mDirect;  // with SDL's software renderer only
    std::unique_ptr<AcceleratedRenderBackend> mAccelerated;  // with any other
    RenderBackend* mBackend = nullptr;             // the one drawing now
    PixelSize mOutput;
    std::vector<PixelRect> mClips;
    const Camera* mDrawingCamera = nullptr;
    std::unique_ptr<ArtCache> mArt;
    std::unique_ptr<TextRenderer> mText;
    std::unique_ptr<PanelCache> mPanels;
    struct PictureRenderer {
        std::unique_ptr<Renderer> renderer;
        long lastUsed = 0;
        std::uint64_t handedOver = 0;  // the serial of the texture last made of it
    };
    std::unordered_map<const RenderTexture*, PictureRenderer> mPictureRenderers;
    long mFrames = 0;
    RenderStats mCounting;   // the frame being drawn
    RenderStats mLastStats;  // the last one drawn
    std::string mReason;
    // Counts what this renderer's backends do into stats.
    void CountInto(RenderStats* stats);
    std::unordered_map<std::type_index, std::unique_ptr<RenderFrameState>> mFrameStates;
    // Drawing only what changed.
    bool mTrackChanges = false;
    bool mRedrawAll = true;
    RenderBackend* mDrawing = nullptr;      // the real backend while recording
    std::unique_ptr<FrameRecord> mRecord;   // this frame's drawing
    std::unique_ptr<FrameRecord> mLast;     // the last one's
    const void* mLastPicture = nullptr;     // the picture it was drawn into
    std::vector<PixelRect> mRedrawn;
    bool mRedrawnWhole = true;
};

}  // namespace engine
