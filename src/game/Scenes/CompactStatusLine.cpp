/*
 * Decides on late update whether the status line is seen, then refits its two labels, so both
 * follow the message and the canvas within the same frame.
 */
#include "game/Scenes/CompactStatusLine.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ShortScreenSwitch.h"
#include "engine/UI/UIText.h"

namespace game {

void CompactStatusLine::Show() {
    if (status == nullptr) return;
    const bool messageShown = message != nullptr && message->activeSelf();
    const bool shown = !(measures != nullptr && measures->isShort() && messageShown);
    if (status->activeSelf() != shown) status->SetActive(shown);
    Fit();
}

void CompactStatusLine::Fit() {
    if (dayAndHealth == nullptr || clock == nullptr) return;
    float size = fontSize;
    const bool oneRow = measures != nullptr && measures->isShort() && !measures->isNarrow();
    if (oneRow && column != nullptr) {
        // Measured at the own size: the width scales with the letters.
        dayAndHealth->style.fontSize = fontSize;
        clock->style.fontSize = fontSize;
        const float words = dayAndHealth->PreferredSize().x + clock->PreferredSize().x;
        const float room = column->rect().w - fixedWidth;
        // With fontSize 32, words 800 wide and room for 700 give 32 * 700 / 800 = 28; room for 600
        // would give 24, which minFontSize raises to 26.
        if (words > room && words > 0.0f) size = std::max(minFontSize, fontSize * room / words);
    }
    // Measuring has put both labels back to fontSize, so a reduced size has to be written again
    // here.
    if (dayAndHealth->style.fontSize != size) dayAndHealth->style.fontSize = size;
    if (clock->style.fontSize != size) clock->style.fontSize = size;
}

}  // namespace game
