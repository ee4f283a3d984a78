#pragma once
// How the village's builders give a label its words. A fixed label carries
// the localization component of its key, which fills it (an interface text
// when enabled and on a change of language, a name when created); before
// that, and in a scene without language tables, it shows the key's name. A
// label the game writes from its state carries DynamicText instead, naming
// its writer. Both draw in the font and face of the player's language.
//
// Alignment: a label that sits at one side reads from the other in Persian
// (ChangeAlignment), so its text starts where the reader's eye does.

#include <string>

#include "engine/Text/TextStyle.h"
#include "game/Localization/InterfaceElements.h"
#include "game/Core/Job.h"
#include "game/Core/Resource.h"

namespace engine {
class UIText;
}

namespace game {

class VillageLabels {
public:
    static engine::UIText& Keyed(engine::UIText& label, InterfaceElements key);
    static engine::UIText& Keyed(engine::UIText& label, Job job);
    static engine::UIText& Keyed(engine::UIText& label, Resource resource);
    static engine::UIText& Written(engine::UIText& label, std::string source);
    // The label's anchor is `other` in every language but Persian, `persian` there.
    static engine::UIText& Aligned(engine::UIText& label, engine::TextAnchor other, engine::TextAnchor persian);
};

}  // namespace game
