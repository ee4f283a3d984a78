/*
 * Passes a label's text through the right-to-left fixer at most once per component.
 */
#include "game/Localization/PersianTextRTL.h"

#include "engine/Scene/GameObject.h"
#include "engine/Text/RtlFix.h"
#include "engine/UI/UIText.h"

namespace game {

void PersianTextRTL::Awake() {
    if (persianText == nullptr) persianText = gameObject().GetComponent<engine::UIText>();
    // An empty label is skipped, which keeps the single pass for text set later.
    if (persianText != nullptr && !persianText->text().empty()) Fix();
}

void PersianTextRTL::Fix() {
    if (mFixed || persianText == nullptr) return;
    mFixed = true;
    persianText->SetText(engine::RtlFix::Fix(persianText->text()));
}

}  // namespace game
