/*
 * Walks the canvases' object trees to report their controls and to find the point where a press
 * reaches one of them. ListControls brings layouts up to date and then describes the active
 * controls, so the rectangles read afterwards are current. PreparePress builds on that list: it
 * matches the path suffix, checks interactability, scrolls the control into view, and casts a ray
 * at the chosen point to confirm that the control itself answers. Failures come back as sentences
 * in the error field. The press itself is left to the caller.
 */
#include "engine/UI/UIInspector.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIHitTester.h"
#include "engine/UI/UIText.h"

namespace engine {

namespace {

constexpr std::size_t kMaxNamedMatches = 5;

// Starts at the parent, so a control is not counted as being inside itself.
bool InsideSelectable(const GameObject& object) {
    for (const GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        if (at->GetComponent<Selectable>() != nullptr) return true;
    }
    return false;
}

// Gathers texts depth first, an object's own text before its children's. isControlRoot is true for
// the first call alone; without it the control being read would be taken for a nested one and
// yield nothing.
void CollectTexts(const GameObject& object, bool isControlRoot, std::vector<std::string>& lines) {
    if (!object.activeInHierarchy()) return;
    // A control inside a control (a progress bar in a button) speaks for itself.
    if (!isControlRoot && object.GetComponent<Selectable>() != nullptr) return;
    if (const UIText* text = object.GetComponent<UIText>(); text && text->enabled()) {
        lines.push_back(text->displayedText());
    }
    for (const GameObject* child : object.children()) CollectTexts(*child, false, lines);
}

// An object with several of these components is described by the first that matches: Selectable,
// then ScrollView, then UIText. A plain label keeps interactable false, and number and flag stay
// empty for kinds that have no such value.
UIControlInfo Describe(GameObject& object) {
    UIControlInfo info;
    info.object = &object;
    info.path = UIInspector::PathOf(object);
    info.visible = UIInspector::VisibleRect(object).has_value();
    if (auto* selectable = object.GetComponent<Selectable>()) {
        info.selectable = selectable;
        info.kind = selectable->kind();
        info.text = UIInspector::DisplayedText(object);
        info.interactable = selectable->IsInteractable();
        info.selected = selectable->isSelected();
        if (const auto* slider = dynamic_cast<const Slider*>(selectable)) info.number = slider->value();
        if (const auto* toggle = dynamic_cast<const Toggle*>(selectable)) info.flag = toggle->isOn();
    } else if (const auto* scroll = object.GetComponent<ScrollView>()) {
        info.kind = "ScrollView";
        info.interactable = scroll->isActiveAndEnabled() && UIGroup::AllowsInteraction(object);
        info.number = scroll->verticalPosition();
    } else if (const auto* text = object.GetComponent<UIText>()) {
        info.kind = "Text";
        info.text = text->displayedText();
    }
    return info;
}

// A text inside a control is left out because it is already reported as that control's text.
bool IsControl(const GameObject& object) {
    if (object.GetComponent<Selectable>() != nullptr || object.GetComponent<ScrollView>() != nullptr) return true;
    return object.GetComponent<UIText>() != nullptr && !InsideSelectable(object);
}

// Parents come before children, the order in which they are painted. The walk goes on below a
// control, so a slider inside a button gets an entry of its own.
void CollectControls(GameObject& object, std::vector<UIControlInfo>& controls) {
    if (!object.activeInHierarchy() || object.pendingDestroy()) return;
    if (IsControl(object)) controls.push_back(Describe(object));
    for (GameObject* child : object.children()) CollectControls(*child, controls);
}

// Every control under the canvases, hidden ones too, whose path ends so.
void CollectHiddenMatches(GameObject& object, std::string_view suffix, std::vector<GameObject*>& found) {
    if (object.pendingDestroy()) return;
    if (object.GetComponent<Selectable>() != nullptr && UIInspector::PathEndsWith(UIInspector::PathOf(object), suffix)) {
        found.push_back(&object);
    }
    for (GameObject* child : object.children()) CollectHiddenMatches(*child, suffix, found);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Called when no shown control matched, so a match found here is one that ListControls passed over
// as inactive.
std::string NotFound(std::string_view suffix) {
    std::vector<GameObject*> hidden;
    for (Canvas* canvas : Canvas::AllTopFirst()) CollectHiddenMatches(canvas->gameObject(), suffix, hidden);
    if (hidden.empty()) return "no control shown has a path ending in " + Quoted(suffix);
    // Climbs to the outermost inactive object, the one that hides the rest. For a button in a
    // panel of a switched-off popup it names the popup, not the panel.
    const GameObject* off = hidden.front();
    while (off->parent() != nullptr && !off->parent()->activeInHierarchy()) off = off->parent();
    return "control " + Quoted(UIInspector::PathOf(*hidden.front())) + " is hidden (" + Quoted(off->name()) +
           " is not shown)";
}

// Gives the full count but names at most kMaxNamedMatches paths: seven matches yield five paths
// and ", ...".
std::string Ambiguous(std::string_view suffix, const std::vector<const UIControlInfo*>& matches) {
    std::string names;
    for (std::size_t i = 0; i < matches.size() && i < kMaxNamedMatches; ++i) {
        names += (i > 0 ? ", " : "") + Quoted(matches[i]->path);
    }
    if (matches.size() > kMaxNamedMatches) names += ", ...";
    return "the path " + Quoted(suffix) + " is ambiguous: " + std::to_string(matches.size()) +
           " controls end with it (" + names + ")";
}

// Expects a control that is already known not to be interactable. Its own disabled component is
// blamed first, then the nearest blocking group; the last message covers whatever other reason
// remains.
std::string WhyNotInteractable(const Selectable& selectable, const std::string& path) {
    if (!selectable.enabled()) return "control " + Quoted(path) + " is not interactable (its " + selectable.kind() + " is disabled)";
    if (const UIGroup* group = UIGroup::FirstBlockingInteraction(selectable.gameObject())) {
        return "control " + Quoted(path) + " is not interactable (its group " + Quoted(UIInspector::PathOf(group->gameObject())) +
               " is not interactable)";
    }
    return "control " + Quoted(path) + " is not interactable";
}

// Asks each scroll view above the object, innermost first, since in nested lists an outer viewport
// can clip the control too.
void RevealThroughScrollViews(const GameObject& object) {
    const RectTransform* rect = FindRectTransform(object);
    if (rect == nullptr) return;
    for (GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        if (auto* scroll = at->GetComponent<ScrollView>()) scroll->Reveal(*rect);
    }
}

}  // namespace

std::string UIInspector::PathOf(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        names.push_back(&at->name());
        // The canvas ends the path and is part of it; objects above it are not named.
        if (at->GetComponent<Canvas>() != nullptr) break;
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

bool UIInspector::PathEndsWith(std::string_view path, std::string_view suffix) {
    // The size check must come before the subtraction below, which would wrap around for a suffix
    // longer than the path. An empty suffix matches nothing rather than everything.
    if (suffix.empty() || suffix.size() > path.size()) return false;
    if (path.substr(path.size() - suffix.size()) != suffix) return false;
    // The match must start at a name: for "HUD/Play" and "Play" the character at 8 - 4 - 1 = 3 is
    // the slash.
    return suffix.size() == path.size() || path[path.size() - suffix.size() - 1] == '/';
}

std::vector<UIControlInfo> UIInspector::ListControls() {
    Canvas::RebuildAllLayouts();
    std::vector<Canvas*> canvases = Canvas::AllTopFirst();
    // Canvases come top first; reversed, the list follows drawing order from the bottom canvas up.
    std::reverse(canvases.begin(), canvases.end());
    std::vector<UIControlInfo> controls;
    for (Canvas* canvas : canvases) CollectControls(canvas->gameObject(), controls);
    return controls;
}

std::optional<UIRect> UIInspector::VisibleRect(const GameObject& object) {
    if (!object.activeInHierarchy() || UIGroup::EffectiveAlpha(object) <= 0.0f) return std::nullopt;
    const RectTransform* rect = FindRectTransform(object);
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (canvas == nullptr) return std::nullopt;
    UIRect visible = RectIntersect(rect->rect(), canvas->canvasRect());
    // Each clipping ancestor can only narrow the result. A row at y 290, 40 high, in a viewport
    // from 100 to 300 keeps a strip 10 high; a row starting at 300 keeps nothing.
    for (const GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        const auto* clip = at->GetComponent<RectTransform>();
        if (clip != nullptr && clip->clipsChildren) visible = RectIntersect(visible, clip->rect());
    }
    if (RectIsEmpty(visible)) return std::nullopt;
    return visible;
}

std::string UIInspector::DisplayedText(const GameObject& control) {
    std::vector<std::string> lines;
    CollectTexts(control, true, lines);
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Returns with selectable null and error filled at the first check that fails. The order matters:
// scrolling happens once the control is known to be the sole match and interactable, so a refused
// request does not move the lists.
UIPressTarget UIInspector::PreparePress(std::string_view suffix) {
    UIPressTarget target;
    const std::vector<UIControlInfo> controls = ListControls();
    // These point into controls, which must stay unchanged while they are in use.
    std::vector<const UIControlInfo*> matches;
    for (const UIControlInfo& control : controls) {
        if (PathEndsWith(control.path, suffix)) matches.push_back(&control);
    }
    if (matches.empty()) return {nullptr, {}, {}, NotFound(suffix)};
    if (matches.size() > 1) return {nullptr, {}, {}, Ambiguous(suffix, matches)};
    const UIControlInfo& control = *matches.front();
    target.path = control.path;
    if (control.selectable == nullptr) {
        target.error = "control " + Quoted(control.path) + " is a " + control.kind + ", which cannot be pressed";
        return target;
    }
    if (!control.selectable->IsInteractable()) {
        target.error = WhyNotInteractable(*control.selectable, control.path);
        return target;
    }
    RevealThroughScrollViews(*control.object);
    // Computed anew, because the visible flag in the list dates from before the scrolling.
    const std::optional<UIRect> visible = VisibleRect(*control.object);
    if (!visible) {
        target.error = "control " + Quoted(control.path) + " is not visible on screen";
        return target;
    }
    // The canvas exists here: VisibleRect gives no rectangle without one.
    const float scale = FindRectTransform(*control.object)->canvas()->scaleFactor();
    // The centre of the visible part, not of the whole control, so a half-clipped row is pressed
    // where it shows. At scale 2 a centre of (100, 40) becomes pixel (200, 80).
    const Vector2 center = RectCenter(*visible);
    target.point = {center.x * scale, center.y * scale};
    const UIHit hit = UIHitTester::Raycast(target.point);
    // The ray may land on a child such as the label; it still counts, as the hit names the nearest
    // enabled control above it. A nested control at that point counts as a cover.
    if (hit.selectable != control.selectable) {
        const std::string cover = hit.object ? PathOf(*hit.object) : std::string("nothing");
        target.error = "control " + Quoted(control.path) + " is covered by " + Quoted(cover);
        return target;
    }
    // Set after the last check, so a non-null selectable means that a press at point reaches the
    // control.
    target.selectable = control.selectable;
    return target;
}

}  // namespace engine
