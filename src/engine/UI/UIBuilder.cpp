/*
 * Assembles ready-made interface controls out of scene objects and components, with sizes, colours
 * and pictures taken from the Theme by name. Each Create function makes a child object, gives it a
 * RectTransform, adds images and labels through the shared helpers, and returns the component the
 * caller will work with. Children are created back to front, and pointers between the parts
 * (target graphic, checkmark, fill, viewport) are set here. Placing the finished control is left
 * to the caller or to a layout group.
 */
#include "engine/UI/UIBuilder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Theme.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace engine {

namespace {

GameObject& CreateChild(GameObject& parent, std::string name) {
    return parent.scene().CreateObject(std::move(name), &parent);
}

// A control keeps its themed height in a layout group that sets heights.
void PreferHeight(GameObject& object, float height) {
    auto& element = object.AddComponent<LayoutElement>();
    element.preferredHeight = height;
    element.minHeight = height;
}

UIImage& AddImage(GameObject& object, std::string_view look) {
    auto& image = object.AddComponent<UIImage>();
    UIBuilder::ApplyLook(image, look);
    return image;
}

// The persistent scene is searched only when the engine exists and the given scene is not the
// persistent one, which the first line has searched already.
bool SceneHasEventSystem(const Scene& scene) {
    if (!scene.FindObjectsOfType<EventSystem>(true).empty()) return true;
    // One in the persistent scene serves every scene.
    return Engine::Exists() && &scene != &Engine::Get().scenes().persistent() &&
           !Engine::Get().scenes().persistent().FindObjectsOfType<EventSystem>(true).empty();
}

// The child's name matters: CreateTab looks it up as "Label". The text gets the button colour, so
// a caller with another background sets the colour afterwards, as CreateToggle does.
UIText& AddLabel(GameObject& parent, std::string text, std::string_view role, TextAnchor anchor, Insets margins) {
    GameObject& object = CreateChild(parent, "Label");
    object.AddComponent<RectTransform>().Stretch(margins);
    auto& label = object.AddComponent<UIText>(std::move(text));
    label.style.fontSize = Theme::Get().fontSize(role);
    label.style.anchor = anchor;
    label.color = Theme::Get().color("buttonText");
    label.shrinkToFit = true;
    return label;
}

}  // namespace

// Overwrites the picture, slicing and colour but leaves raycastTarget alone, so callers set that
// separately. A picture that is not sliced keeps its aspect instead of stretching.
void UIBuilder::ApplyLook(UIImage& image, std::string_view look) {
    const ThemeLook& theme = Theme::Get().look(look);
    image.sprite = theme.sprite;
    image.sliced = theme.sliced;
    image.preserveAspect = !theme.sliced;
    image.sliceBorder = theme.border;
    image.sliceScale = theme.sliceScale;
    image.color = theme.color;
}

SelectableLook UIBuilder::ControlLook(std::string_view look) {
    const Theme& theme = Theme::Get();
    SelectableLook states;
    states.pressed = theme.color("statePressed");
    states.disabled = theme.color("stateDisabled");
    states.disabledAlpha = theme.metric("disabledAlpha");
    // State pictures are found by suffix: "tab" looks for "tabPressed" and "tabDisabled". Asking
    // hasLook first matters, because look() reports a missing name, and these pictures are
    // optional.
    const std::string pressed = std::string(look) + "Pressed";
    const std::string disabled = std::string(look) + "Disabled";
    if (theme.hasLook(pressed)) states.pressedSprite = theme.look(pressed).sprite;
    if (theme.hasLook(disabled)) states.disabledSprite = theme.look(disabled).sprite;
    return states;
}

Canvas& UIBuilder::CreateCanvas(Scene& scene, std::string name, int sortOrder) {
    // The first canvas carries the event system on its own object, and later canvases find it and
    // add none. Removing that first object therefore takes the event system with it.
    const bool needsEvents = !SceneHasEventSystem(scene);
    GameObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.minTouchTarget = Theme::Get().metric("touchTarget");
    canvas.minTextSize = Theme::Get().metric("minTextSize");
    if (needsEvents) object.AddComponent<EventSystem>();
    return canvas;
}

// The element starts with the RectTransform defaults: 100 by 100 units, centred in its parent.
RectTransform& UIBuilder::CreateElement(GameObject& parent, std::string name) {
    return CreateChild(parent, std::move(name)).AddComponent<RectTransform>();
}

UIImage& UIBuilder::CreatePanel(GameObject& parent, std::string name, std::string_view look) {
    GameObject& object = CreateChild(parent, std::move(name));
    object.AddComponent<RectTransform>();
    return AddImage(object, look);
}

