/*
 * Prepares labels by attaching to each one's game object the component that looks after its text
 * or alignment. The Keyed overloads first write the enum name, then add the component for that
 * kind of key, and finish, like Written, with the current language's font and text language. Each
 * method returns the label it was given, so calls can be nested.
 */
#include "game/UI/Village/VillageLabels.h"

#include <utility>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Localization/ChangeAlignment.h"
#include "game/Localization/InterfaceTextLocalization.h"
#include "game/Localization/JobTextLocalization.h"
#include "game/Localization/LocalizationController.h"
#include "game/Localization/ResourceTextLocalization.h"
#include "game/UI/Village/DynamicText.h"

namespace game {
namespace {

// Applies the language current at the time of the call; without a controller the label keeps its
// font and language.
engine::UIText& InLanguage(engine::UIText& label) {
    if (const LocalizationController* words = LocalizationController::GetInstance()) {
        label.style.font = words->GetAppropriateFont();
        label.style.language = LocalizationController::TextLanguageOf(words->GetCurrentLanguage());
    }
    return label;
}

// The key's name stands until (or unless) the tables fill the label.
template <typename Key>
void ShowKeyName(engine::UIText& label, Key key) {
    label.SetText(std::string(EnumName(key)));
}

}  // namespace

engine::UIText& VillageLabels::Keyed(engine::UIText& label, InterfaceElements key) {
    ShowKeyName(label, key);
    auto& localization = label.gameObject().AddComponent<InterfaceTextLocalization>();
    localization.myType = key;
    // Key and label are both set before OnChangeLanguage is called by hand, so it has them to work
    // with.
    localization.myText = &label;
    // Filled now as well: a label under a hidden screen is enabled later.
    localization.OnChangeLanguage();
    return InLanguage(label);
}

engine::UIText& VillageLabels::Keyed(engine::UIText& label, Job job) {
    ShowKeyName(label, job);
    label.gameObject().AddComponent<JobTextLocalization>(job);
    return InLanguage(label);
}

engine::UIText& VillageLabels::Keyed(engine::UIText& label, Resource resource) {
    ShowKeyName(label, resource);
    label.gameObject().AddComponent<ResourceTextLocalization>(std::vector<Resource>{resource});
    return InLanguage(label);
}

// No key name is written first here, since the source text itself goes to the component.
engine::UIText& VillageLabels::Written(engine::UIText& label, std::string source) {
    label.gameObject().AddComponent<DynamicText>(std::move(source));
    return InLanguage(label);
}

engine::UIText& VillageLabels::Aligned(engine::UIText& label, engine::TextAnchor other, engine::TextAnchor persian) {
    auto& alignment = label.gameObject().AddComponent<ChangeAlignment>();
    alignment.myText = &label;
    alignment.customAlignmentReqForPersian = true;
    alignment.customAlignmentPersian = persian;
    alignment.customAllignmentForOtherLanguages = other;
    // Comes last, once the label and both anchors are in place, so the alignment is applied with
    // these values at once.
    alignment.AlignSentence();
    return label;
}

}  // namespace game
