#pragma once
// The root of an interface tree, drawn in screen space over the world.
//
// Elements are laid out in canvas units. The canvas is designed at a
// reference resolution (landscape 1920 x 1080) and scaled to the screen so
// that the whole reference box always fits: on a wider screen (21:9 phones)
// the canvas gains width, on a taller one (4:3 tablets) it gains height, and
// edge-anchored elements follow the edges. On a dense small screen (a phone)
// that fit would shrink the controls below a finger's size, so the scale is
// raised until the smallest touch target the theme lays out (minTouchTarget
// units) measures at least kMinTouchMillimetres; the canvas then has fewer
// units than the reference and stretching layouts take up the difference.
//
// The screen's pixel size, density and safe-area insets are given by the
// platform layer (SetScreenMetrics). Until it does, the size is the current
// renderer's output (the window's drawable size, or the off-screen picture),
// else 1280 x 720; without a density only the fit applies. A picture drawn at
// another size (a screenshot) is laid out for that size while it is drawn.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Render/ScreenDrawable.h"
#include "engine/Scene/Component.h"
#include "engine/UI/UIGeometry.h"

namespace engine {

class LayoutGroup;
class ShortScreenSwitch;

struct ScreenMetrics {
    PixelSize size{1280, 720};
    float dpi = 0.0f;    // pixels per inch; 0 when unknown
    Insets safeArea{};   // pixels kept clear of controls at each edge
};

class Canvas : public Component, public ScreenDrawable {
public:
    static constexpr Vector2 kDefaultReference{1920.0f, 1080.0f};
    static constexpr float kMinTouchMillimetres = 9.0f;
    // The smallest text height, in screen pixels, where the density is not known.
    static constexpr float kMinTextPixels = 14.0f;

    Vector2 referenceResolution = kDefaultReference;
    float minTouchTarget = 88.0f;  // canvas units
    float minTextSize = 0.0f;      // canvas units; 0: no legibility floor
    // Canvases with a higher order are drawn above, and hit first.
    int sortOrder = 0;

    // Canvas units to screen pixels for the current screen.
    float scaleFactor() const;
    // The whole screen in canvas units, and the part clear of the safe-area insets.
    UIRect canvasRect() const;
    UIRect safeRect() const;

    static void SetScreenMetrics(const ScreenMetrics& metrics);
    // Forgets what SetScreenMetrics said (tests).
    static void ClearScreenMetrics();
    static ScreenMetrics screenMetrics();
    // The scale of a canvas for a screen (see the class comment).
    static float ComputeScale(PixelSize screen, float dpi, Vector2 reference, float minTouchTarget,
                              float minTextSize = 0.0f);

    // While it lives, every canvas is laid out for a picture of this size
    // instead of the screen (a screenshot, a layout check); at its end they
    // are laid out for the screen again.
    class DrawingSize {
    public:
        // dpi: the density to lay out for, when given (a phone's, say).
        explicit DrawingSize(PixelSize size, std::optional<float> dpi = std::nullopt);
        ~DrawingSize();
        DrawingSize(const DrawingSize&) = delete;
        DrawingSize& operator=(const DrawingSize&) = delete;

    private:
        std::optional<PixelSize> mBefore;
        std::optional<float> mDpiBefore;
    };

    // Rebuilds the layout groups of this canvas that are marked, or whose
    // children or size changed since their last rebuild (parents first).
    void RebuildLayouts();
    // Every canvas of the loaded scenes, top-most (drawn last) first.
    static std::vector<Canvas*> AllTopFirst();
    static void RebuildAllLayouts();

    int screenOrder() const override { return kScreenOrderBase + sortOrder; }
    void DrawScreen(Renderer& renderer) override;

private:
    // The shown layout groups of this canvas, parents first; found again
    // only after the tree changed.
    const std::vector<LayoutGroup*>& layoutGroups();

    static constexpr int kScreenOrderBase = 1000;
    std::vector<LayoutGroup*> mLayoutGroups;
    std::vector<ShortScreenSwitch*> mSwitches;  // found with the groups
    std::uint64_t mLayoutGroupsGeneration = UINT64_MAX;
    static inline std::optional<ScreenMetrics> sGiven;
    // The size of the picture being drawn now, while it differs from the screen's.
    static inline std::optional<PixelSize> sDrawing;
    static inline std::optional<float> sDrawingDpi;
};

}  // namespace engine
