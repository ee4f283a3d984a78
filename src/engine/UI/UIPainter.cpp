/*
 * Paints one canvas by walking its object tree depth first: an object's own graphics, then its
 * children, then its scroll indicator and focus or hover edge on top. Opacity and the innermost
 * enabled control travel down in a PaintState, so a control's state can tint a graphic that sits
 * on one of its descendants. Graphics get screen rectangles and the canvas scale; the scroll
 * indicator is worked out in canvas units and scaled when drawn.
 */
#include "engine/UI/UIPainter.h"

#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"

namespace engine {

namespace {

// Passed by value down the tree, so what one object changes reaches its subtree but not its
// siblings.
struct PaintState {
    float alpha = 1.0f;
    const Selectable* control = nullptr;  // the innermost control around
};

Color Multiply(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// White stands for no change, since the tint is a multiplier: a control that shows no states keeps
// its graphic's own colours.
Color StateTint(const Selectable& control) {
    if (!control.look.showStates) return {1.0f, 1.0f, 1.0f, 1.0f};
    switch (control.state()) {
        case SelectionState::Pressed: return control.look.pressed;
        case SelectionState::Selected: return control.look.selected;
        case SelectionState::Disabled: return control.look.disabled;
        case SelectionState::Normal: break;
    }
    return control.look.normal;
}

// An empty result means the state names no picture of its own. Selected and Normal always give
// that and differ by tint alone.
std::string_view StateSprite(const Selectable& control) {
    if (!control.look.showStates) return {};
    switch (control.state()) {
        case SelectionState::Pressed: return control.look.pressedSprite;
        case SelectionState::Disabled: return control.look.disabledSprite;
        default: return {};
    }
}

class Painter {
public:
    Painter(Renderer& renderer, float scale) : mRenderer(renderer), mScale(scale) {}

    void PaintObject(GameObject& object, PaintState state) {
        if (!object.activeInHierarchy() || object.pendingDestroy()) return;
        for (const UIGroup* group : object.GetComponents<UIGroup>()) {
            if (group->enabled()) state.alpha *= group->alpha;
        }
        // Ends the whole subtree: alphas multiply on the way down, so a group further in isn't
        // reached once this product is zero.
        if (state.alpha <= 0.0f) return;
        const Selectable* control = object.GetComponent<Selectable>();
        // A disabled Selectable component is passed over, and the control further out, if there is
        // one, stays in charge of the graphics below.
        if (control != nullptr && control->enabled()) {
            state.control = control;
            // Fades the whole control, label included, while the state tint reaches the target
            // graphic alone.
            if (control->look.showStates && !control->IsInteractable()) state.alpha *= control->look.disabledAlpha;
        }
        const RectTransform* rect = object.GetComponent<RectTransform>();
        const UIRect screen = rect ? rect->screenRect() : UIRect{};
        if (rect != nullptr) PaintGraphics(object, screen, state);
        const bool clips = rect != nullptr && rect->clipsChildren;
        // Pushed after the object's own graphics and popped before its indicator and focus ring,
        // so this clip cuts the children only. Nothing may return between the two calls, or the
        // clip would stay in force for later objects.
        if (clips) mRenderer.PushClip(ToScreenRect(screen));
        for (GameObject* child : object.children()) PaintObject(*child, state);
        if (clips) mRenderer.PopClip();
        if (const auto* scroll = object.GetComponent<ScrollView>(); scroll && scroll->enabled()) {
            PaintScrollIndicator(*scroll, state.alpha);
        }
        if (control != nullptr && rect != nullptr) PaintFocus(*control, screen, state.alpha);
    }

private:
    void PaintGraphics(GameObject& object, const UIRect& screen, const PaintState& state) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic == nullptr || !graphic->enabled()) continue;
            PaintContext context{screen, {1.0f, 1.0f, 1.0f, state.alpha}, mScale, {}};
            // Other graphics inside the control, such as its label, keep the plain white tint with
            // the inherited alpha.
            if (state.control != nullptr && state.control->targetGraphic == graphic) {
                const Color tint = StateTint(*state.control);
                context.tint = {tint.r, tint.g, tint.b, tint.a * state.alpha};
                context.sprite = StateSprite(*state.control);
            }
            graphic->Paint(mRenderer, context);
        }
    }