UIText& UIBuilder::CreateText(GameObject& parent, std::string name, std::string text, std::string_view role,
                              TextAnchor anchor) {
    GameObject& object = CreateChild(parent, std::move(name));
    auto& rect = object.AddComponent<RectTransform>();
    auto& label = object.AddComponent<UIText>(std::move(text));
    label.style.fontSize = Theme::Get().fontSize(role);
    label.style.anchor = anchor;
    label.color = Theme::Get().color(role == "title" ? "title" : "text");
    // The height follows the font size set above, so the order counts: a size of 40 gives a box 60
    // tall.
    rect.sizeDelta = {Theme::Get().metric("buttonWidth"), label.style.fontSize * 1.5f};
    return label;
}

Button& UIBuilder::CreateButton(GameObject& parent, std::string name, std::string label, std::string_view look) {
    const Theme& theme = Theme::Get();
    GameObject& object = CreateChild(parent, std::move(name));
    object.AddComponent<RectTransform>().sizeDelta = {theme.metric("buttonWidth"), theme.metric("buttonHeight")};
    UIImage& image = AddImage(object, look);
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &image;
    button.look = ControlLook(look);
    // The themed height is given twice: sizeDelta serves a button placed by hand, the layout
    // element one inside a layout group.
    PreferHeight(object, theme.metric("buttonHeight"));
    const float inset = theme.metric("buttonLabelInset");
    AddLabel(object, std::move(label), "button", TextAnchor::MiddleCenter, {inset, 0.0f, inset, 0.0f});
    return button;
}

// Builds on CreateButton and adds two hidden children, Highlight and Badge, which the owner
// switches on when needed. The finished order is Highlight, Label, Badge, from back to front.
Button& UIBuilder::CreateTab(GameObject& parent, std::string name, std::string label) {
    Button& tab = CreateButton(parent, std::move(name), std::move(label), "tab");
    GameObject& highlight = CreateChild(tab.gameObject(), "Highlight");
    highlight.AddComponent<RectTransform>().Stretch();
    AddImage(highlight, "tabSelected").raycastTarget = false;
    highlight.SetActive(false);
    // The label must stay above the highlight.
    GameObject* labelObject = tab.gameObject().Find("Label");
    // Detaching the label and attaching it again moves it behind Highlight in the child list, and
    // so in front of it on screen. The badge is created after this step to end up on top of both.
    labelObject->SetParent(nullptr);
    labelObject->SetParent(&tab.gameObject());
    CreateBadge(tab.gameObject(), "Badge").gameObject().SetActive(false);
    return tab;
}

Toggle& UIBuilder::CreateToggle(GameObject& parent, std::string name, std::string label) {
    const Theme& theme = Theme::Get();
    const float box = theme.metric("toggleBox");
    GameObject& object = CreateChild(parent, std::move(name));
    object.AddComponent<RectTransform>().sizeDelta = {theme.metric("buttonWidth"), theme.metric("buttonHeight")};
    auto& toggle = object.AddComponent<Toggle>();
    // The states are taken from the box's look, and the box is also the target graphic, so the
    // state tint falls on the box and not on the label.
    toggle.look = ControlLook("toggleBox");
    PreferHeight(object, theme.metric("buttonHeight"));

    GameObject& boxObject = CreateChild(object, "Box");
    // Anchor and pivot at (0, 0.5) put the box against the left edge, centred vertically.
    boxObject.AddComponent<RectTransform>().Place({0.0f, 0.5f}, {0.0f, 0.0f}, {box, box});
    toggle.targetGraphic = &AddImage(boxObject, "toggleBox");
    GameObject& check = CreateChild(boxObject, "Check");
    // The check leaves 12% of the box free on each side: a box of 50 gives margins of 6 and a
    // check of 38.
    check.AddComponent<RectTransform>().Stretch(Insets::All(box * 0.12f));
    AddImage(check, "toggleCheck").raycastTarget = false;
    toggle.checkmark = &check;
    // Hidden to agree with the toggle's initial state, which is off.
    check.SetActive(false);

    // The left margin starts the text one spacing after the box.
    UIText& text = AddLabel(object, std::move(label), "body", TextAnchor::MiddleLeft,
                            {box + theme.metric("spacing"), 0.0f, 0.0f, 0.0f});
    text.color = theme.color("text");
    return toggle;
}

