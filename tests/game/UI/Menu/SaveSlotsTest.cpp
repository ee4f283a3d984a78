// The slot screen as a player meets it: what each kind of slot shows, that
// deleting empties an entry at once, what the gamepad's A and Y do on each
// kind of slot, and that the menu reads the slots afresh whenever it opens.

#include <gtest/gtest.h>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "game/UI/Menu/SaveSlotUI.h"
#include "game/UI/Menu/SelectableSaveSlots.h"
#include "MenuTestScene.h"

namespace {

using game::SaveSlots;
using game::SaveSlotUI;
using menutest::MenuTest;

class SaveSlotsTest : public MenuTest {
protected:
    SaveSlotUI& Slot(SaveSlots slot) {
        for (SaveSlotUI* ui : mEngine.scenes().active()->FindObjectsOfType<SaveSlotUI>(true)) {
            if (ui->mSlot == slot) return *ui;
        }
        ADD_FAILURE() << "no slot entry " << game::EnumName(slot);
        return *mEngine.scenes().active()->FindObjectsOfType<SaveSlotUI>(true).front();
    }
    static std::string Text(const std::string& suffix) {
        const auto control = Shown(suffix);
        return control ? control->text : "(not shown)";
    }
};

TEST_F(SaveSlotsTest, EachKindOfSlotShowsWhatItHolds) {
    StoreGame(SaveSlots::SaveSlot1, 4, false);
    StoreGame(SaveSlots::SaveSlot2, 0, true);
    StoreText(SaveSlots::SaveSlot3, "{\"gameDays\": 3");  // cut off mid-write
    OpenMenu();
    OpenSlots();

    struct Expected {
        SaveSlots slot;
        SaveSlotUI::Shows shows;
        bool newGame, resume, remove, damagedNote, hardcoreMark;
        std::string resumeText, details;
    };
    const Expected table[] = {
        {SaveSlots::SaveSlot1, SaveSlotUI::Shows::SavedGame, false, true, true, false, false, "Continue - Day 5",
         std::string("Normal Mode (") + menutest::kPlayedAt + ")"},
        // Saved on day 0: the day text says 1.
        {SaveSlots::SaveSlot2, SaveSlotUI::Shows::SavedGame, false, true, true, false, true, "Continue - Day 1",
         std::string("Hardcore Mode (") + menutest::kPlayedAt + ")"},
        // Damaged: never empty, never playable; only its deletion is offered.
        {SaveSlots::SaveSlot3, SaveSlotUI::Shows::Damaged, false, false, true, true, false, "(not shown)", "(not shown)"},
    };
    for (const Expected& row : table) {
        const std::string name(game::EnumName(row.slot));
        SCOPED_TRACE(name);
        EXPECT_EQ(Slot(row.slot).shows(), row.shows);
        EXPECT_TRUE(Slot(row.slot).containsSaveData);
        EXPECT_EQ(Shown(name + "/NewGame").has_value(), row.newGame);
        EXPECT_EQ(Shown(name + "/Continue").has_value(), row.resume);
        EXPECT_EQ(Shown(name + "/Delete").has_value(), row.remove);
        EXPECT_EQ(Shown(name + "/Damaged/Question").has_value(), row.damagedNote);
        EXPECT_EQ(Slot(row.slot).hardcoreMark->activeInHierarchy(), row.hardcoreMark);
        EXPECT_EQ(Text(name + "/Continue"), row.resumeText);
        EXPECT_EQ(Text(name + "/Details"), row.details);
    }
}

TEST_F(SaveSlotsTest, AnEmptySlotOffersANewGameThatLeadsToTheCutscene) {
    OpenMenu();
    OpenSlots();
    EXPECT_EQ(Slot(SaveSlots::SaveSlot1).shows(), SaveSlotUI::Shows::NewGame);
    EXPECT_FALSE(Slot(SaveSlots::SaveSlot1).containsSaveData);
    EXPECT_FALSE(Shown("SaveSlot1/Continue").has_value());
    EXPECT_FALSE(Shown("SaveSlot1/Delete").has_value());
    EXPECT_EQ(Text("SaveSlot1/NewGame"), "New Game");

    Press("SaveSlot1/NewGame");
    EXPECT_TRUE(Shown("ModeChoice/Panel/Hardcore").has_value());
    EXPECT_FALSE(Shown("SaveSlot2/NewGame")->interactable) << "the slots wait behind the choice";
    Press("Hardcore");
    EXPECT_EQ(ActiveScene(), "startCutscene");
    ASSERT_NE(saves().GetCurrentSaveSlot(), nullptr);
    EXPECT_EQ(saves().currentSlot, SaveSlots::SaveSlot1);
    EXPECT_TRUE(saves().GetCurrentSaveSlot()->isHardCore);
}

TEST_F(SaveSlotsTest, DeletingTurnsTheEntryIntoANewGameAtOnceOnTheSameScreen) {
    StoreGame(SaveSlots::SaveSlot2, 7, false);
    OpenMenu();
    OpenSlots();
    Press("SaveSlot2/Delete");
    EXPECT_TRUE(Shown("DeleteConfirm/Panel/DeleteYes").has_value());
    Press("DeleteNo");
    EXPECT_EQ(Slot(SaveSlots::SaveSlot2).shows(), SaveSlotUI::Shows::SavedGame) << "no kept its game";

    Press("SaveSlot2/Delete");
    Press("DeleteYes");
    EXPECT_EQ(Slot(SaveSlots::SaveSlot2).shows(), SaveSlotUI::Shows::NewGame);
    EXPECT_TRUE(Shown("SaveSlot2/NewGame")->interactable) << "the slot screen answers again";
    EXPECT_FALSE(store().HasKey("SaveSlot2"));
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SaveSlotsTest, DeletingADamagedSlotLetsANewGameStartThere) {
    StoreText(SaveSlots::SaveSlot1, "not a save");
    OpenMenu();
    OpenSlots();
    // A new game is refused while the damaged text is kept.
    game::MainMenu& menu = *game::MainMenu::GetInstance();
    menu.ShowNewGamePopUp(SaveSlots::SaveSlot1);
    menu.StartNormalGame();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(store().GetString("SaveSlot1"), "not a save");
    menu.CancelSelectGameMode();

    Press("SaveSlot1/Delete");
    Press("DeleteYes");
    EXPECT_EQ(Slot(SaveSlots::SaveSlot1).shows(), SaveSlotUI::Shows::NewGame);
    Press("SaveSlot1/NewGame");
    Press("Normal");
    EXPECT_EQ(ActiveScene(), "startCutscene");
}

// What the gamepad's A and Y do on the focused slot of each kind.
TEST_F(SaveSlotsTest, GamepadAAndYActOnTheFocusedSlot) {
    enum class Opens { Nothing, ModeChoice, DeleteConfirm, Village };
    struct Case {
        const char* kind;
        const char* button;  // the virtual button of A or Y
        Opens opens;
    };
    const Case cases[] = {
        {"empty", "Submit", Opens::ModeChoice}, {"empty", "Options", Opens::Nothing},
        {"saved", "Submit", Opens::Village},    {"saved", "Options", Opens::DeleteConfirm},
        // A damaged slot is never played: its one control is its delete button.
        {"damaged", "Submit", Opens::DeleteConfirm}, {"damaged", "Options", Opens::DeleteConfirm},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.kind) + " slot, " + test.button);
        store().DeleteKey("SaveSlot2");
        if (std::string(test.kind) == "saved") StoreGame(SaveSlots::SaveSlot2, 2, false);
        if (std::string(test.kind) == "damaged") StoreText(SaveSlots::SaveSlot2, "[]");
        OpenMenu();
        OpenSlots();
        // The focus moves to slot 2's first shown button, as the d-pad takes it there.
        auto& slots = *mEngine.scenes().active()->FindObjectsOfType<game::SelectableSaveSlots>().front();
        slots.ChangeSelection(1);
        engine::EventSystem::current()->SetSelected(slots.SelectedButton());
        Button(test.button);
        Frames(1);

