#pragma once
// Texts of the languages written in their own script (Russian, Japanese,
// both Chinese, Korean, Persian) must be written in it: a text that is the
// English text, or whose letters are mostly Latin (or of yet another
// script), is an untranslated or misplaced text. Texts without letters
// ("-", numbers, punctuation) are the same in every language and pass. No
// text is exempt: the game's names (Hearthglow, the titan) are translated
// or transcribed in every one of these languages.

#include <string>
#include <string_view>

#include "CheckReport.h"
#include "FixedMarksCheck.h"
#include "game/Localization/Languages.h"

namespace tools {

class ScriptCheck {
public:
    // True for a language the rule applies to.
    static bool HasOwnScript(game::Languages language);
    static void Check(const TextUnderCheck& text, game::Languages language, const std::string& english,
                      CheckReport& report);
};

}  // namespace tools
