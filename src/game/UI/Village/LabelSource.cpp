/*
 * Finds out which component supplies a label's text by trying each known type in turn and
 * reporting the first one present, with its key names. An object with none of them gives nullopt,
 * which differs from a found component whose key is empty.
 */
#include "game/UI/Village/LabelSource.h"

#include <vector>

#include "engine/Scene/GameObject.h"
#include "game/Localization/CutsceneTextLocalization.h"
#include "game/Localization/InterfaceTextLocalization.h"
#include "game/Localization/ItemTextLocalization.h"
#include "game/Localization/JobTextLocalization.h"
#include "game/Localization/ResourceTextLocalization.h"
#include "game/UI/Village/DynamicText.h"

namespace game {
namespace {

// Joins the member names in list order, with a comma before each name but the first: keys named A
// and B give "A,B", an empty list gives an empty string.
template <typename E>
std::string JoinedNames(const std::vector<E>& keys) {
    std::string joined;
    for (E key : keys) joined += (joined.empty() ? "" : ",") + std::string(EnumName(key));
    return joined;
}

}  // namespace

std::optional<LabelSource> LabelSource::Of(const engine::GameObject& object) {
    if (const auto* label = object.GetComponent<InterfaceTextLocalization>()) {
        return LabelSource{"InterfaceTextLocalization", std::string(EnumName(label->myType)), {}};
    }
    if (const auto* label = object.GetComponent<ItemTextLocalization>()) {
        return LabelSource{"ItemTextLocalization", std::string(EnumName(label->myType)), {}};
    }
    if (const auto* label = object.GetComponent<JobTextLocalization>()) {
        return LabelSource{"JobTextLocalization", std::string(EnumName(label->myType)), {}};
    }
    if (const auto* label = object.GetComponent<ResourceTextLocalization>()) {
        return LabelSource{"ResourceTextLocalization", JoinedNames(label->myType), {}};
    }
    if (const auto* label = object.GetComponent<CutsceneTextLocalization>()) {
        return LabelSource{"CutsceneTextLocalization", JoinedNames(label->myType), {}};
    }
    // Tried last, so a label that also has a localization component is reported by its key and not
    // by this marker.
    if (const auto* marker = object.GetComponent<DynamicText>()) return LabelSource{"DynamicText", {}, marker->source};
    return std::nullopt;
}

}  // namespace game
