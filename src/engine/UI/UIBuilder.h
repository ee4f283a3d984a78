#pragma once
// Builds themed controls as object trees, so every screen of the game looks
// alike and names its objects the same way (the names are the console's
// paths). Sizes and colours come from the Theme; callers place the result
// with its RectTransform or a layout group. Each function returns the main
// component of the new object; the object itself is its gameObject().
//
//   Button   "<name>"  image (look) + Button, child "Label"
//   Tab      "<name>"  a button with the tab look, children "Highlight"
//                      (shown while chosen, hidden at first) and "Badge"
//   Toggle   "<name>"  children "Box" (with "Check") and "Label"
//   Slider   "<name>"  child "Track" with "Fill" and, when interactive, "Handle"
//   List     "<name>"  ScrollView, child "Viewport" (clips) with the content
//                      "<contentName>" (a vertical layout group that fits its
//                      rows), so rows answer to "<contentName>/<row>"
//
// Buttons, toggles and sliders prefer their themed height in layout groups.

#include <string>
#include <string_view>

#include "engine/Text/TextStyle.h"
#include "engine/UI/Selectable.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class RectTransform;
class Scene;
class ScrollView;
class Slider;
class Toggle;
class UIImage;
class UIText;

class UIBuilder {
public:
    // A root object with a Canvas, and the EventSystem when the scene has none.
    static Canvas& CreateCanvas(Scene& scene, std::string name, int sortOrder = 0);
    // A bare element (a container to place or lay out).
    static RectTransform& CreateElement(GameObject& parent, std::string name);
    static UIImage& CreatePanel(GameObject& parent, std::string name, std::string_view look = "panel");
    // role: a font size of the theme ("title", "heading", "body", "button", "small").
    static UIText& CreateText(GameObject& parent, std::string name, std::string text, std::string_view role = "body",
                              TextAnchor anchor = TextAnchor::MiddleLeft);
    static Button& CreateButton(GameObject& parent, std::string name, std::string label,
                                std::string_view look = "button");
    static Button& CreateTab(GameObject& parent, std::string name, std::string label);
    static Toggle& CreateToggle(GameObject& parent, std::string name, std::string label);
    // interactive false: a progress bar (no handle, no focus, no state looks).
    static Slider& CreateSlider(GameObject& parent, std::string name, bool interactive = true);
    static ScrollView& CreateScrollList(GameObject& parent, std::string name, std::string contentName = "Content");
    // A small round notification mark at the parent's top-right corner.
    static UIImage& CreateBadge(GameObject& parent, std::string name);

    static void ApplyLook(UIImage& image, std::string_view look);
    // The state looks of a control with the given base look ("button", "tab").
    static SelectableLook ControlLook(std::string_view look);
};

}  // namespace engine