    void PaintScrollIndicator(const ScrollView& scroll, float alpha) {
        const RectTransform* view = scroll.viewportRect();
        if (view == nullptr || scroll.content == nullptr || !scroll.vertical) return;
        const float contentHeight = scroll.content->size().y;
        const UIRect area = view->rect();
        // Half a unit of tolerance, so content that fits but for rounding shows no indicator.
        if (contentHeight <= area.h + 0.5f) return;
        const Theme& theme = Theme::Get();
        const float width = theme.metric("scrollIndicatorWidth");
        // The thumb takes the share of the track that the view takes of the content, but at least
        // three widths. A view 200 high over content 800 high gives 200 * 200 / 800 = 50. The
        // thumb then travels the remaining 150, so position 0.5 puts it 75 below the top.
        const float thumb = std::max(width * 3.0f, area.h * area.h / contentHeight);
        const float top = area.y + (area.h - thumb) * scroll.verticalPosition();
        const UIRect track{area.x + area.w - width, area.y, width, area.h};
        mRenderer.FillRect(ToScreenRect(RectScale(track, mScale)), Multiply(theme.color("scrollTrack"), alpha));
        mRenderer.FillRect(ToScreenRect(RectScale({track.x, top, width, thumb}, mScale)), Multiply(theme.color("scrollThumb"), alpha));
    }

    void PaintFocus(const Selectable& control, const UIRect& screen, float alpha) {
        const EventSystem* events = EventSystem::current();
        if (events == nullptr) return;
        // The hover edge gives way to the focus ring when the same control has both, and is left
        // out for pressed or non-interactable controls and for those that show no states.
        if (events->hovered() == &control && !control.isPressed() && control.look.showStates && control.IsInteractable() &&
            !(events->focusVisible() && events->selected() == &control)) {
            PaintHover(screen, alpha);
            return;
        }
        if (!events->focusVisible() || events->selected() != &control) return;
        const Theme& theme = Theme::Get();
        const ThemeLook& look = theme.look("focus");
        // The theme's outset is in canvas units. An outset of 4 at scale 2 moves each side out by
        // 8 px, so the ring is 16 px wider and higher than the control.
        const float outset = theme.metric("focusOutset") * mScale;
        const UIRect around{screen.x - outset, screen.y - outset, screen.w + 2.0f * outset, screen.h + 2.0f * outset};
        UIImage::PaintSliced(mRenderer, look.sprite, look.border, look.sliceScale, around, Multiply(look.color, alpha),
                             mScale);
    }

    // A mouse over a control lights its edge: the focus ring's picture,
    // softer and hugging the control.
    void PaintHover(const UIRect& screen, float alpha) {
        const Theme& theme = Theme::Get();
        const ThemeLook& look = theme.look("focus");
        // Uses 0.4 of the focus outset: where the ring stands 8 px out, this edge stands 3.2 px
        // out.
        const float outset = theme.metric("focusOutset") * mScale * 0.4f;
        const UIRect around{screen.x - outset, screen.y - outset, screen.w + 2.0f * outset, screen.h + 2.0f * outset};
        UIImage::PaintSliced(mRenderer, look.sprite, look.border, look.sliceScale, around,
                             Multiply(look.color, alpha * kHoverAlpha), mScale);
    }

    // Multiplies the inherited alpha, so under a group at 0.5 the edge is drawn at 0.275 of the
    // look's own opacity.
    static constexpr float kHoverAlpha = 0.55f;
    Renderer& mRenderer;
    float mScale;
};

}  // namespace

// Starts at full opacity with no control around. The scale is taken once and serves the whole
// tree.
void UIPainter::Paint(Canvas& canvas, Renderer& renderer) {
    Painter painter(renderer, canvas.scaleFactor());
    painter.PaintObject(canvas.gameObject(), {});
}

}  // namespace engine
