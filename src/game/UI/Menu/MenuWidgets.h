#pragma once
// The menu's building blocks on top of the interface toolkit's themed
// controls: labels filled from the interface table (they follow a change of
// language), buttons with such labels or with an icon, and the dialog frame
// every pop-up shares (a shade over the whole screen that catches presses,
// and a panel in its middle). Positions are canvas units of the 1920 x 1080
// reference; anchors and pivots are fractions, (0, 0) top-left.

#include <string>
#include <string_view>

#include "engine/Core/Math.h"
#include "engine/Text/TextStyle.h"
#include "game/Localization/InterfaceElements.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UIGroup;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class MenuWidgets {
public:
    struct Dialog {
        engine::GameObject* root = nullptr;  // the whole screen: shade, group
        engine::UIGroup* group = nullptr;
        engine::GameObject* panel = nullptr;
    };

    // A fixed-size element at a point of its parent (anchor and pivot alike).
    static engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                                        engine::Vector2 size);

    // A label showing the interface text of key.
    static engine::UIText& Label(engine::GameObject& parent, std::string name, InterfaceElements key,
                                 std::string_view role = "body", engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
    // A label showing text made by the caller (in the language's font).
    static engine::UIText& Text(engine::GameObject& parent, std::string name, std::string text,
                                std::string_view role = "body", engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
    // A themed button whose label is the interface text of key.
    static engine::Button& KeyButton(engine::GameObject& parent, std::string name, InterfaceElements key,
                                     std::string_view look = "button");
    // A themed button showing an icon (an SVG of assets/ui) and, when a key
    // is given, its text beside it.
    static engine::Button& IconButton(engine::GameObject& parent, std::string name, std::string_view icon,
                                      float iconSize);
    static engine::Button& IconKeyButton(engine::GameObject& parent, std::string name, std::string_view icon,
                                         InterfaceElements key, float iconSize);
    // An image of the game's art (a path under assets/art), keeping its aspect.
    static engine::UIImage& Picture(engine::GameObject& parent, std::string name, std::string art);
    // An icon of the menu (assets/ui/menu/<file>).
    static engine::UIImage& Icon(engine::GameObject& parent, std::string name, std::string_view file);

    // A pop-up: shade over the canvas, and a centred panel of that size.
    static Dialog MakeDialog(engine::GameObject& canvas, std::string name, engine::Vector2 panelSize);
};

}  // namespace game
