#pragma once
// Reads the interface as a player sees it, for the automation console and
// for tests: every control shown, with its path, kind, text, visibility,
// interactability, focus and value; and where to press to reach one.
//
// A path is the chain of object names from the canvas object down, joined
// by "/". A control is a Selectable (its labels are its text), a ScrollView,
// or a label that is not part of a control. "Shown" means active in the
// hierarchy; "visible" means some part of it is on screen now: not clipped
// away by a scroll viewport or the screen edge, and not faded out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/UI/UIGeometry.h"

namespace engine {

class GameObject;
class Selectable;

struct UIControlInfo {
    std::string path;
    std::string kind;
    std::string text;
    bool visible = false;
    bool interactable = false;
    bool selected = false;
    std::optional<float> number;  // sliders and scroll views
    std::optional<bool> flag;     // toggles
    GameObject* object = nullptr;
    Selectable* selectable = nullptr;
};

// Where a press must land to reach a control, or why it cannot.
struct UIPressTarget {
    Selectable* selectable = nullptr;
    std::string path;
    Vector2 point;  // screen pixels
    std::string error;
};

class UIInspector {
public:
    static std::string PathOf(const GameObject& object);
    // Whole names only: "Tasks/GatherWood" ends "HUD/Tasks/GatherWood", not "MyTasks/GatherWood".
    static bool PathEndsWith(std::string_view path, std::string_view suffix);

    // The controls of every canvas, bottom canvas first, in drawing order.
    static std::vector<UIControlInfo> ListControls();
    // The part of the element on screen now, in canvas units; nullopt when
    // none is (or it is fully transparent).
    static std::optional<UIRect> VisibleRect(const GameObject& object);
    // The labels of a control as displayed, one per line.
    static std::string DisplayedText(const GameObject& control);

    // Finds the one shown control whose path ends with the suffix, scrolls
    // it into view when a scroll view hides it, and checks that a press on
    // its centre reaches it.
    static UIPressTarget PreparePress(std::string_view suffix);
};

}  // namespace engine
