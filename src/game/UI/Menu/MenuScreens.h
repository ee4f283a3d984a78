#pragma once
// Builds the main menu's interface: one canvas holding the first screen, the
// slot screen, the pop-ups and the games service's screens, the MainMenu that
// runs them, its three timelines and the gamepad routing. The object names
// are the console's paths:
//
//   MenuCanvas/SafeArea/FirstScreen/Buttons/{Start, Options, QuitGame}
//   MenuCanvas/SafeArea/FirstScreen/Services/{SignIn, Achievements, Leaderboards, SignOut}
//   MenuCanvas/SafeArea/SlotScreen/Slots/SaveSlots/SaveSlot1/{NewGame, Continue, Delete}  (and 2, 3)
//   MenuCanvas/SafeArea/SlotScreen/Back
//   MenuCanvas/ModeChoice/Panel/{Normal, Hardcore, Cancel}
//   MenuCanvas/DeleteConfirm/Panel/{DeleteYes, DeleteNo}
//   MenuCanvas/QuitConfirm/Panel/{QuitYes, QuitNo}
//   MenuCanvas/Options/Panel/{Language, Back}
//   MenuCanvas/Language/Panel/Languages/{English, French, ..., BahasaIndonesian}, MenuCanvas/Language/Panel/Back
//   MenuCanvas/AchievementsScreen/Panel/Back, MenuCanvas/LeaderboardScreen/Panel/Back
//
// The tuning values come from assets/scenes/mainmenu.json.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Scene;
}

namespace game {

class MainMenu;

struct MenuTuning {
    std::string startSound = "event:/UI/MenuStart";
    std::string buttonClick = "event:/UI/Click";
    float introSeconds = 0.8f;         // the first screen's own animation
    float toSlotsSeconds = 0.45f;      // first screen to slot screen
    float toFirstScreenSeconds = 0.4f; // and back
    float slideDistance = 160.0f;      // canvas units a screen slides while it fades
    std::string emptySlotPicture = "buildings/Hearthglow_unbuilt.svg";
    std::string savedSlotPicture = "buildings/Hearthglow_built.svg";
    std::string savedSlotLight = "buildings/Hearthglow_built_flame.svg";
    std::string damagedSlotPicture = "buildings/Hearthglow_built.svg";

    // Reads the "menu" object of the scene file; faulty values keep the defaults.
    static MenuTuning Read(const nlohmann::json& menu, const std::string& place);
};

class MenuScreens {
public:
    static MainMenu& Build(engine::Scene& scene, const MenuTuning& tuning);
};

}  // namespace game
