#pragma once
// The menu's texts, all from the LocalizationController. A label showing one
// key takes the controller's text, prepared for display. A text put together
// from several keys and numbers ("Continue - Day 5") is made of the stored
// texts in reading order and shown with right-to-left set in Persian, so
// that the text system orders and joins the whole line at once; pieces that
// were each fixed on their own would come out in the wrong order around the
// numbers and brackets. Without a controller (a test scene that brings none)
// a key answers its own name, so a screen is still readable and the missing
// controller shows in the log.

#include <string>

#include "game/Localization/InterfaceElements.h"

namespace engine {
class UIText;
}

namespace game {

class MenuText {
public:
    // The interface text of a key, ready for display on its own.
    static std::string Interface(InterfaceElements key);
    // The stored interface text of a key, a piece of a composed text.
    static std::string Piece(InterfaceElements key);
    // The DAY piece for a slot that has counted gameDays days: day gameDays + 1.
    static std::string Day(int gameDays);
    // A setting's on/off label: its interface text, " : ", and ON or OFF.
    static std::string OnOff(InterfaceElements setting, bool on);
    // A piece that reads left to right in every language (a date): in Persian
    // it is wrapped as a left-to-right isolate, so that the right-to-left
    // ordering of the whole line leaves it as written.
    static std::string LeftToRight(std::string text);
    // Shows a composed text (made of pieces) on the label, in the language's font.
    static void ShowComposed(engine::UIText& label, std::string text);
    // Sets the label's font and face for the current language.
    static void ApplyLanguage(engine::UIText& label);
};

}  // namespace game