// Makes either a slider with a handle or, when not interactive, a plain progress bar. Fill and
// handle are children of the track, so their anchors are fractions of the track and not of the
// whole control.
Slider& UIBuilder::CreateSlider(GameObject& parent, std::string name, bool interactive) {
    const Theme& theme = Theme::Get();
    const float handle = theme.metric("sliderHandle");
    const float bar = theme.metric("barHeight");
    GameObject& object = CreateChild(parent, std::move(name));
    // An interactive slider is as tall as any touch target; its track is thin.
    const float height = interactive ? std::max(handle, theme.metric("touchTarget")) : bar;
    object.AddComponent<RectTransform>().sizeDelta = {theme.metric("buttonWidth"), height};
    auto& slider = object.AddComponent<Slider>();
    PreferHeight(object, height);

    GameObject& track = CreateChild(object, "Track");
    auto& trackRect = track.AddComponent<RectTransform>();
    // The handle's centre runs from one end of the track to the other, so
    // the track leaves half a handle free at each end.
    const float inset = interactive ? handle * 0.5f : 0.0f;
    trackRect.anchorMin = {0.0f, 0.5f};
    trackRect.anchorMax = {1.0f, 0.5f};
    // With a handle of 40 the inset is 20, so a slider 300 wide gets a track of 260 that runs from
    // 20 to 280.
    trackRect.sizeDelta = {-2.0f * inset, bar};
    AddImage(track, "barBack");

    GameObject& fill = CreateChild(track, "Fill");
    slider.fillRect = &fill.AddComponent<RectTransform>();
    AddImage(fill, "barFill").raycastTarget = false;

    if (interactive) {
        GameObject& knob = CreateChild(track, "Handle");
        auto& knobRect = knob.AddComponent<RectTransform>();
        // The height leaves out the bar, because anchors that span the track's height add it back:
        // with a handle of 40 and a bar of 12, 28 + 12 = 40.
        knobRect.sizeDelta = {handle, handle - bar};
        slider.handleRect = &knobRect;
        slider.targetGraphic = &AddImage(knob, "sliderHandle");
        slider.look = ControlLook("sliderHandle");
    } else {
        slider.SetInteractable(false);
        slider.navigable = false;
        // A progress bar is not interactable, so with states shown it would take on the disabled
        // look.
        slider.look.showStates = false;
    }
    // Has to follow the assignments of fillRect and handleRect, so that both are known when the
    // value is set. No onValueChanged is raised.
    slider.SetValueWithoutNotify(slider.value());
    return slider;
}

// Builds three levels: the list with its background and ScrollView, a clipping viewport inset from
// its edges, and the content that holds the rows. The caller adds rows to the content object, and
// the layout group there arranges them.
ScrollView& UIBuilder::CreateScrollList(GameObject& parent, std::string name, std::string contentName) {
    const Theme& theme = Theme::Get();
    GameObject& object = CreateChild(parent, std::move(name));
    object.AddComponent<RectTransform>();
    AddImage(object, "listBack");
    auto& scroll = object.AddComponent<ScrollView>();
    // In a layout group the list takes the room that is left.
    object.AddComponent<LayoutElement>().flexibleHeight = 1.0f;

    GameObject& viewport = CreateChild(object, "Viewport");
    auto& viewportRect = viewport.AddComponent<RectTransform>();
    viewportRect.Stretch(Insets::All(theme.metric("listInset")));
    viewportRect.clipsChildren = true;

    GameObject& content = CreateChild(viewport, std::move(contentName));
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.anchorMin = {0.0f, 0.0f};
    contentRect.anchorMax = {1.0f, 0.0f};
    // These anchors and this pivot match what ScrollView::ApplyOffset writes for a list from the
    // left, so the first update does not shift the content. With pivot x at 0, the width taken off
    // below comes from the right side only.
    contentRect.pivot = {0.0f, 0.0f};
    // Room for the scroll indicator at the right edge.
    contentRect.sizeDelta = {-(theme.metric("scrollIndicatorWidth") + theme.metric("spacing")), 0.0f};
    auto& rows = content.AddComponent<VerticalLayoutGroup>();
    // Room for the focus ring around a row, which the viewport would clip.
    rows.padding = Insets::All(theme.metric("focusOutset"));
    rows.spacing = theme.metric("rowSpacing");
    rows.controlChildWidth = true;
    rows.childForceExpandWidth = true;
    // The content starts with height 0 and gets its real height from its rows. The scroll range
    // follows from that height.
    rows.fitHeight = true;

    scroll.viewport = &viewportRect;
    scroll.content = &contentRect;
    return scroll;
}

UIImage& UIBuilder::CreateBadge(GameObject& parent, std::string name) {
    const float size = Theme::Get().metric("badgeSize");
    GameObject& object = CreateChild(parent, std::move(name));
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.5f};
    // The badge's centre lies a quarter of its size inside the parent's top-right corner. A badge
    // of 40 is centred 10 in from both edges, so 10 units stick out at the top and at the right.
    rect.anchoredPosition = {-size * 0.25f, size * 0.25f};
    rect.sizeDelta = {size, size};
    // Keeps a layout group on the parent from treating the badge as one more item and moving it
    // off the corner.
    object.AddComponent<LayoutElement>().ignoreLayout = true;
    UIImage& image = AddImage(object, "badge");
    image.raycastTarget = false;
    return image;
}

}  // namespace engine
