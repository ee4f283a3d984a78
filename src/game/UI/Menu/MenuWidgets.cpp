/*
 * Makes the menu's small parts on top of UIBuilder: texts, pictures, buttons and the dialog frame.
 * The larger helpers use the smaller ones; IconKeyButton, for instance, starts from KeyButton,
 * adds an Icon, sets it with Place and then moves the label aside. Apart from the dialog, the
 * widgets are returned without a position of their own, which the caller gives them with Place.
 */
#include "game/UI/Menu/MenuWidgets.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Localization/InterfaceTextLocalization.h"
#include "game/UI/Menu/MenuText.h"

namespace game {

using engine::UIBuilder;

engine::RectTransform& MenuWidgets::Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                                          engine::Vector2 size) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    // A bare object gets its RectTransform here, so callers need not check for one.
    if (rect == nullptr) rect = &object.AddComponent<engine::RectTransform>();
    rect->Place(anchor, position, size);
    return *rect;
}

engine::UIText& MenuWidgets::Label(engine::GameObject& parent, std::string name, InterfaceElements key,
                                   std::string_view role, engine::TextAnchor anchor) {
    engine::UIText& label = UIBuilder::CreateText(parent, std::move(name), "", role, anchor);
    auto& localization = label.gameObject().AddComponent<InterfaceTextLocalization>();
    localization.myType = key;
    localization.myText = &label;
    // Filled now as well: a label made under a hidden screen is enabled later.
    localization.OnChangeLanguage();
    return label;
}

engine::UIText& MenuWidgets::Text(engine::GameObject& parent, std::string name, std::string text, std::string_view role,
                                  engine::TextAnchor anchor) {
    engine::UIText& label = UIBuilder::CreateText(parent, std::move(name), std::move(text), role, anchor);
    // Sets the font and language once and adds no localization component. A caller whose text
    // depends on the language has to refresh it, as MenuScreens does for the tagline.
    MenuText::ApplyLanguage(label);
    return label;
}

engine::Button& MenuWidgets::KeyButton(engine::GameObject& parent, std::string name, InterfaceElements key,
                                       std::string_view look) {
    engine::Button& button = UIBuilder::CreateButton(parent, std::move(name), "", look);
    // Relies on CreateButton naming its text child "Label": the result is dereferenced without a
    // check.
    engine::GameObject& label = *button.gameObject().Find("Label");
    auto& localization = label.AddComponent<InterfaceTextLocalization>();
    localization.myType = key;
    localization.OnChangeLanguage();
    return button;
}

engine::UIImage& MenuWidgets::Icon(engine::GameObject& parent, std::string name, std::string_view file) {
    engine::UIImage& image = UIBuilder::CreatePanel(parent, std::move(name), "shade");
    image.sprite = engine::Theme::UiArtPath("menu/" + std::string(file));
    image.sliced = false;
    image.preserveAspect = true;
    // White leaves the picture in its own colours, in place of the tint that the "shade" look
    // would give.
    image.color = {1.0f, 1.0f, 1.0f, 1.0f};
    // A press on the icon is meant for the button under it.
    image.raycastTarget = false;
    return image;
}

engine::UIImage& MenuWidgets::Picture(engine::GameObject& parent, std::string name, std::string art) {
    engine::UIImage& image = UIBuilder::CreatePanel(parent, std::move(name), "shade");
    // The path is used as given, while Icon puts "menu/" in front of a bare file name.
    image.sprite = std::move(art);
    image.sliced = false;
    image.preserveAspect = true;
    image.color = {1.0f, 1.0f, 1.0f, 1.0f};
    image.raycastTarget = false;
    return image;
}

engine::Button& MenuWidgets::IconButton(engine::GameObject& parent, std::string name, std::string_view icon,
                                        float iconSize) {
    engine::Button& button = UIBuilder::CreateButton(parent, std::move(name), "");
    Place(Icon(button.gameObject(), "Icon", icon).gameObject(), {0.5f, 0.5f}, {}, {iconSize, iconSize});
    return button;
}

engine::Button& MenuWidgets::IconKeyButton(engine::GameObject& parent, std::string name, std::string_view icon,
                                           InterfaceElements key, float iconSize) {
    engine::Button& button = KeyButton(parent, std::move(name), key);
    const float inset = engine::Theme::Get().metric("buttonLabelInset");
    Place(Icon(button.gameObject(), "Icon", icon).gameObject(), {0.0f, 0.5f}, {inset, 0.0f}, {iconSize, iconSize});
    // The text takes the room right of the icon.
    auto* labelRect = button.gameObject().Find("Label")->GetComponent<engine::RectTransform>();
    // The label starts half an inset after the icon: with an inset of 24 and an icon of 60, the
    // icon ends at 84 and the label begins at 36 + 60 = 96.
    labelRect->Stretch({inset * 1.5f + iconSize, 0.0f, inset, 0.0f});
    return button;
}

// The shade is the dialog's root and carries the UIGroup, so the group covers the panel and
// whatever the caller puts into it.
MenuWidgets::Dialog MenuWidgets::MakeDialog(engine::GameObject& canvas, std::string name, engine::Vector2 panelSize) {
    Dialog dialog;
    engine::UIImage& shade = UIBuilder::CreatePanel(canvas, std::move(name), "shade");
    shade.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // Dark enough that the screen behind reads as asleep, not as a second screen.
    shade.color = {0.03f, 0.02f, 0.02f, 0.78f};
    dialog.root = &shade.gameObject();
    dialog.group = &dialog.root->AddComponent<engine::UIGroup>();
    engine::UIImage& panel = UIBuilder::CreatePanel(*dialog.root, "Panel");
    auto* rect = panel.gameObject().GetComponent<engine::RectTransform>();
    rect->Place({0.5f, 0.5f}, {}, panelSize);
    dialog.panel = &panel.gameObject();
    return dialog;
}

}  // namespace game
