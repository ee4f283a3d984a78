#pragma once
// One save slot on the slot screen. An empty slot offers a new game; a slot
// that holds a game offers to continue it (its button shows the day, the
// mode and when it was last played) or to delete it; a damaged slot (its
// stored text is no save) is marked as damaged and offers only to delete
// it: it is never shown as empty, and never as playable.
//
// The buttons are children of the slot's object and named NewGame, Continue
// and Delete, so that they answer to "SaveSlot1/NewGame" and so on.

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/SaveSlots.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class MainMenu;
class SelectableSaveSlots;

class SaveSlotUI : public engine::Component {
public:
    enum class Shows { NewGame, SavedGame, Damaged };

    SaveSlots mSlot = SaveSlots::SaveSlot1;
    engine::GameObject* newGame = nullptr;            // shown for an empty slot
    std::vector<engine::GameObject*> loadGame;        // continue and delete, shown for a game
    std::vector<engine::GameObject*> damaged;         // the damage mark and delete, shown for a damaged slot
    engine::UIText* gameday = nullptr;
    engine::UIText* gameModeAndDate = nullptr;
    engine::UIImage* picture = nullptr;       // the slot's fire pit
    engine::GameObject* lit = nullptr;        // its flame, shown for a game
    engine::GameObject* hardcoreMark = nullptr;  // shown for a hardcore game
    MainMenu* menu = nullptr;
    bool containsSaveData = false;
    SelectableSaveSlots* manager = nullptr;
    // The slot's three buttons; each tells the manager when it gets the focus.
    engine::Button* newGameButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* deleteButton = nullptr;

    // Scene values: the fire pit of an empty, a saved and a damaged slot.
    std::string emptyPicture;
    std::string savedPicture;
    std::string damagedPicture;

    void Start() override;
    void OnEnable() override;
    void Refresh();

    void OnClickStartNewGame();
    void OnClickDeleteSave();
    void OnClickLoadSave();

    Shows shows() const { return mShows; }

private:
    void ShowOnly(Shows what);
    void ShowPicture(const std::string& art, bool burning, bool hardcore);

    Shows mShows = Shows::NewGame;
    std::vector<engine::Subscription> mSubscriptions;
};

}  // namespace game