        const game::MainMenu* menu = game::MainMenu::GetInstance();
        const Opens opened = ActiveScene() == "world"                        ? Opens::Village
                             : menu->selectGameMode->activeInHierarchy()    ? Opens::ModeChoice
                             : menu->deleteSaveConfirm->activeInHierarchy() ? Opens::DeleteConfirm
                                                                            : Opens::Nothing;
        EXPECT_EQ(static_cast<int>(opened), static_cast<int>(test.opens));
        if (test.opens == Opens::ModeChoice || test.opens == Opens::DeleteConfirm) {
            EXPECT_EQ(menu->currentSlot, SaveSlots::SaveSlot2);
        }
        if (test.opens == Opens::Village) {
            EXPECT_EQ(saves().currentSlot, SaveSlots::SaveSlot2);
        }
    }
}

TEST_F(SaveSlotsTest, SelectableSlotsFollowTheFocusAndActOnTheSelectedSlot) {
    StoreText(SaveSlots::SaveSlot2, "damaged");
    StoreGame(SaveSlots::SaveSlot3, 1, false);
    OpenMenu();
    OpenSlots();
    auto& slots = *mEngine.scenes().active()->FindObjectsOfType<game::SelectableSaveSlots>().front();
    engine::EventSystem::current()->SetSelected(Slot(SaveSlots::SaveSlot3).continueButton);
    EXPECT_EQ(slots.selection, 2);
    engine::EventSystem::current()->SetSelected(Slot(SaveSlots::SaveSlot1).newGameButton);
    EXPECT_EQ(slots.selection, 0);

    game::MainMenu& menu = *game::MainMenu::GetInstance();
    slots.OnY();  // empty: nothing to delete
    EXPECT_FALSE(menu.deleteSaveConfirm->activeInHierarchy());
    EXPECT_FALSE(menu.selectGameMode->activeInHierarchy());
    slots.ChangeSelection(1);
    slots.OnA();  // damaged: nothing to play
    EXPECT_FALSE(menu.selectGameMode->activeInHierarchy());
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    slots.ChangeSelection(2);
    slots.OnY();
    EXPECT_TRUE(menu.deleteSaveConfirm->activeInHierarchy());
    EXPECT_EQ(menu.currentSlot, SaveSlots::SaveSlot3);
    menu.CancelDeleteSave();
    slots.ChangeSelection(0);
    slots.OnA();
    EXPECT_TRUE(menu.selectGameMode->activeInHierarchy());
    EXPECT_EQ(menu.currentSlot, SaveSlots::SaveSlot1);
}

// The village writes the store while the menu is gone; the menu must show
// what the store holds when it opens again, not what it held before.
TEST_F(SaveSlotsTest, TheMenuReadsTheSlotsAgainWhenItOpens) {
    OpenMenu();
    // A new game that was left before its first dawn was never stored.
    saves().CreateNewSave(false, SaveSlots::SaveSlot1);
    // Meanwhile another game was saved at dawn.
    StoreGame(SaveSlots::SaveSlot2, 9, false);
    OpenMenu();
    OpenSlots();
    EXPECT_EQ(Slot(SaveSlots::SaveSlot1).shows(), SaveSlotUI::Shows::NewGame);
    EXPECT_EQ(Slot(SaveSlots::SaveSlot2).shows(), SaveSlotUI::Shows::SavedGame);
    EXPECT_EQ(Text("SaveSlot2/Continue"), "Continue - Day 10");
}

}  // namespace
