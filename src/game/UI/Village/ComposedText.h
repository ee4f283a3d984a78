#pragma once
// Texts the village puts together from several table texts and figures
// ("Wood 3/5", "Requires Iron Axe", "Aldo, Lazy Farmer", "Workers (3/10)").
// Each piece is taken as stored (logical order) and the whole line is given
// to its label with right-to-left set in Persian, so that the text system
// orders and joins the whole line at once: pieces that were each fixed for
// display on their own would come out in the wrong order around the
// numbers, commas and brackets. Without a controller (a bare test scene) a
// key stands for itself.

#include <string>

#include "game/Localization/InterfaceElements.h"
#include "game/Core/Item.h"
#include "game/Core/Job.h"
#include "game/Core/Resource.h"
#include "game/Core/Traits.h"

namespace engine {
class UIText;
}

namespace game {

class ComposedText {
public:
    // Whether the player's language reads from the right (Persian).
    static bool RightToLeft();

    // The stored texts, pieces of a composed line.
    static std::string Interface(InterfaceElements key);
    static std::string ResourceName(Resource resource);
    static std::string ItemName(Item item);
    static std::string JobName(Job job);
    static std::string TraitName(Traits trait);

    // The tags that draw a piece of a line in the theme's shortfall colour
    // ("shortfall" in assets/ui/theme.json): a resource or price that falls short.
    static std::string ShortfallOpen();
    static constexpr const char* kShortfallClose = "</color>";
    // `piece` wrapped in the shortfall tags.
    static std::string Shortfall(const std::string& piece);

    // Shows a composed line on the label, in the language's font and reading
    // direction; the text is set only when it differs (a rewrite re-lays out).
    static void Show(engine::UIText& label, std::string line);
    // Sets the label's reading direction, font and face for the language.
    static void Prepare(engine::UIText& label);
};

}  // namespace game
