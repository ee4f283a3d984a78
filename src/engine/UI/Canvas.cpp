/*
 * Works out how many pixels a canvas unit covers and keeps the layouts in step with that. The
 * metrics are shared static state: the scale and both rectangles are derived from them on each
 * call and never stored. Layouts do hold sizes, so DrawingSize and DrawScreen rebuild them after
 * overriding the size and again after putting it back.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/ShortScreenSwitch.h"
#include "engine/UI/UIPainter.h"

namespace engine {

namespace {
constexpr float kMillimetresPerInch = 25.4f;
}

// Starts from the fit, the smaller of the two ratios, and from there only raises it. A 2400 x 1080
// screen fits 1920 x 1080 at min(1.25, 1) = 1; at 400 dpi, 9 mm is about 141.7 pixels, which over
// 88 units gives about 1.61. An empty screen or reference gives 1, so callers can divide by the
// result.
float Canvas::ComputeScale(PixelSize screen, float dpi, Vector2 reference, float minTouchTarget, float minTextSize) {
    if (screen.width <= 0 || screen.height <= 0 || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    float scale = std::min(static_cast<float>(screen.width) / reference.x,
                           static_cast<float>(screen.height) / reference.y);
    // Comes before the density test so that it also holds when dpi is 0: for 20-unit text, a fit
    // of 0.5 is raised to 14 / 20 = 0.7.
    if (minTextSize > 0.0f) scale = std::max(scale, kMinTextPixels / minTextSize);
    if (dpi <= 0.0f || minTouchTarget <= 0.0f) return scale;
    const float touchPixels = kMinTouchMillimetres / kMillimetresPerInch * dpi;
    return std::max(scale, touchPixels / minTouchTarget);
}

// Remembers the values it replaces, so these objects can nest as long as they end in reverse
// order. Without a dpi, the density already in force stays.
Canvas::DrawingSize::DrawingSize(PixelSize size, std::optional<float> dpi) : mBefore(sDrawing), mDpiBefore(sDrawingDpi) {
    sDrawing = size;
    if (dpi) sDrawingDpi = *dpi;
    RebuildAllLayouts();
}

Canvas::DrawingSize::~DrawingSize() {
    sDrawing = mBefore;
    sDrawingDpi = mDpiBefore;
    RebuildAllLayouts();
}

ScreenMetrics Canvas::screenMetrics() {
    ScreenMetrics metrics = sGiven.value_or(ScreenMetrics{});
    if (!sGiven) {
        if (const Renderer* renderer = Renderer::Current(); renderer && renderer->outputSize().width > 0) {
            metrics.size = renderer->outputSize();
        }
    }
    if (sDrawing) metrics.size = *sDrawing;
    if (sDrawingDpi) metrics.dpi = *sDrawingDpi;
    return metrics;
}

float Canvas::scaleFactor() const {
    const ScreenMetrics metrics = screenMetrics();
    return ComputeScale(metrics.size, metrics.dpi, referenceResolution, minTouchTarget, minTextSize);
}

UIRect Canvas::canvasRect() const {
    const PixelSize size = screenMetrics().size;
    const float scale = scaleFactor();
    return {0.0f, 0.0f, static_cast<float>(size.width) / scale, static_cast<float>(size.height) / scale};
}

UIRect Canvas::safeRect() const {
    const float scale = scaleFactor();
    const Insets safe = screenMetrics().safeArea;
    // Insets are in pixels, hence the division; a negative one counts as 0 and cannot push the
    // rectangle past the screen.
    return RectShrink(canvasRect(), {std::max(0.0f, safe.left) / scale, std::max(0.0f, safe.top) / scale,
                                     std::max(0.0f, safe.right) / scale, std::max(0.0f, safe.bottom) / scale});
}

void Canvas::SetScreenMetrics(const ScreenMetrics& metrics) { sGiven = metrics; }

void Canvas::ClearScreenMetrics() { sGiven.reset(); }

// Refreshes mSwitches in the same pass, so that list is current only after this call.
const std::vector<LayoutGroup*>& Canvas::layoutGroups() {
    const std::uint64_t now = gameObject().treeGeneration();
    if (mLayoutGroupsGeneration == now) return mLayoutGroups;
    mLayoutGroups = gameObject().GetComponentsInChildren<LayoutGroup>();
    mSwitches = gameObject().GetComponentsInChildren<ShortScreenSwitch>();
    // Parents first: a parent sets its children's sizes, which their own
    // groups then lay out in turn.
    std::stable_sort(mLayoutGroups.begin(), mLayoutGroups.end(),
                     [](const LayoutGroup* a, const LayoutGroup* b) { return a->depth() < b->depth(); });
    mLayoutGroupsGeneration = now;
    return mLayoutGroups;
}

void Canvas::RebuildLayouts() {
    // A copy: a rebuild may change the tree (a label made on resize, say).
    const std::vector<LayoutGroup*> groups = layoutGroups();
    // Compact or roomy measures first: the groups lay out what they set.
    if (!mSwitches.empty()) {
        const UIRect own = canvasRect();
        const std::vector<ShortScreenSwitch*> switches = mSwitches;
        for (ShortScreenSwitch* each : switches) each->Check(own);
    }
    for (LayoutGroup* group : groups) group->NoteChanges();
    // isDirty is read at each group's turn, so a group marked by an earlier group's rebuild is
    // still laid out in this pass.
    for (LayoutGroup* group : groups) {
        if (group->isDirty()) group->Rebuild();
    }
}

std::vector<Canvas*> Canvas::AllTopFirst() {
    std::vector<Canvas*> canvases;
    if (!Engine::Exists()) return canvases;
    canvases = Engine::Get().scenes().FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->isActiveAndEnabled(); });
    // Drawn by order, then creation (the order found); hit the other way round.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    // Equal orders come out latest found first: A 0, B 5, C 0 sorts to A, C, B and is returned as
    // B, C, A.
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

void Canvas::RebuildAllLayouts() {
    for (Canvas* canvas : AllTopFirst()) canvas->RebuildLayouts();
}

void Canvas::DrawScreen(Renderer& renderer) {
    const bool otherSize = renderer.outputSize() != screenMetrics().size;
    const std::optional<PixelSize> before = sDrawing;
    if (otherSize) sDrawing = renderer.outputSize();
    RebuildLayouts();
    UIPainter::Paint(*this, renderer);
    if (otherSize) {
        sDrawing = before;
        RebuildLayouts();
    }
}

}  // namespace engine
