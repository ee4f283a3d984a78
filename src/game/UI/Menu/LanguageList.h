#pragma once
// Builds the options' language pop-up on the menu's canvas and hands it to
// the menu (MainMenu::langauge): a title, the eighteen languages as a grid
// of three columns, each entry a button named after its Languages member
// and labelled with the language's own name, and Back. The LaguageSelect on
// the pop-up marks the entry in force and does the choosing. B goes back to
// the options; the focus starts on the language in force.
//
//   MenuCanvas/Language/Panel/Languages/<Languages member>   (English ... BahasaIndonesian)
//   MenuCanvas/Language/Panel/Back

namespace engine {
class GameObject;
}

namespace game {

class MainMenu;

class LanguageList {
public:
    static void Build(engine::GameObject& canvas, MainMenu& menu);
};

}  // namespace game
